#include "KOBAR_HeigthDlg.h"

#include "CreateModuleResources.h"
#include "CreateTexts.h"

#include "NumberText.h"

#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

#include <algorithm>

namespace {

constexpr int kHeightTexts = 20;
constexpr UINT kTranslatedControls[] = {kHeightGroup, IDOK, IDCANCEL};

} // namespace

KOBAR_HeigthDlg::KOBAR_HeigthDlg(KOBAR_ArxService& service, CWnd* parent) : CAcUiDialog(IDD, parent), service_(service)
{
}

void KOBAR_HeigthDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kHeightEdit, heightEdit_);
    DDX_Control(dx, kLogoControl, logo_);
}

BOOL KOBAR_HeigthDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    logo_.SetBitmap(findBitmapResource(kLogoBitmap));
    heightEdit_.SetWindowText(intToString(height));
    heightEdit_.SetSel(0, -1);
    heightEdit_.SetFocus();
    setDialogTexts(*this, service_, kHeightTexts, kTranslatedControls);
    return FALSE;
}

void KOBAR_HeigthDlg::OnOK()
{
    CString text;
    heightEdit_.GetWindowText(text);
    height = std::max(textToInt(text), 1);
    EndDialog(IDOK);
}
