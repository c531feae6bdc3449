/*
 * Asks for one new remark and checks it against the stored ones before closing. Storing it is left
 * to the caller, which reads remark after OK.
 */
#include "KOBAR_NewRemarkDlg.h"

#include "DescrDialogIds.h"
#include "DescrTexts.h"

#include "CommandTexts.h"

#include "KOBAR_ArxService.h"

#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

constexpr int kNewRemarkTexts = 31;
constexpr UINT kTranslatedControls[] = {kFrameGroup, IDOK, IDCANCEL};
constexpr int kEmptyRemark = 2;
constexpr int kStoredRemark = 3;

} // namespace

KOBAR_NewRemarkDlg::KOBAR_NewRemarkDlg(KOBAR_ArxService& service, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service)
{
}

void KOBAR_NewRemarkDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kValueEdit, remarkEdit_);
    DDX_Control(dx, kDescrLogoControl, logo_);
}

BOOL KOBAR_NewRemarkDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    logo_.SetBitmap(findBitmapResource(kDescrLogoBitmap));
    CenterWindow();
    setDialogTexts(*this, service_, kNewRemarkTexts, kTranslatedControls);
    remarkEdit_.SetFocus();
    return FALSE;
}

// Selects the whole text so that typing replaces it; as EndDialog is not called, the dialog stays
// open.
void KOBAR_NewRemarkDlg::refuse(int message)
{
    showDescrMessage(service_, message, MB_OK | MB_ICONWARNING, this);
    remarkEdit_.SetSel(0, -1);
    remarkEdit_.SetFocus();
}

void KOBAR_NewRemarkDlg::OnOK()
{
    CString typed;
    remarkEdit_.GetWindowText(typed);
    if (typed.IsEmpty())
        return refuse(kEmptyRemark);
    // The comparison is exact, so a text that differs only in case or spaces counts as new.
    for (const CString& stored : service_.getRemarks())
        if (stored == typed)
            return refuse(kStoredRemark);
    // Set only once the checks have passed, so a cancelled dialog leaves the member as it was.
    remark = typed;
    EndDialog(IDOK);
}
