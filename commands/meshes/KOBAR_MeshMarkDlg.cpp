/*
 * Offers three buttons that each run one action on the same marker. The handlers differ only in
 * the function they hand to runInDrawing, which lends the editor to that action and then brings
 * the dialog back. The dialog holds the marker's id and not an open object, so it keeps nothing
 * open between clicks.
 */
#include "KOBAR_MeshMarkDlg.h"

#include "MeshDialogIds.h"
#include "MeshMarkActions.h"
#include "MeshTexts.h"

#include "ModelSpace.h"

#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

constexpr UINT kTranslatedControls[] = {kFirstGroup,       kSecondGroup, kChangeMeshButton, kAddLineButton,
                                        kRemoveLineButton, IDOK,         IDCANCEL};

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_MeshMarkDlg, CAcUiDialog)
ON_BN_CLICKED(kChangeMeshButton, OnChangeMesh)
ON_BN_CLICKED(kAddLineButton, OnAddLine)
ON_BN_CLICKED(kRemoveLineButton, OnRemoveLine)
END_MESSAGE_MAP()

KOBAR_MeshMarkDlg::KOBAR_MeshMarkDlg(KOBAR_ArxService& service, AcDbObjectId markId, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service), markId_(markId)
{
}

void KOBAR_MeshMarkDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kMeshLogoControl, logo_);
}

BOOL KOBAR_MeshMarkDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kMeshLogoBitmap));
    setDialogTexts(*this, service_, kMeshMarkDialogTexts, kTranslatedControls);
    return TRUE;
}

// The action prompts in the drawing, which a modal dialog would block, so it has to run between
// BeginEditorCommand and CompleteEditorCommand. It should return normally even when the user
// cancels, since the dialog comes back only through the second call. The flush comes last so that
// the change is drawn before the next click.
void KOBAR_MeshMarkDlg::runInDrawing(void (*action)(KOBAR_ArxService&, AcDbObjectId))
{
    BeginEditorCommand();
    action(service_, markId_);
    CompleteEditorCommand();
    flushGraphics();
}

void KOBAR_MeshMarkDlg::OnChangeMesh()
{
    runInDrawing(changeMarkMesh);
}

void KOBAR_MeshMarkDlg::OnAddLine()
{
    runInDrawing(addMarkLine);
}

void KOBAR_MeshMarkDlg::OnRemoveLine()
{
    runInDrawing(removeMarkLine);
}
