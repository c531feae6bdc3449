#pragma once
// The drawing scale and unit, chosen from the scales the application offers, and the choice given
// to selected objects. Each click writes the drawing's settings in memory at once; the command
// saves them on OK and reads them back from the drawing otherwise.
#include "mfc/CAcUiDialog.h"
#include "mfc/CListBox.h"
#include "mfc/CStatic.h"
#include "rx/AcArray.h"

class KOBAR_ArxService;

class KOBAR_ScalesDlg : public CAcUiDialog {
public:
    enum { IDD = 111 };

    KOBAR_ScalesDlg(KOBAR_ArxService& service, CWnd* parent);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

    afx_msg void OnSelectScale();
    afx_msg void OnMillimetre();
    afx_msg void OnCentimetre();
    afx_msg void OnMetre();
    afx_msg void OnSetAndAssign();
    afx_msg void OnAssign();
    afx_msg void OnStoreDefaults();

    DECLARE_MESSAGE_MAP()

private:
    // The chosen scale goes to the objects the user selects, with the dialog out of the way.
    void assignChosenScale();

    KOBAR_ArxService& service_;
    AcArray<int> scales_;
    CListBox scaleList_;
    CStatic logo_;
};
