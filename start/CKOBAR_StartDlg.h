#pragma once
// The splash screen: the host being started and the application's version, for four ticks of its
// one-second timer.
#include "mfc/CDialog.h"
#include "mfc/CStatic.h"

class KOBAR_TranslationDB;

class CKOBAR_StartDlg : public CDialog {
public:
    enum { IDD = 101 };

    explicit CKOBAR_StartDlg(KOBAR_TranslationDB& texts);

    CString cadName;
    CString mainVersion;
    CString subVersion;

    BOOL OnInitDialog() override;
    // The fourth tick closes the dialog.
    void OnTimer(UINT_PTR id) override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    KOBAR_TranslationDB& texts_;
    CStatic picture_;
    int ticks_ = 0;
};
