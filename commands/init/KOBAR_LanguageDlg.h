#pragma once
// The drawing's languages: the language of the texts the objects write (text language) and of
// the names of layers, linetypes and text styles (table language). Each choice goes into the
// drawing's settings in memory at once; the command stores or drops them.
#include "mfc/CAcUiDialog.h"
#include "mfc/CComboBox.h"
#include "mfc/CStatic.h"

class KOBAR_ArxService;

class KOBAR_LanguageDlg : public CAcUiDialog {
public:
    enum { IDD = 110 };

    KOBAR_LanguageDlg(KOBAR_ArxService& service, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void onTextLanguage();
    afx_msg void onTableLanguage();
    afx_msg void onSaveDefaults();
    DECLARE_MESSAGE_MAP()

private:
    // Each list holds the work languages in the service's order, named in the application's
    // language, so that an entry's index is the value of the setting.
    void fillLanguageLists();

    KOBAR_ArxService& service_;
    CComboBox textLanguages_;
    CComboBox tableLanguages_;
    CStatic logo_;
};
