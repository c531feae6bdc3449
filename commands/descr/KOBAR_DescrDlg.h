#pragma once
// One label of placed bars and distributions under edit: its position (free and linked labels),
// counts, multiplier, spacing, text templates, what it hides and its two remark lines. Every
// change goes into the label at once, so that the drawing shows it while the dialog is open; the
// caller keeps the changes on OK and undoes the whole command on Cancel.
#include "mfc/CAcUiDialog.h"
#include "mfc/CButton.h"
#include "mfc/CComboBox.h"
#include "mfc/CEdit.h"
#include "mfc/CStatic.h"

#include "db/AcDbObjectId.h"

#include <functional>

class KOBAR_ArxService;
class KOBAR_SteelBars;
class QZTRBezVerlegt;

class KOBAR_DescrDlg : public CAcUiDialog {
public:
    enum { IDD = 110 };

    // How the counts are edited.
    enum EditMode {
        kCountsEdited = 0,       // dash and free labels
        kDistributionCounts = 1, // spider, comb and line labels, and linked labels of them
        kSingleSpiderCounts = 2, // single-spider labels and linked labels of them
        kLinkedCounts = 3        // linked labels of dash or free labels
    };

    KOBAR_DescrDlg(KOBAR_ArxService& service, const KOBAR_SteelBars& barMarks, CWnd* parent);

    AcDbObjectId labelId;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnNumber();
    afx_msg void OnGridInput();
    afx_msg void OnRemarks();
    afx_msg void OnOnlySum();
    afx_msg void OnHideGrid();
    afx_msg void OnHidePieces();
    afx_msg void OnHideMulti();
    afx_msg void OnChangeTotal();
    afx_msg void OnChangeShownPieces();
    afx_msg void OnChangeMulti();
    afx_msg void OnChangeGridText();
    afx_msg void OnChangePiecesText();
    afx_msg void OnSelectGrid();
    afx_msg void OnSelectFirstRemark();
    afx_msg void OnEditFirstRemark();
    afx_msg void OnSelectSecondRemark();
    afx_msg void OnEditSecondRemark();
    afx_msg void OnRemarkUpper();
    afx_msg void OnRemarkMiddle();
    afx_msg void OnRemarkLower();

    DECLARE_MESSAGE_MAP()

private:
    // Opens the label for write, applies the change, closes it and brings it to the front; the
    // display is refreshed when asked. False when the label cannot be opened.
    bool changeLabel(const std::function<void(QZTRBezVerlegt&)>& change, bool refresh = true);
    // The same change on the label and on every label linked to it.
    void changeLabelAndLinked(const std::function<void(QZTRBezVerlegt&)>& change);
    void fillRemarkLists();
    void refreshControls();
    void refreshPieces();
    void fillGridList();
    void refreshDisplay();
    void showRemark(CComboBox& box, const CString& text);
    void setMemoLine(CComboBox& box, bool first, bool selected);
    void enable(UINT control, bool enabled);

    KOBAR_ArxService& service_;
    const KOBAR_SteelBars& barMarks_;
    bool updating_ = false;
    int editMode_ = kCountsEdited;
    bool isFreeLabel_ = false;
    bool shapeHasDelta_ = false;
    CEdit totalEdit_;
    CEdit shownPiecesEdit_;
    CEdit multiEdit_;
    CEdit gridTextEdit_;
    CEdit piecesTextEdit_;
    CButton onlySum_;
    CButton hideGrid_;
    CButton hidePieces_;
    CButton hideMulti_;
    CComboBox gridList_;
    CComboBox firstRemark_;
    CComboBox secondRemark_;
    CStatic logo_;
};
