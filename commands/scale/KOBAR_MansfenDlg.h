#pragma once
// The target layout of a new viewport and, for a window of model space, its scale and unit; a
// drawing space brings its own, shown greyed. Each click writes the drawing's settings in memory;
// OK saves them.
#include "db/AcDbObjectId.h"
#include "mfc/CAcUiDialog.h"
#include "mfc/CListBox.h"
#include "mfc/CStatic.h"
#include "rx/AcArray.h"

class KOBAR_ArxService;

class KOBAR_MansfenDlg : public CAcUiDialog {
public:
    enum { IDD = 112 };

    // A null drawing space: the viewport shows a window.
    KOBAR_MansfenDlg(KOBAR_ArxService& service, AcDbObjectId drawSpaceId, CWnd* parent);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

    afx_msg void OnSelectScale();
    afx_msg void OnSelectLayout();
    afx_msg void OnMillimetre();
    afx_msg void OnCentimetre();
    afx_msg void OnMetre();

    DECLARE_MESSAGE_MAP()

private:
    void fillLayouts();

    KOBAR_ArxService& service_;
    AcDbObjectId drawSpaceId_;
    AcArray<int> scales_;
    CListBox scaleList_;
    CListBox layoutList_;
    CStatic logo_;
};
