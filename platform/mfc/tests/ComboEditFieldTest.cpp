// A drop-down combo box's edit field while the user chooses an item: its handler reads the text
// that was typed there, and the field shows the chosen item afterwards, as in Windows.
#include "mfc/CAcUiDialog.h"
#include "mfc/CComboBox.h"
#include "mfc/DialogDriver.h"
#include "mfc/Resources.h"

#include <gtest/gtest.h>

namespace {

enum : UINT { IDD_COMPANY = 150, IDC_NAME = 250 };
// Nothing reads through this handle here. It is the key under which the template is registered and
// later removed.
const auto kModule = reinterpret_cast<HINSTANCE>(static_cast<ULONG_PTR>(0x5100));

class CompanyDialog : public CAcUiDialog {
public:
    CompanyDialog() : CAcUiDialog(IDD_COMPANY) {}

    CString typedAtChange;
    CString chosenAtChange;
    CString shownAtOk;

    BOOL OnInitDialog() override
    {
        CAcUiDialog::OnInitDialog();
        names_.Attach(GetDlgItem(IDC_NAME)->m_hWnd);
        names_.AddString(L"Alpha");
        names_.AddString(L"Beta");
        names_.SetCurSel(0);
        return TRUE;
    }
    void OnOK() override
    {
        // The text is read while the window still exists, because after DoModal the controls are
        // gone and only this copy can be checked.
        names_.GetWindowText(shownAtOk);
        CAcUiDialog::OnOK();
    }

protected:
    afx_msg void onName()
    {
        // During the selection change the edit field still holds the typed "Alpha Bau", while
        // GetCurSel already names the new item. The choice therefore has to come from the list
        // with GetLBText and not from the window text.
        names_.GetWindowText(typedAtChange);
        names_.GetLBText(names_.GetCurSel(), chosenAtChange);
    }
    DECLARE_MESSAGE_MAP()

private:
    CComboBox names_;
};

BEGIN_MESSAGE_MAP(CompanyDialog, CAcUiDialog)
ON_CBN_SELCHANGE(IDC_NAME, onName)
END_MESSAGE_MAP()

TEST(ComboEditField, TheChangeHandlerReadsWhatWasTypedAndTheFieldThenShowsTheItem)
{
    registerDialogTemplate(kModule, {IDD_COMPANY,
                                     L"Firma",
                                     {{IDC_NAME, ControlKind::ComboBox, L"", CBS_DROPDOWN},
                                      {IDOK, ControlKind::PushButton, L"OK", BS_DEFPUSHBUTTON},
                                      {IDCANCEL, ControlKind::PushButton, L"Abbrechen", BS_PUSHBUTTON}}});
    // The driver is one shared instance, so leftover answers are dropped before the test and again
    // after it.
    DialogDriver::instance().clear();
    // The first step needs CBS_DROPDOWN in the template, since a drop-down list takes no typed
    // text. The closing true ends the dialog with OK.
    DialogDriver::instance().queueDialog(
        {IDD_COMPANY, {DialogAction::set(IDC_NAME, L"Alpha Bau"), DialogAction::choose(IDC_NAME, L"Beta")}, true});
    CompanyDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.typedAtChange, L"Alpha Bau");
    EXPECT_EQ(dialog.chosenAtChange, L"Beta");
    EXPECT_EQ(dialog.shownAtOk, L"Beta");
    DialogDriver::instance().clear();
    unregisterResources(kModule);
}

} // namespace
