#pragma once
// The additional texts that bar lists and bending schedules print (steel grade, concrete grades,
// covers, number of productions), and the choice between updating the lists and inserting one.
#include "mfc/CAcUiDialog.h"
#include "mfc/CStatic.h"

class KOBAR_ArxService;

class KOBAR_SteelbarDlg : public CAcUiDialog {
public:
    enum { IDD = 110 };

    KOBAR_SteelbarDlg(KOBAR_ArxService& service, CWnd* parent);

    // 1: Update was chosen (or nothing yet); 0: Insert.
    int updateOnly = 1;

    BOOL OnInitDialog() override;
    // Update: stores the texts in the drawing's settings and saves them.
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnInsert();

    DECLARE_MESSAGE_MAP()

private:
    KOBAR_ArxService& service_;
    CStatic logo_;
};
