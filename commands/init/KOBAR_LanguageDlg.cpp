/*
 * Lets the user pick a drawing's two language settings from lists filled with the service's work
 * languages. A choice is written into the service's settings as a list index as soon as it is
 * made. The default button and OK therefore store what is already there and read no control.
 */
#include "KOBAR_LanguageDlg.h"

#include "InitDialogIds.h"
#include "InitDialogStart.h"
#include "InitTexts.h"

#include "KOBAR_ArxService.h"

#include "mfc/CDataExchange.h"

namespace {

constexpr UINT kTranslatedControls[] = {kTextLanguageGroup, kTableLanguageGroup, kFirstDefaultButton, IDOK, IDCANCEL};
// The messages of the shared text group that tell whether defaults were stored.
constexpr int kSharedTextGroup = 1;
constexpr int kDefaultsStoredMessage = 200;
constexpr int kDefaultsNotStoredMessage = 201;

void fillLanguageList(KOBAR_ArxService& service, CComboBox& list, const AcArray<CString>& languages,
                      const wchar_t* key)
{
    list.ResetContent();
    // The setting is an index into this array, so the list must keep the array's order; in a combo
    // box with the sort style AddString would change it.
    for (const CString& language : languages)
        list.AddString(service.getTranslation(language, false));
    // An index the list does not have shows the first entry: with three languages, 3 or -1 gives
    // entry 0. The setting itself stays as it was until the user picks, since SetCurSel sends no
    // selection change.
    const int chosen = service.getIntData(key);
    list.SetCurSel(chosen >= 0 && chosen < list.GetCount() ? chosen : 0);
}

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_LanguageDlg, CAcUiDialog)
ON_CBN_SELCHANGE(kTextLanguageList, onTextLanguage)
ON_CBN_SELCHANGE(kTableLanguageList, onTableLanguage)
ON_BN_CLICKED(kFirstDefaultButton, onSaveDefaults)
END_MESSAGE_MAP()

KOBAR_LanguageDlg::KOBAR_LanguageDlg(KOBAR_ArxService& service, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service)
{
}

void KOBAR_LanguageDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kTextLanguageList, textLanguages_);
    DDX_Control(dx, kTableLanguageList, tableLanguages_);
    DDX_Control(dx, kInitLogoControl, logo_);
}

BOOL KOBAR_LanguageDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which binds the lists and the logo; the steps after it
    // need those windows.
    CAcUiDialog::OnInitDialog();
    startInitDialog(*this, logo_, service_, kLanguageTexts, kTranslatedControls);
    fillLanguageLists();
    return TRUE;
}

void KOBAR_LanguageDlg::fillLanguageLists()
{
    AcArray<CString> languages;
    service_.getWorkLanguages(languages);
    fillLanguageList(service_, textLanguages_, languages, L"textLanguage");
    fillLanguageList(service_, tableLanguages_, languages, L"tableLanguage");
}

void KOBAR_LanguageDlg::onTextLanguage()
{
    service_.setData(L"textLanguage", textLanguages_.GetCurSel());
}

void KOBAR_LanguageDlg::onTableLanguage()
{
    service_.setData(L"tableLanguage", tableLanguages_.GetCurSel());
}

void KOBAR_LanguageDlg::onSaveDefaults()
{
    if (service_.saveLanguageData())
        showModuleMessage(service_, kSharedTextGroup, kDefaultsStoredMessage, MB_OK | MB_ICONINFORMATION, this);
    else
        showModuleMessage(service_, kSharedTextGroup, kDefaultsNotStoredMessage, MB_OK | MB_ICONWARNING, this);
}

void KOBAR_LanguageDlg::OnOK()
{
    service_.saveDwgData();
    EndDialog(IDOK);
}
