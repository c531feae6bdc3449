/*
 * Modal choice of one view. The caller fills offeredViews before DoModal, because OnInitDialog
 * enables the buttons from it and resets view to kViewPlan. Each click then writes view at once,
 * so the choice is ready when OK closes the dialog.
 */
#include "KOBAR_ViewDlg.h"

#include "PlaceModuleResources.h"

#include "CommandTexts.h"

#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

constexpr int kViewTexts = 28;
constexpr UINT kTranslatedControls[] = {kViewGroup, kViewTopButton, kViewFrontButton, kViewSideButton, IDOK, IDCANCEL};

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_ViewDlg, CAcUiDialog)
    ON_BN_CLICKED(kViewTopButton, OnTop)
    ON_BN_CLICKED(kViewFrontButton, OnFront)
    ON_BN_CLICKED(kViewSideButton, OnSide)
END_MESSAGE_MAP()

KOBAR_ViewDlg::KOBAR_ViewDlg(KOBAR_ArxService& service, CWnd* parent) : CAcUiDialog(IDD, parent), service_(service) {}

void KOBAR_ViewDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kPlaceLogoControl, logo_);
}

BOOL KOBAR_ViewDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which binds logo_ to its control; SetBitmap needs that
    // binding and has to come later.
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kPlaceLogoBitmap));
    // Each view is one bit: with kViewPlan | kViewSide, the front button alone is greyed.
    GetDlgItem(kViewTopButton)->EnableWindow((offeredViews & kViewPlan) != 0);
    GetDlgItem(kViewFrontButton)->EnableWindow((offeredViews & kViewFront) != 0);
    GetDlgItem(kViewSideButton)->EnableWindow((offeredViews & kViewSide) != 0);
    CheckRadioButton(kViewTopButton, kViewSideButton, kViewTopButton);
    view = kViewPlan;
    setDialogTexts(*this, service_, kViewTexts, kTranslatedControls);
    return TRUE;
}

void KOBAR_ViewDlg::OnTop()
{
    view = kViewPlan;
}

void KOBAR_ViewDlg::OnFront()
{
    view = kViewFront;
}

void KOBAR_ViewDlg::OnSide()
{
    view = kViewSide;
}
