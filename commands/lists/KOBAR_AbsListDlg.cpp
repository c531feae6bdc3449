#include "KOBAR_AbsListDlg.h"

#include "ListPick.h"
#include "ListDialogIds.h"

#include "KOBAR_ArxService.h"

#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

struct ProjectText {
    UINT edit;
    const wchar_t* key;
};
constexpr ProjectText kProjectTexts[] = {
    {kFirstEdit, L"drawingProject"}, {kSecondEdit, L"drawingNumber"}, {kThirdEdit, L"drawingIndex"}};

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_AbsListDlg, CAcUiDialog)
    ON_BN_CLICKED(kFirstButton, OnSelectList)
END_MESSAGE_MAP()

KOBAR_AbsListDlg::KOBAR_AbsListDlg(KOBAR_ArxService& service, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service)
{
}

void KOBAR_AbsListDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kListLogoControl, logo_);
}

BOOL KOBAR_AbsListDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kListLogoBitmap));
    for (const ProjectText& text : kProjectTexts)
        SetDlgItemText(static_cast<int>(text.edit), service_.getStrData(text.key));
    barListId = AcDbObjectId::kNull;
    return TRUE;
}

void KOBAR_AbsListDlg::OnSelectList()
{
    BeginEditorCommand();
    barListId = pickBarList(service_);
    CompleteEditorCommand();
}

void KOBAR_AbsListDlg::OnOK()
{
    for (const ProjectText& text : kProjectTexts) {
        CString typed;
        GetDlgItemText(static_cast<int>(text.edit), typed);
        service_.setData(text.key, typed);
    }
    service_.saveDwgData();
    EndDialog(IDOK);
}
