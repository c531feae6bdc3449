/*
 * Shows the found hosts in a list and hands the chosen index back through the data it shares with
 * its caller. The texts come from the translation database, which the dialog also switches to
 * another language when one is picked; translateDialog and updateLanguageControls then run again,
 * as they do at the start.
 */
#include "KOBAR_RegisterDlg.h"

#include "KOBAR_RegisterData.h"
#include "SetupResources.h"

#include "KOBAR_TranslationDB.h"
#include "KobarMessageBox.h"

#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

constexpr int kRegisterTexts = 1;
constexpr int kEnglish = 1;

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_RegisterDlg, CDialog)
ON_CBN_SELCHANGE(kLanguageCombo, OnSelchangeLanguage)
END_MESSAGE_MAP()

KOBAR_RegisterDlg::KOBAR_RegisterDlg(KOBAR_RegisterData& data, KOBAR_TranslationDB& texts)
    : CDialog(IDD), data_(data), texts_(texts)
{
}

void KOBAR_RegisterDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kPicture, picture_);
    DDX_Control(dx, kHostList, hosts_);
    DDX_Control(dx, kLanguageCombo, languages_);
}

BOOL KOBAR_RegisterDlg::OnInitDialog()
{
    // The base class runs DoDataExchange, which binds the control members; the lists cannot be
    // filled before it.
    CDialog::OnInitDialog();
    CenterWindow();
    int stored = -1;
    for (int i = 0; i < data_.names.GetSize(); ++i) {
        hosts_.AddString(data_.names[i]);
        // Names can repeat, so the first match is kept.
        if (stored < 0 && data_.names[i] == data_.cadName)
            stored = i;
    }
    hosts_.SetCurSel(data_.mode == L'R' || stored < 0 ? 0 : stored);
    translateDialog();
    updateLanguageControls();
    return TRUE;
}

void KOBAR_RegisterDlg::translateDialog()
{
    // Without texts for the language the dialog keeps those it shows, at first the ones of its
    // template.
    if (!texts_.loadDialogData(kRegisterTexts))
        return;
    SetWindowText(texts_.getDialogElement(0) + L": " + kKobarMessageTitle);
    SetDlgItemText(kHostGroup, texts_.getDialogElement(1));
    SetDlgItemText(kLanguageGroup, texts_.getDialogElement(2));
    SetDlgItemText(IDOK, texts_.getDialogElement(3));
    SetDlgItemText(IDCANCEL, texts_.getDialogElement(4));
    texts_.clearDialogData();
}

void KOBAR_RegisterDlg::updateLanguageControls()
{
    picture_.SetBitmap(
        findBitmapResource(texts_.applLanguageIndex() == kEnglish ? kPictureBitmapEnglish : kPictureBitmap));
    // This runs again after each change of language; without emptying the list the names would
    // pile up. Emptying also drops the selection, which is set again at the end.
    languages_.ResetContent();
    const CStringArray& languages = texts_.applLanguageNames();
    for (int i = 0; i < languages.GetSize(); ++i)
        languages_.AddString(texts_.getTranslation(languages[i], false));
    languages_.SetCurSel(texts_.applLanguageIndex());
}

void KOBAR_RegisterDlg::OnSelchangeLanguage()
{
    // The list is filled in the order of the language names, so its index is the language's
    // number.
    data_.applLang = languages_.GetCurSel();
    texts_.setApplLanguage(data_.applLang);
    translateDialog();
    updateLanguageControls();
}

void KOBAR_RegisterDlg::OnOK()
{
    // Without a chosen installation there is nothing to register: choose one or cancel.
    const int chosen = hosts_.GetCurSel();
    // The list box answers -1 when nothing is selected.
    if (chosen < 0)
        return;
    data_.selection = chosen;
    EndDialog(IDOK);
}
