/*
 * Moves four settings into the controls when the dialog opens and back into the service on OK.
 * Nothing is stored before OnOK(), so Cancel has nothing to undo. The numbering check box governs
 * whether the start number can be edited.
 */
#include "KOBAR_CoordPointDlg.h"

#include "CoordSettings.h"
#include "FormworkDialogIds.h"

#include "CommandTexts.h"
#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

constexpr int kCoordPointTexts = 46;
constexpr UINT kTranslatedControls[] = {kFirstGroup,  kSecondGroup, kNumberingCheck, kThirdGroup,
                                        kFourthGroup, IDOK,         IDCANCEL};

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_CoordPointDlg, CAcUiDialog)
ON_BN_CLICKED(kNumberingCheck, OnNumbering)
END_MESSAGE_MAP()

KOBAR_CoordPointDlg::KOBAR_CoordPointDlg(KOBAR_ArxService& service, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service)
{
}

// Attaches controls only; OnInitDialog() and OnOK() carry the values.
void KOBAR_CoordPointDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kNameEdit, name_);
    DDX_Control(dx, kNumberingCheck, numbering_);
    DDX_Control(dx, kStartNumberEdit, startNumber_);
    DDX_Control(dx, kGroupEdit, group_);
    DDX_Control(dx, kFormworkLogoControl, logo_);
}

BOOL KOBAR_CoordPointDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kFormworkLogoBitmap));
    setDialogTexts(*this, service_, kCoordPointTexts, kTranslatedControls);
    name_.SetWindowText(service_.getStrData(kCoordPointName));
    numbering_.SetCheck(service_.getIntData(kCoordPointAuto) > 0 ? BST_CHECKED : BST_UNCHECKED);
    startNumber_.SetWindowText(service_.getStrData(kCoordPointNumber));
    group_.SetWindowText(service_.getStrData(kCoordPointGroup));
    // SetCheck() sends no click message, so the handler is called to give the edit field its first
    // state.
    OnNumbering();
    return TRUE;
}

void KOBAR_CoordPointDlg::OnNumbering()
{
    startNumber_.EnableWindow(numbering_.GetCheck() == BST_CHECKED);
}

// Number and group pass through textToInt() and are stored as integers, while the name stays text.
// A disabled start number is stored as well, so it is still there when numbering is switched on
// again.
void KOBAR_CoordPointDlg::OnOK()
{
    CString text;
    name_.GetWindowText(text);
    service_.setData(kCoordPointName, text);
    service_.setData(kCoordPointAuto, numbering_.GetCheck() == BST_CHECKED ? 1 : 0);
    startNumber_.GetWindowText(text);
    service_.setData(kCoordPointNumber, textToInt(text));
    group_.GetWindowText(text);
    service_.setData(kCoordPointGroup, textToInt(text));
    // Must follow the setData() calls, so that the saved settings include them.
    service_.saveDwgData();
    EndDialog(IDOK);
}
