/*
 * Asks for a name and a base style and creates a dimension style from them. OnInitDialog() offers
 * the styles it can read plus one labelled entry, which it preselects. OnOK() first creates the
 * style, then initialises it from the chosen base, and erases it again if that fails. Failures go
 * through refuse(), which leaves the dialog open, so createdId_ is set only when the dialog is
 * about to close with IDOK.
 */
#include "KOBAR_NewDimDlg.h"

#include "DialogFields.h"
#include "FormworkDialogTemplates.h"
#include "FormworkTexts.h"
#include "ProgramDimStyles.h"

#include "db/AcDbDimStyleTableRecord.h"
#include "db/AcDbObjectPointer.h"
#include "mfc/CDataExchange.h"

namespace {

constexpr int kNewStyleTexts = 37;
constexpr UINT kBaseList = 280;
constexpr UINT kTranslatedControls[] = {kFirstGroup, kSecondGroup, IDOK, IDCANCEL};

constexpr int kNoTableMessage = 5;
constexpr int kNameTakenMessage = 6;
constexpr int kNameRefusedMessage = 7;
constexpr int kBaseUnreadableMessage = 90;

void eraseStyle(AcDbObjectId styleId)
{
    AcDbObjectPointer<AcDbDimStyleTableRecord> style(styleId, AcDb::kForWrite);
    if (style.openStatus() == Acad::eOk)
        style->erase();
}

} // namespace

KOBAR_NewDimDlg::KOBAR_NewDimDlg(KOBAR_ArxService& service, CWnd* parent) : CAcUiDialog(IDD, parent), service_(service)
{
}

DialogTemplate KOBAR_NewDimDlg::resourceTemplate()
{
    return {IDD,
            L"Kobar neuer Bemaßungsstil",
            {{kFirstGroup, ControlKind::Static, L"Name:"},
             {kNameEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
             {kSecondGroup, ControlKind::Static, L"Basisstil:"},
             {kBaseList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST | CBS_SORT},
             {IDOK, ControlKind::PushButton, L"Erstellen", BS_DEFPUSHBUTTON},
             kFormworkCancel,
             kFormworkLogo}};
}

void KOBAR_NewDimDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kNameEdit, name_);
    DDX_Control(dx, kBaseList, bases_);
    DDX_Control(dx, kFormworkLogoControl, logo_);
}

BOOL KOBAR_NewDimDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kFormworkLogoBitmap));
    // A cancelled dialog leaves this null, since OnOK() sets it only after full success.
    createdId_.setNull();
    for (const AcDbObjectId& id : getAllDimStyleIds()) {
        AcDbObjectPointer<AcDbDimStyleTableRecord> style(id, AcDb::kForRead);
        CString name;
        if (style.openStatus() == Acad::eOk && style->getName(name) == Acad::eOk)
            bases_.AddString(name);
    }
    const CString label = baseStyleLabel(service_);
    // The list sorts itself, so the label can land at any position. AddString() returns the index
    // it got, and that index is selected.
    bases_.SetCurSel(bases_.AddString(label));
    setDialogTexts(*this, service_, kNewStyleTexts, kTranslatedControls);
    name_.SetSel(0, -1);
    GotoDlgCtrl(&name_);
    // FALSE keeps the focus that GotoDlgCtrl() has put on the name. With TRUE the dialog manager
    // would move it to the first control in tab order.
    return FALSE;
}

void KOBAR_NewDimDlg::refuse(int message, UINT icon)
{
    showModuleMessage(service_, kFormworkTextGroup, message, MB_OK | icon, this);
    name_.SetSel(0, -1);
    GotoDlgCtrl(&name_);
}

void KOBAR_NewDimDlg::OnOK()
{
    CString name;
    name_.GetWindowText(name);
    const CString base = selectedName(bases_);
    AcDbObjectId styleId;
    switch (createDimStyle(name, styleId)) {
    case DimStyleCreation::kCreated:
        break;
    case DimStyleCreation::kNoTable:
        return refuse(kNoTableMessage, MB_ICONERROR);
    case DimStyleCreation::kNameTaken:
        return refuse(kNameTakenMessage, MB_ICONWARNING);
    case DimStyleCreation::kNameRefused:
        return refuse(kNameRefusedMessage, MB_ICONWARNING);
    }
    // A style without its values and record would be no program style: it goes again.
    if (!initNewDimStyle(service_, styleId, base)) {
        eraseStyle(styleId);
        return refuse(kBaseUnreadableMessage, MB_ICONERROR);
    }
    createdId_ = styleId;
    EndDialog(IDOK);
}
