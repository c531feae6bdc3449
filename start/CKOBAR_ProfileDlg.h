#pragma once
// The choice of the host profile to start with, and whether to ask again at the next start.
#include "mfc/CButton.h"
#include "mfc/CDialog.h"
#include "mfc/CListBox.h"
#include "mfc/CStringArray.h"

class KOBAR_TranslationDB;

class CKOBAR_ProfileDlg : public CDialog {
public:
    enum { IDD = 136 };

    CKOBAR_ProfileDlg(KOBAR_TranslationDB& texts, const CStringArray& profiles);

    // In: the profile to preselect (the first one when it is not listed); after OK the chosen one,
    // empty when none is chosen.
    CString current;
    // After OK: 1 to show the dialog at the next start, 0 when the user ticked it off.
    int showAgain = 1;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    KOBAR_TranslationDB& texts_;
    const CStringArray& profiles_;
    CListBox list_;
    CButton hideCheck_;
};
