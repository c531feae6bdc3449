#include "KOBAR_GridDlg.h"

#include "DescrDialogIds.h"

#include "CommandTexts.h"
#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

constexpr int kGridTexts = 23;
constexpr UINT kTranslatedControls[] = {kFrameGroup, IDOK, IDCANCEL};
constexpr int kCentimetres = 1;

// Centimetres as typed or shown to millimetres, cut to whole millimetres.
int centimetresToMillimetres(const CString& text)
{
    return static_cast<int>(textToDouble(text) * 10.0);
}

} // namespace

KOBAR_GridDlg::KOBAR_GridDlg(KOBAR_ArxService& service, CWnd* parent) : CAcUiDialog(IDD, parent), service_(service)
{
}

void KOBAR_GridDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kValueEdit, gridEdit_);
    DDX_Control(dx, kDescrLogoControl, logo_);
}

CString KOBAR_GridDlg::ruledText(int spacing) const
{
    return service_.getGridString(static_cast<double>(spacing), kCentimetres, service_.getIntData(L"modeGrid"));
}

BOOL KOBAR_GridDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kDescrLogoBitmap));
    setDialogTexts(*this, service_, kGridTexts, kTranslatedControls);
    gridEdit_.SetWindowText(ruledText(grid));
    gridEdit_.SetSel(0, -1);
    gridEdit_.SetFocus();
    return FALSE;
}

void KOBAR_GridDlg::OnOK()
{
    CString typed;
    gridEdit_.GetWindowText(typed);
    grid = centimetresToMillimetres(ruledText(centimetresToMillimetres(typed)));
    EndDialog(IDOK);
}
