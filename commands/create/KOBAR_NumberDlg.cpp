#include "KOBAR_NumberDlg.h"

#include "CreateModuleResources.h"
#include "CreateTexts.h"

#include "KOBAR_SteelBars.h"

#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

constexpr int kNumberTexts = 13;
constexpr UINT kTranslatedControls[] = {kNumberGroup, IDOK, IDCANCEL};

} // namespace

KOBAR_NumberDlg::KOBAR_NumberDlg(KOBAR_ArxService& service, const KOBAR_SteelBars& barMarks, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service), barMarks_(barMarks)
{
}

void KOBAR_NumberDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kNumberEdit, numberEdit_);
    DDX_Control(dx, kLogoControl, logo_);
}

BOOL KOBAR_NumberDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kLogoBitmap));
    numberEdit_.SetWindowText(intToString(number));
    numberEdit_.SetSel(0, -1);
    numberEdit_.SetFocus();
    setDialogTexts(*this, service_, kNumberTexts, kTranslatedControls);
    return FALSE;
}

void KOBAR_NumberDlg::refuse(int message)
{
    showCreateMessage(service_, message, MB_OK | MB_ICONWARNING, this);
    numberEdit_.SetSel(0, -1);
    numberEdit_.SetFocus();
}

void KOBAR_NumberDlg::OnOK()
{
    CString text;
    numberEdit_.GetWindowText(text);
    const int typed = textToInt(text);
    if (typed != number) {
        if (barMarks_.hasNumber(typed))
            return refuse(5);
        if (typed <= 0)
            return refuse(6);
        if (typed > KOBAR_SteelBars::kHighestNumber)
            return refuse(7);
    }
    number = typed;
    EndDialog(IDOK);
}
