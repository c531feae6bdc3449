#pragma once
// The sheet of a layout, edited live: every change is written into the sheet at once and shown at
// once; the command takes them back on Cancel. The sheet's values can also be stored as defaults
// and copied to the drawing's other sheets.
#include "db/AcDbObjectId.h"
#include "mfc/CAcUiDialog.h"
#include "mfc/CStatic.h"

#include <functional>
#include <initializer_list>

class KOBAR_ArxService;
class QZTRPaper;
struct SheetSettings;

class KOBAR_LayoutPaperDlg : public CAcUiDialog {
public:
    enum { IDD = 109 };

    KOBAR_LayoutPaperDlg(KOBAR_ArxService& service, AcDbObjectId sheetId, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void onSystemPaper();
    afx_msg void onShowCutting();
    afx_msg void onShowMarker();
    afx_msg void onShowBorder();
    afx_msg void onShowCross();
    afx_msg void onShowBinding();
    afx_msg void onBindingLeft();
    afx_msg void onBindingTop();
    afx_msg void onFoldNorm(UINT button);
    afx_msg void onEditLeft(UINT edit);
    afx_msg void onSaveForDrawing();
    afx_msg void onSaveForNewDrawings();
    afx_msg void onCopyToSheets();
    DECLARE_MESSAGE_MAP()

private:
    // Shows the sheet's values and enables the controls they allow.
    void refreshSheetControls();
    // Opens the sheet for write, changes it and shows the change; nothing when it cannot be opened.
    void changeSheet(const std::function<void(QZTRPaper&)>& change);
    void setFlag(UINT checkBox, Acad::ErrorStatus (QZTRPaper::*setter)(Adesk::Int16));
    void setBindingType(Adesk::Int16 bindingType);
    void enableControls(std::initializer_list<UINT> controls, bool enable);
    void showLength(UINT edit, double length);

    KOBAR_ArxService& service_;
    AcDbObjectId sheetId_;
    CStatic logo_;
};
