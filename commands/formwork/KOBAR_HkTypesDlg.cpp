/*
 * Shows the height mark types as picture radio buttons and writes the checked one to kHkoteType.
 * Type, radio button and bitmap are tied by arithmetic: type n uses the first id plus n - 1, so
 * both id ranges must stay consecutive and in the same order.
 */
#include "KOBAR_HkTypesDlg.h"

#include "FormworkDialogIds.h"
#include "HeightMarkSettings.h"

#include "CommandTexts.h"

#include "KOBAR_ArxService.h"

#include "mfc/CButton.h"
#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

constexpr int kTypeTexts = 39;
constexpr UINT kTranslatedControls[] = {kFirstGroup, IDOK, IDCANCEL};
constexpr int kTypeCount = 6;

} // namespace

UINT heightMarkTypeBitmap(int type)
{
    // Type 3 gives kFirstTypeBitmap + 2, while 0 and 7 give 0.
    return type >= 1 && type <= kTypeCount ? kFirstTypeBitmap + static_cast<UINT>(type - 1) : 0;
}

KOBAR_HkTypesDlg::KOBAR_HkTypesDlg(KOBAR_ArxService& service, CWnd* parent) : CAcUiDialog(IDD, parent), service_(service)
{
}

void KOBAR_HkTypesDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kFormworkLogoControl, logo_);
}

BOOL KOBAR_HkTypesDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kFormworkLogoBitmap));
    // A stored value outside 1 to 6 leaves all buttons unchecked.
    const int current = service_.getIntData(kHkoteType);
    for (int type = 1; type <= kTypeCount; ++type) {
        auto* button = static_cast<CButton*>(GetDlgItem(static_cast<int>(kFirstTypeRadio) + type - 1));
        button->SetBitmap(findBitmapResource(heightMarkTypeBitmap(type)));
        button->SetCheck(type == current ? BST_CHECKED : BST_UNCHECKED);
    }
    setDialogTexts(*this, service_, kTypeTexts, kTranslatedControls);
    return TRUE;
}

void KOBAR_HkTypesDlg::OnOK()
{
    const int checked = GetCheckedRadioButton(static_cast<int>(kFirstTypeRadio),
                                              static_cast<int>(kFirstTypeRadio) + kTypeCount - 1);
    // GetCheckedRadioButton returns 0 when none is checked; the stored type then stays. The third
    // button gives 2 + 1 = 3.
    if (checked != 0)
        service_.setData(kHkoteType, checked - static_cast<int>(kFirstTypeRadio) + 1);
    EndDialog(IDOK);
}
