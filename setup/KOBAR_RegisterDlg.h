#pragma once
// The choice of the host installation to register the application with. Its language choice
// (hidden by its template) shows the dialog in the chosen language at once.
#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"
#include "mfc/CListBox.h"
#include "mfc/CStatic.h"

class KOBAR_TranslationDB;
struct KOBAR_RegisterData;

class KOBAR_RegisterDlg : public CDialog {
public:
    enum { IDD = 121 };

    KOBAR_RegisterDlg(KOBAR_RegisterData& data, KOBAR_TranslationDB& texts);

    // Lists the installations and preselects the stored host (the first one in the installer's
    // run, or when the stored one is not listed).
    BOOL OnInitDialog() override;
    // The chosen installation goes to the data's selection; without one the dialog stays open.
    void OnOK() override;
    afx_msg void OnSelchangeLanguage();

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    void translateDialog();
    void updateLanguageControls();

    KOBAR_RegisterData& data_;
    KOBAR_TranslationDB& texts_;
    CStatic picture_;
    CListBox hosts_;
    CComboBox languages_;

    DECLARE_MESSAGE_MAP()
};
