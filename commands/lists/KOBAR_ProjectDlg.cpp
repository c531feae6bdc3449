/*
 * Runs the project and company dialog and describes its controls. OnInitDialog fills the project
 * edits from the service's settings and the company part from company_, a record owned by the
 * caller. The company handlers write the edits back where they must be kept, change the record,
 * then call refreshCompanyList and refreshCompanyFields so that the controls match it again.
 * picturePath_ holds the chosen picture between a refresh and the next store. OnOK writes the
 * project settings, stores the company and saves the drawing data.
 */
#include "KOBAR_ProjectDlg.h"

#include "CompanyRecord.h"
#include "ListDialogIds.h"

#include "CommandTexts.h"

#include "KOBAR_ArxService.h"

#include "mfc/CDataExchange.h"
#include "mfc/CFileDialog.h"
#include "mfc/CTime.h"

#include <utility>
#include <vector>

namespace {

constexpr int kProjectTexts = 7;
// The controls whose texts setDialogTexts is asked to replace. Edits and the company box are left
// out because they hold the user's data.
constexpr UINT kTranslatedControls[] = {
    KOBAR_ProjectDlg::kProjectGroup,  KOBAR_ProjectDlg::kCompanyGroup,   KOBAR_ProjectDlg::kProjectLabel,
    KOBAR_ProjectDlg::kNumberLabel,   KOBAR_ProjectDlg::kContentLabel,   KOBAR_ProjectDlg::kDateLabel,
    KOBAR_ProjectDlg::kCompanyLabel,  KOBAR_ProjectDlg::kLine1Label,     KOBAR_ProjectDlg::kLine2Label,
    KOBAR_ProjectDlg::kLine3Label,    KOBAR_ProjectDlg::kNewButton,      KOBAR_ProjectDlg::kDeleteButton,
    KOBAR_ProjectDlg::kPictureCheck,  KOBAR_ProjectDlg::kMeshGroup,      KOBAR_ProjectDlg::kMeshesOnlyCheck,
    KOBAR_ProjectDlg::kFromTableCheck, IDOK,                            IDCANCEL};
// A data line of a new company, shown in the user's language.
constexpr const wchar_t* kNewCompanyData = L"Firmendaten";
// Length of the file name buffer in characters, terminating zero included, so a chosen path can
// have up to 511 characters.
constexpr DWORD kMaxPictureName = 512;

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_ProjectDlg, CAcUiDialog)
    ON_BN_CLICKED(kNewButton, OnNew)
    ON_BN_CLICKED(kDeleteButton, OnDelete)
    ON_CBN_SELCHANGE(kCompanyBox, OnSelectCompany)
    ON_BN_CLICKED(kFromTableCheck, OnFromTable)
    ON_BN_CLICKED(kPictureButton, OnPicture)
    ON_BN_CLICKED(kListButton, OnPickList)
    ON_BN_CLICKED(kConcreteCheck, OnConcrete)
END_MESSAGE_MAP()

KOBAR_ProjectDlg::KOBAR_ProjectDlg(KOBAR_ArxService& service, CompanyRecord& company, Variant variant,
                                   std::function<AcDbObjectId()> pickList, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service), company_(company), variant_(variant), pickList_(std::move(pickList))
{
}

// The base OnInitDialog runs this exchange and so attaches the three member controls to their
// windows. companies_, pictureCheck_ and logo_ must not be used before that.
void KOBAR_ProjectDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kCompanyBox, companies_);
    DDX_Control(dx, kPictureCheck, pictureCheck_);
    DDX_Control(dx, kListLogoControl, logo_);
}

BOOL KOBAR_ProjectDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kListLogoBitmap));
    // Forgets a pick from an earlier run, so that null after the dialog means no list was picked
    // this time.
    barListId = AcDbObjectId::kNull;
    SetDlgItemText(kProjectEdit, service_.getStrData(L"drawingProject"));
    SetDlgItemText(kNumberEdit, service_.getStrData(L"drawingNumber"));
    SetDlgItemText(kContentEdit, service_.getStrData(L"drawingContent"));
    // The date edit starts with today, not with the stored drawingDate. The format gives "dd, mm,
    // yyyy", and replacing each ", " by "." makes it "dd.mm.yyyy".
    CString today = CTime::GetCurrentTime().Format(L"%d, %m, %Y");
    today.Replace(L", ", L".");
    SetDlgItemText(kDateEdit, today);

    const bool meshes = variant_ == Variant::Meshes;
    // One template serves both variants, so the controls of the other variant are hidden here: the
    // mesh group for bending schedules, the list and concrete groups for meshes.
    for (UINT id : {kMeshGroup, kMeshesOnlyCheck})
        GetDlgItem(static_cast<int>(id))->ShowWindow(meshes ? SW_SHOW : SW_HIDE);
    for (UINT id : {kListGroup, kListButton, kConcreteGroup, kConcreteCheck})
        GetDlgItem(static_cast<int>(id))->ShowWindow(meshes ? SW_HIDE : SW_SHOW);
    if (meshes)
        CheckDlgButton(kMeshesOnlyCheck, service_.getIntData(L"exportMeshes") == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kConcreteCheck, service_.getIntData(L"exportConcreteData") == 1 ? BST_CHECKED : BST_UNCHECKED);

    setDialogTexts(*this, service_, kProjectTexts, kTranslatedControls);
    refreshCompanyList();
    refreshCompanyFields();
    return TRUE;
}

// Fills the box in the order of company_.names. The handlers use a box index directly as an index
// into names and ids, so the box must stay unsorted; its template style has no CBS_SORT.
void KOBAR_ProjectDlg::refreshCompanyList()
{
    companies_.ResetContent();
    for (const CString& name : company_.names)
        companies_.AddString(name);
    const bool fromTable = company_.currentId != CompanyRecord::kDrawingCompany;
    // The drawing's own company is not looked up by currentIndex; the box then selects its first
    // entry, and New and Delete are disabled because they work on the table.
    companies_.SetCurSel(fromTable ? company_.currentIndex : 0);
    GetDlgItem(kNewButton)->EnableWindow(fromTable);
    GetDlgItem(kDeleteButton)->EnableWindow(fromTable);
    CheckDlgButton(kFromTableCheck, fromTable ? BST_CHECKED : BST_UNCHECKED);
}

void KOBAR_ProjectDlg::refreshCompanyFields()
{
    const std::pair<UINT, CString> lines[] = {
        {kLine1Edit, company_.line1}, {kLine2Edit, company_.line2}, {kLine3Edit, company_.line3}};
    // Only a line that is exactly the German default is translated for display. storeCompanyFields
    // later writes back what the edit shows, so from then on the record holds the translated text.
    for (const auto& [edit, line] : lines)
        SetDlgItemText(static_cast<int>(edit), line == kNewCompanyData ? service_.getTranslation(kNewCompanyData, false) : line);
    // The tick is set before reloadPreview(), which takes it away again when the picture cannot be
    // loaded.
    pictureCheck_.SetCheck(company_.pictureShow != 0 ? BST_CHECKED : BST_UNCHECKED);
    picturePath_ = company_.picturePath;
    reloadPreview();
}

// Copies the controls into the record and saves it under the company that is current now. Callers
// that switch companies must therefore call this before they change currentId or currentIndex.
void KOBAR_ProjectDlg::storeCompanyFields()
{
    CString name;
    // The box is a CBS_DROPDOWN with an editable text, so typing over the name renames the
    // company.
    companies_.GetWindowText(name);
    // With an index outside the names, such as -1 or any index of an empty list, the typed name is
    // dropped while the lines and the picture are still saved.
    if (company_.currentIndex >= 0 && company_.currentIndex < company_.names.length())
        company_.names[company_.currentIndex] = name;
    GetDlgItemText(kLine1Edit, company_.line1);
    GetDlgItemText(kLine2Edit, company_.line2);
    GetDlgItemText(kLine3Edit, company_.line3);
    company_.pictureShow = pictureCheck_.GetCheck() == BST_CHECKED ? 1 : 0;
    company_.picturePath = picturePath_;
    company_.saveCompany();
}

// Keeps the picture, its placement and the check box in step. The placement is computed from the
// 165 by 45 pixel frame and the picture's own size.
void KOBAR_ProjectDlg::reloadPreview()
{
    picture_.free();
    if (picture_.load(picturePath_)) {
        pictureCheck_.EnableWindow(TRUE);
        preview_ = previewPlacement(kPreviewWidth, kPreviewHeight, picture_.width(), picture_.height());
        return;
    }
    // Without a loadable picture there is no placement, and the box is both cleared and disabled.
    // The next store then writes pictureShow 0 but keeps the path.
    preview_.reset();
    pictureCheck_.SetCheck(BST_UNCHECKED);
    pictureCheck_.EnableWindow(FALSE);
}

// Stores the edits first, since the refresh after addCompany() overwrites them with the new
// company's data.
void KOBAR_ProjectDlg::OnNew()
{
    storeCompanyFields();
    company_.addCompany();
    refreshCompanyList();
    refreshCompanyFields();
}

// The Delete button is enabled for every table company, so the first one has to be refused here.
// The edits are not stored, because they still show the company being deleted;
// loadCompanyDetails() then brings in the data of the one that became current.
void KOBAR_ProjectDlg::OnDelete()
{
    // The drawing's company and the table's first one stay.
    if (company_.currentId <= CompanyRecord::kFirstTableCompany)
        return;
    company_.deleteCompany();
    company_.loadCompanyDetails();
    refreshCompanyList();
    refreshCompanyFields();
}

// When the selection goes from entry 2 to entry 4, the edits are saved to entry 2 first, and only
// then do currentIndex and currentId move to 4. Windows sends this notification before it changes
// the box's text, so the name stored is still the old company's.
void KOBAR_ProjectDlg::OnSelectCompany()
{
    // The fields belong to the company that was selected until now.
    storeCompanyFields();
    const int selected = companies_.GetCurSel();
    // GetCurSel gives -1 when nothing is selected; the current company then stays and its details
    // are loaded again.
    if (selected >= 0 && selected < company_.ids.length()) {
        company_.currentIndex = selected;
        company_.currentId = company_.ids[selected];
    }
    company_.loadCompanyDetails();
    refreshCompanyList();
    refreshCompanyFields();
}

// Switches between the company table and the drawing's own company. Ticking the box starts at the
// table's first company, whichever one was current before.
void KOBAR_ProjectDlg::OnFromTable()
{
    if (IsDlgButtonChecked(kFromTableCheck) == BST_CHECKED) {
        company_.currentId = CompanyRecord::kFirstTableCompany;
    } else {
        // Has to run while currentId still names the table company; after the switch the edits
        // would be saved as the drawing's company.
        storeCompanyFields();
        company_.currentId = CompanyRecord::kDrawingCompany;
    }
    company_.loadCompany();
    refreshCompanyList();
    refreshCompanyFields();
}

// Changes only picturePath_ and the preview; the record gets the new path at the next
// storeCompanyFields(). After a cancel the old path stays and is simply loaded again.
void KOBAR_ProjectDlg::OnPicture()
{
    // The dialog writes the chosen name into this buffer, so it must outlive DoModal(). The zero
    // fill makes the name start out empty.
    std::vector<wchar_t> name(kMaxPictureName, L'\0');
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_PATHMUSTEXIST | OFN_HIDEREADONLY,
                       L"Grafik (*.jpg;*.bmp;*.gif)|*.jpg;*.bmp;*.gif|", this);
    dialog.m_ofn.lpstrTitle = L"Grafikdatei für exportierte Listen auswählen:";
    dialog.m_ofn.lpstrInitialDir = picturePath_;
    dialog.m_ofn.lpstrFile = name.data();
    dialog.m_ofn.nMaxFile = kMaxPictureName;
    dialog.m_ofn.nFilterIndex = 1;
    if (dialog.DoModal() == IDOK)
        picturePath_ = dialog.GetPathName();
    reloadPreview();
}

// BeginEditorCommand() gives the input to the drawing editor so that the user can pick there, and
// CompleteEditorCommand() brings the dialog back; the two calls must stay paired around the pick.
// A pick that returns null also clears an earlier choice.
void KOBAR_ProjectDlg::OnPickList()
{
    BeginEditorCommand();
    barListId = pickList_ ? pickList_() : AcDbObjectId::kNull;
    CompleteEditorCommand();
}

// Passes the switch to the service at the click; OnOK does not read this box again.
void KOBAR_ProjectDlg::OnConcrete()
{
    service_.setData(L"exportConcreteData", IsDlgButtonChecked(kConcreteCheck) == BST_CHECKED ? 1 : 0);
}

// Ends the dialog itself instead of calling the base OnOK. All values must be set before
// saveDwgData() writes them out.
void KOBAR_ProjectDlg::OnOK()
{
    const std::pair<UINT, const wchar_t*> project[] = {
        {kProjectEdit, L"drawingProject"}, {kNumberEdit, L"drawingNumber"}, {kContentEdit, L"drawingContent"},
        {kDateEdit, L"drawingDate"}};
    for (const auto& [edit, key] : project) {
        CString text;
        GetDlgItemText(static_cast<int>(edit), text);
        service_.setData(key, text);
    }
    // Despite the key's name, this stores the company's id, not its place in the box.
    service_.setData(L"companyIndex", company_.currentId);
    // Written for meshes only; in the bending variant the box is hidden and was never filled, so
    // storing it would overwrite the setting with 0.
    if (variant_ == Variant::Meshes)
        service_.setData(L"exportMeshes", IsDlgButtonChecked(kMeshesOnlyCheck) == BST_CHECKED ? 1 : 0);
    storeCompanyFields();
    service_.saveDwgData();
    EndDialog(IDOK);
}

// Holds the controls of both variants; OnInitDialog chooses which to show. The ids here must match
// those the handlers and kTranslatedControls use.
DialogTemplate projectDialogTemplate()
{
    using Kind = ControlKind;
    using D = KOBAR_ProjectDlg;
    return {D::IDD,
            L"KOBAR Projektdaten",
            {{kListLogoControl, Kind::Picture, L"Image", SS_BITMAP, kListLogoBitmap},
             {D::kProjectGroup, Kind::GroupBox, L"Projektdaten"},
             {D::kProjectLabel, Kind::Static, L"Projektname:"},
             {D::kProjectEdit, Kind::Edit, L"", ES_AUTOHSCROLL},
             {D::kNumberLabel, Kind::Static, L"Plannummer:"},
             {D::kNumberEdit, Kind::Edit, L"", ES_AUTOHSCROLL},
             {D::kContentLabel, Kind::Static, L"Planinhalt:"},
             {D::kContentEdit, Kind::Edit, L"", ES_AUTOHSCROLL},
             {D::kDateLabel, Kind::Static, L"Datum:"},
             {D::kDateEdit, Kind::Edit, L"", ES_AUTOHSCROLL},
             {D::kCompanyGroup, Kind::GroupBox, L"Firmendaten"},
             {D::kCompanyLabel, Kind::Static, L"Firmenname:"},
             {D::kCompanyBox, Kind::ComboBox, L"", CBS_DROPDOWN},
             {D::kLine1Label, Kind::Static, L"Daten Zeile 1:"},
             {D::kLine1Edit, Kind::Edit, L"", ES_AUTOHSCROLL},
             {D::kLine2Label, Kind::Static, L"Daten Zeile 2:"},
             {D::kLine2Edit, Kind::Edit, L"", ES_AUTOHSCROLL},
             {D::kLine3Label, Kind::Static, L"Daten Zeile 3:"},
             {D::kLine3Edit, Kind::Edit, L"", ES_AUTOHSCROLL},
             {D::kNewButton, Kind::PushButton, L"Neu"},
             {D::kDeleteButton, Kind::PushButton, L"Löschen"},
             {D::kFromTableCheck, Kind::CheckBox, L"aus Datenbank", BS_AUTOCHECKBOX},
             {D::kPictureCheck, Kind::CheckBox, L"Grafik verwenden", BS_AUTOCHECKBOX},
             {D::kPictureButton, Kind::PushButton, L"..."},
             {D::kPreviewControl, Kind::Static, L""},
             {D::kMeshGroup, Kind::GroupBox, L"Mattenexport"},
             {D::kMeshesOnlyCheck, Kind::CheckBox, L"nur Mengenliste exportieren", BS_AUTOCHECKBOX},
             {D::kListGroup, Kind::GroupBox, L"Positionsnummern"},
             {D::kListButton, Kind::PushButton, L"Liste auswählen"},
             {D::kConcreteGroup, Kind::GroupBox, L"Betondaten"},
             {D::kConcreteCheck, Kind::CheckBox, L"exportieren", BS_AUTOCHECKBOX},
             {IDOK, Kind::PushButton, L"OK", BS_DEFPUSHBUTTON},
             {IDCANCEL, Kind::PushButton, L"Abbrechen"}}};
}
