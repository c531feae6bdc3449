/*
 * Lists the program dimension styles of the drawing and returns the one picked for editing.
 * styles_ shows the names and styleIds_ holds the ids in the same order, so a list index leads
 * straight to an id. OnChange stores that id and ends with IDOK; the exit button and Enter end
 * with IDCANCEL. A style made in the nested dialog causes a refill and is then selected, while
 * this dialog stays open.
 */
#include "KOBAR_GetDimDlg.h"

#include "FormworkDialogTemplates.h"
#include "KOBAR_NewDimDlg.h"
#include "ProgramDimStyles.h"

#include "CommandTexts.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbDimStyleTableRecord.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "mfc/CDataExchange.h"

namespace {

constexpr int kStyleListTexts = 36;
constexpr UINT kProgramStyleList = 290;
constexpr UINT kChangeButton = 250;
constexpr UINT kExitButton = 251;
constexpr UINT kNewStyleButton = 252;
constexpr UINT kTranslatedControls[] = {kFirstGroup, kChangeButton, kNewStyleButton, kExitButton};

// Gives an empty name when the style does not open, so fillStyles still adds an entry for it and
// the indexes stay in step.
CString styleName(AcDbObjectId styleId)
{
    CString name;
    AcDbObjectPointer<AcDbDimStyleTableRecord> style(styleId, AcDb::kForRead);
    if (style.openStatus() == Acad::eOk)
        style->getName(name);
    return name;
}

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_GetDimDlg, CAcUiDialog)
ON_BN_CLICKED(kChangeButton, OnChange)
ON_BN_CLICKED(kNewStyleButton, OnNewStyle)
ON_BN_CLICKED(kExitButton, OnExit)
END_MESSAGE_MAP()

KOBAR_GetDimDlg::KOBAR_GetDimDlg(KOBAR_ArxService& service, CWnd* parent) : CAcUiDialog(IDD, parent), service_(service)
{
}

DialogTemplate KOBAR_GetDimDlg::resourceTemplate()
{
    // The list has no LBS_SORT here: sorted entries would no longer match the order of styleIds_.
    return {IDD,
            L"Kobar Bemaßungsstile",
            {{kFirstGroup, ControlKind::GroupBox, L"Programmstile"},
             {kProgramStyleList, ControlKind::ListBox, L"", LBS_NOTIFY},
             {kChangeButton, ControlKind::PushButton, L"Ändern"},
             {kNewStyleButton, ControlKind::PushButton, L"Neuer Stil"},
             {kExitButton, ControlKind::PushButton, L"Beenden", BS_DEFPUSHBUTTON},
             kFormworkLogo}};
}

void KOBAR_GetDimDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kProgramStyleList, styles_);
    DDX_Control(dx, kChangeButton, change_);
    DDX_Control(dx, kFormworkLogoControl, logo_);
}

BOOL KOBAR_GetDimDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kFormworkLogoBitmap));
    chosenId_.setNull();
    fillStyles();
    // Selecting needs the filled list, so this follows fillStyles.
    selectStyle(acdbHostApplicationServices()->workingDatabase()->dimstyle());
    setDialogTexts(*this, service_, kStyleListTexts, kTranslatedControls);
    return TRUE;
}

void KOBAR_GetDimDlg::fillStyles()
{
    change_.EnableWindow(FALSE);
    styles_.ResetContent();
    styleIds_ = getProgramDimStyleIds();
    for (const AcDbObjectId& id : styleIds_)
        styles_.AddString(styleName(id));
    // Without styles there is nothing to change, but a new one can still be made.
    change_.EnableWindow(styleIds_.isEmpty() ? FALSE : TRUE);
}

void KOBAR_GetDimDlg::selectStyle(AcDbObjectId styleId)
{
    // The search from -1 covers the whole list; a negative result means no entry matched.
    if (styles_.SelectString(-1, styleName(styleId)) < 0)
        styles_.SetCurSel(0);
}

void KOBAR_GetDimDlg::OnChange()
{
    const int selected = styles_.GetCurSel();
    // GetCurSel gives -1 when nothing is selected, as in an empty list.
    if (selected < 0 || selected >= styleIds_.length())
        return;
    chosenId_ = styleIds_[selected];
    EndDialog(IDOK);
}

void KOBAR_GetDimDlg::OnNewStyle()
{
    KOBAR_NewDimDlg dialog(service_, this);
    if (dialog.DoModal() != IDOK)
        return;
    // The new style is in neither the list nor styleIds_ until both are read again.
    fillStyles();
    selectStyle(dialog.createdStyleId());
}

void KOBAR_GetDimDlg::OnExit()
{
    EndDialog(IDCANCEL);
}

void KOBAR_GetDimDlg::OnOK()
{
    OnExit();
}
