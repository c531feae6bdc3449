#pragma once
// What the edge and the grid distribution dialogs share: a live editor of a row of bars. Every
// change of a control goes into the distribution at once, the distribution is redrawn and the
// other controls follow its new state; the distribution's own limits clamp what is typed. Four
// buttons end the dialog with a request that the command carries out before it shows the dialog
// again. The dialog takes nothing back itself: on Cancel the command undoes itself.
#include "BarRow.h"
#include "BarRowDialogIds.h"

#include "mfc/CAcUiDialog.h"
#include "mfc/CStatic.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

class KOBAR_ArxService;

class KOBAR_BarRowDlg : public CAcUiDialog {
public:
    AcDbObjectId distributionId;
    // A BarRowRequest.
    int requestCode = kRowRequestNone;

    BOOL OnInitDialog() override;

protected:
    // The text set gives the caption, then the texts of the groups, of the kind's labels given and
    // of the buttons, in that order.
    KOBAR_BarRowDlg(UINT templateId, int textSet, std::span<const UINT> labels, KOBAR_ArxService& service,
                    CWnd* parent);

    void DoDataExchange(CDataExchange* dx) override;

    // The distribution as this dialog's kind; null when it does not open as one.
    virtual std::unique_ptr<BarRow> openRow(AcDb::OpenMode mode) const = 0;
    // Shows the end distances at the start; a kind with more distance fields shows them too.
    virtual void showDistances(BarRow& row);
    virtual void updateDirectionControls() = 0;

    void updateModeControls();
    void updateLengthControls();
    // The square button of a straight row: checked, and of no use, while both end bars stand square.
    void showSquareEndBars(bool square);
    // An end distance as it is typed, between 0 and what the row has room for; the second end only
    // takes it, the first hands it to the kind (takeFirstEndDistance).
    void typeEndDistance(bool first);
    // Whether the row takes an end distance while it is typed.
    virtual bool takesTypedEndDistance() const;
    virtual void takeFirstEndDistance(BarRow& row, Adesk::UInt16 distance) = 0;

    // Writes through the row opened for write and redraws the distribution; nothing when it does
    // not open.
    void changeRow(const std::function<void(BarRow&)>& change);
    // The edit's value: the leading integer of its text, 0 without digits.
    int editValue(UINT edit) const;
    // Shows a value the dialog itself worked out, without writing it back.
    void showValue(UINT edit, int value);
    void enable(UINT control, bool enabled);
    void check(UINT control, bool checked);
    bool isChecked(UINT control) const;
    // An up-down control beside an edit: a step up takes 5 mm off, a step down adds 5 mm; an end
    // distance stays at 0 or above. The edit's change handler applies the new value.
    void stepEdit(UINT edit, NMHDR* header, LRESULT* result, bool endDistance);
    void endWithRequest(int request);
    void showMessage(int number, UINT type, const CString& value = CString());

    afx_msg void OnChangeVisibleCount();
    afx_msg void OnChangeSingleIndex();
    afx_msg void OnChangeBuildLength();
    afx_msg void OnChangePlotLength();
    afx_msg void OnShowFirst();
    afx_msg void OnShowLast();
    afx_msg void OnShowSingle();
    afx_msg void OnStaggered();
    afx_msg void OnBySpacing();
    afx_msg void OnByCount();
    afx_msg void OnEdgeBarLength(UINT id);
    afx_msg void OnSingleBarLength(UINT id);
    afx_msg void OnSpacingButton();
    afx_msg void OnCountButton();
    afx_msg void OnChangePosition();
    afx_msg void OnChangeMainDirection();
    afx_msg void OnChangeFirstDirection();
    afx_msg void OnChangeSecondDirection();
    afx_msg void OnChangeFirstEnd();
    afx_msg void OnChangeSecondEnd();
    // The up-down controls beside the two end distances.
    afx_msg void OnFirstEndSpin(NMHDR* header, LRESULT* result);
    afx_msg void OnSecondEndSpin(NMHDR* header, LRESULT* result);

    DECLARE_MESSAGE_MAP()

    KOBAR_ArxService& service_;
    // Set while the dialog writes its own controls: their change handlers then write nothing back.
    bool busy_ = false;

private:
    // Each of the end boxes and the staggering changes which places carry bars.
    void changeEnds(const std::function<void(QZTRAusMulti&)>& change);
    void setLengthValue(UINT edit, void (BarRow::*setter)(Adesk::UInt16));

    int textSet_;
    std::vector<UINT> translatedControls_;
    CStatic logo_;
};
