/*
 * Lets the user pick, add and delete stored remarks. The member remark carries the selection:
 * adding and deleting write the service's store at once, set remark to the row wanted next and
 * refill the list from the store. It therefore changes before OK too, and counts as a result only
 * after OK.
 */
#include "KOBAR_RemarksDlg.h"

#include "DescrDialogIds.h"
#include "KOBAR_NewRemarkDlg.h"

#include "CommandTexts.h"

#include "KOBAR_ArxService.h"

#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

constexpr int kRemarksTexts = 30;
constexpr UINT kTranslatedControls[] = {kFrameGroup, kNewButton, kDeleteButton, IDOK, IDCANCEL};

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_RemarksDlg, CAcUiDialog)
    ON_BN_CLICKED(kNewButton, OnNew)
    ON_BN_CLICKED(kDeleteButton, OnDelete)
END_MESSAGE_MAP()

KOBAR_RemarksDlg::KOBAR_RemarksDlg(KOBAR_ArxService& service, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service)
{
}

void KOBAR_RemarksDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kEntryList, remarks_);
    DDX_Control(dx, kDescrLogoControl, logo_);
}

BOOL KOBAR_RemarksDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    logo_.SetBitmap(findBitmapResource(kDescrLogoBitmap));
    CenterWindow();
    fillList();
    setDialogTexts(*this, service_, kRemarksTexts, kTranslatedControls);
    return FALSE;
}

void KOBAR_RemarksDlg::fillList()
{
    remarks_.ResetContent();
    for (const CString& stored : service_.getRemarks())
        remarks_.AddString(stored);
    const int found = remark.IsEmpty() ? 0 : remarks_.FindString(-1, remark);
    // No remark, or one that is not found, selects the first row; in an empty list nothing gets
    // selected.
    remarks_.SetCurSel(found >= 0 ? found : 0);
}

void KOBAR_RemarksDlg::OnNew()
{
    KOBAR_NewRemarkDlg dialog(service_, this);
    if (dialog.DoModal() != IDOK)
        return;
    // Set before the refill, so that the new remark ends up selected.
    remark = dialog.remark;
    service_.addRemark(remark);
    fillList();
}

void KOBAR_RemarksDlg::OnDelete()
{
    const int selected = remarks_.GetCurSel();
    if (selected < 0)
        return;
    CString deleted;
    remarks_.GetText(selected, deleted);
    service_.delRemark(deleted);
    remark.Empty();
    // The row above takes over the selection: deleting row 3 selects row 2. Its text must be read
    // before fillList empties the list. Deleting row 0 leaves remark empty, which selects the new
    // first row.
    if (selected > 0)
        remarks_.GetText(selected - 1, remark);
    fillList();
}

void KOBAR_RemarksDlg::OnOK()
{
    const int selected = remarks_.GetCurSel();
    // Emptied first, so that OK without a selection returns no remark instead of an earlier one.
    remark.Empty();
    if (selected >= 0)
        remarks_.GetText(selected, remark);
    EndDialog(IDOK);
}
