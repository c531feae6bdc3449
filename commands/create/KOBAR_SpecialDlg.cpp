/*
 * Offers the four shape types and the editing of an existing shape as buttons. A click stores the
 * choice in selection and closes with IDOK, so the caller reads selection after DoModal; it counts
 * only when IDOK came back.
 */
#include "KOBAR_SpecialDlg.h"

#include "CreateModuleResources.h"
#include "CreateTexts.h"

#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

constexpr int kChooserTexts = 16;
constexpr UINT kTranslatedControls[] = {kChooserGroup,        kChooserFirstLabel, kChooserFirstLabel + 1,
                                        kChooserFirstLabel + 2, kChooserFirstLabel + 3, kChooseEdit,
                                        IDCANCEL};

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_SpecialDlg, CAcUiDialog)
    ON_CONTROL_RANGE(BN_CLICKED, kChooseHelix, kChooseAngleLoop, OnChooseType)
    ON_BN_CLICKED(kChooseEdit, OnEditExisting)
END_MESSAGE_MAP()

KOBAR_SpecialDlg::KOBAR_SpecialDlg(KOBAR_ArxService& service, CWnd* parent) : CAcUiDialog(IDD, parent), service_(service)
{
}

void KOBAR_SpecialDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kLogoControl, logo_);
}

BOOL KOBAR_SpecialDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kLogoBitmap));
    setDialogTexts(*this, service_, kChooserTexts, kTranslatedControls);
    return TRUE;
}

void KOBAR_SpecialDlg::OnChooseType(UINT id)
{
    // Needs the four button ids to be consecutive and in the order of Selection: 280 gives kHelix
    // (1), 283 gives kAngleLoop (4).
    selection = kHelix + static_cast<int>(id - kChooseHelix);
    EndDialog(IDOK);
}

void KOBAR_SpecialDlg::OnEditExisting()
{
    selection = kEditExisting;
    EndDialog(IDOK);
}
