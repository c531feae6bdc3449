/*
 * Shows the host profiles in a list and hands the choice back in public members. The caller sets
 * current before DoModal and reads current and showAgain after OK. The texts and the profile names
 * are held by reference and must outlive the dialog.
 */
#include "CKOBAR_ProfileDlg.h"

#include "StartResources.h"

#include "KOBAR_TranslationDB.h"

#include "mfc/CDataExchange.h"

namespace {

constexpr int kProfileTexts = 52;

} // namespace

CKOBAR_ProfileDlg::CKOBAR_ProfileDlg(KOBAR_TranslationDB& texts, const CStringArray& profiles)
    : CDialog(IDD), texts_(texts), profiles_(profiles)
{
}

void CKOBAR_ProfileDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kProfileList, list_);
    DDX_Control(dx, kHideProfilesCheck, hideCheck_);
}

BOOL CKOBAR_ProfileDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    for (int i = 0; i < profiles_.GetSize(); ++i)
        list_.AddString(profiles_[i]);
    // Profile names are exact (the list's own search ignores case).
    int shown = 0;
    // The list box sorts its entries, so a position in profiles_ says nothing about the row; the
    // rows themselves are compared.
    for (int i = 0; i < list_.GetCount(); ++i) {
        CString name;
        list_.GetText(i, name);
        if (name == current)
            shown = i;
    }
    list_.SetCurSel(shown);
    // If the table cannot be loaded, the German texts of the template stay.
    if (texts_.loadDialogData(kProfileTexts)) {
        SetWindowText(texts_.getDialogElement(0));
        SetDlgItemText(kProfileGroup, texts_.getDialogElement(1));
        SetDlgItemText(kHideProfilesCheck, texts_.getDialogElement(2));
        SetDlgItemText(IDOK, texts_.getDialogElement(3));
        texts_.clearDialogData();
    }
    return TRUE;
}

void CKOBAR_ProfileDlg::OnOK()
{
    showAgain = hideCheck_.GetCheck() == BST_CHECKED ? 0 : 1;
    current.Empty();
    const int chosen = list_.GetCurSel();
    // GetCurSel is negative without a selection, and current then stays empty.
    if (chosen >= 0)
        list_.GetText(chosen, current);
    EndDialog(IDOK);
}
