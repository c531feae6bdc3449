/*
 * Edits the additional list texts and the number of productions. OnInitDialog loads them from the
 * service, and both closing buttons end in OnOK, which stores and saves them. The caller tells the
 * buttons apart by updateOnly, which has a meaning only when the dialog ended with IDOK.
 */
#include "KOBAR_SteelbarDlg.h"

#include "ListDialogIds.h"

#include "CommandTexts.h"
#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

constexpr int kSteelbarTexts = 6;
constexpr UINT kTranslatedControls[] = {kFirstGroup, kSecondGroup,      kFirstLabel,  kSecondLabel,
                                        kThirdLabel, kFourthLabel,      kFifthLabel,  kProductionsLabel,
                                        kFirstButton, IDOK,             IDCANCEL};

// Ties an edit to the setting it shows. Loading and storing both walk kListTexts, so a row added
// there is handled in both directions.
struct ListText {
    UINT edit;
    const wchar_t* key;
};
constexpr ListText kListTexts[] = {{kFirstEdit, L"listSteelText"},     {kSecondEdit, L"listConcreteText1"},
                                   {kThirdEdit, L"listConcreteText2"}, {kFourthEdit, L"listCoverText1"},
                                   {kFifthEdit, L"listCoverText2"}};
// Kept apart from kListTexts because it is stored as a number, not as text.
constexpr const wchar_t* kProductionsKey = L"numberProduction";

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_SteelbarDlg, CAcUiDialog)
    ON_BN_CLICKED(kFirstButton, OnInsert)
END_MESSAGE_MAP()

KOBAR_SteelbarDlg::KOBAR_SteelbarDlg(KOBAR_ArxService& service, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service)
{
}

void KOBAR_SteelbarDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kListLogoControl, logo_);
}

BOOL KOBAR_SteelbarDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kListLogoBitmap));
    for (const ListText& text : kListTexts)
        SetDlgItemText(static_cast<int>(text.edit), service_.getStrData(text.key));
    SetDlgItemText(static_cast<int>(kProductionsEdit), service_.getStrData(kProductionsKey));
    setDialogTexts(*this, service_, kSteelbarTexts, kTranslatedControls);
    // Reset at each opening, so an Insert from an earlier run of the same object does not carry
    // over.
    updateOnly = 1;
    return TRUE;
}

// Insert stores the texts just as Update does; the flag is cleared first because OnOK closes the
// dialog.
void KOBAR_SteelbarDlg::OnInsert()
{
    updateOnly = 0;
    OnOK();
}

void KOBAR_SteelbarDlg::OnOK()
{
    for (const ListText& text : kListTexts) {
        CString typed;
        GetDlgItemText(static_cast<int>(text.edit), typed);
        service_.setData(text.key, typed);
    }
    // The edit takes digits only; an emptied one counts as no production.
    CString productions;
    GetDlgItemText(static_cast<int>(kProductionsEdit), productions);
    // textToInt turns the text into the number that is stored, for example "12" into 12.
    service_.setData(kProductionsKey, textToInt(productions));
    service_.saveDwgData();
    EndDialog(IDOK);
}
