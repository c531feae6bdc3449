/*
 * Edits one bar spacing that the caller holds in whole millimetres while the user sees and types
 * centimetres. The service's spacing rule shapes the text in both directions, on opening and on
 * OK, so the field and the result follow the same rounding.
 */
#include "KOBAR_GridDlg.h"

#include "DescrDialogIds.h"

#include "CommandTexts.h"
#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kGridTexts = 23;
constexpr UINT kTranslatedControls[] = {kFrameGroup, IDOK, IDCANCEL};
constexpr int kCentimetres = 1;

// Centimetres as typed or shown to millimetres, cut to whole millimetres; a spacing too large for
// the label to keep stops at the largest it keeps instead of turning into nonsense.
int centimetresToMillimetres(const CString& text)
{
    // A typed 12.34 becomes 123.4 and is cut to 123. The clamp comes before the cast because
    // converting a double outside the range of int is undefined.
    const double millimetres = textToDouble(text) * 10.0;
    return static_cast<int>(std::clamp(millimetres, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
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
    // FALSE tells MFC that the focus is set already; TRUE would let the dialog choose the control.
    return FALSE;
}

void KOBAR_GridDlg::OnOK()
{
    CString typed;
    gridEdit_.GetWindowText(typed);
    // The typed text goes to millimetres, through the rule to centimetre text and back to
    // millimetres.
    grid = centimetresToMillimetres(ruledText(centimetresToMillimetres(typed)));
    EndDialog(IDOK);
}
