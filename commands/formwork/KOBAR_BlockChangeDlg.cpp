/*
 * Offers the drawing's block names in a list box and keeps the chosen one as a string. The name is
 * copied on OK, before the dialog ends, because the list box no longer exists once the caller
 * reads the result.
 */
#include "KOBAR_BlockChangeDlg.h"

#include "BlockDialogIds.h"
#include "FormworkDialogIds.h"
#include "SymbolTableNames.h"

#include "CommandTexts.h"

#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

constexpr int kBlockChangeTexts = 55;
constexpr UINT kTranslatedControls[] = {kFirstGroup, IDOK, IDCANCEL};

} // namespace

KOBAR_BlockChangeDlg::KOBAR_BlockChangeDlg(KOBAR_ArxService& service, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service)
{
}

void KOBAR_BlockChangeDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kBlockList, blocks_);
    DDX_Control(dx, kFormworkLogoControl, logo_);
}

BOOL KOBAR_BlockChangeDlg::OnInitDialog()
{
    // The base class comes first: its data exchange attaches the list and the logo to their
    // controls, and the calls below need them attached.
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kFormworkLogoBitmap));
    setDialogTexts(*this, service_, kBlockChangeTexts, kTranslatedControls);
    for (const CString& name : drawingBlockNames())
        blocks_.AddString(name);
    // Preselects the first name so that OK alone gives a choice. In an empty list nothing gets
    // selected, GetCurSel returns -1 and the name stays empty.
    blocks_.SetCurSel(0);
    return TRUE;
}

void KOBAR_BlockChangeDlg::OnOK()
{
    const int chosen = blocks_.GetCurSel();
    if (chosen >= 0)
        blocks_.GetText(chosen, blockName_);
    EndDialog(IDOK);
}
