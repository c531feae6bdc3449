/*
 * Runs the mesh dialog as a view over the caller's MeshChoice: controls are filled from it, and
 * user changes are written back at once. Choosing a norm, group or type goes through chooseNorm,
 * chooseGroup or chooseType, which reload the dependent lists, and then through fillControls,
 * which redraws them. Width, length and pieces have nothing below them, so their handlers only set
 * a value. OnOK checks the choice, stores and saves it, and closes the dialog.
 */
#include "KOBAR_MeshDlg.h"

#include "MeshChoice.h"
#include "MeshDialogIds.h"
#include "MeshTexts.h"

#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

constexpr int kNewCaption = 0;
constexpr int kEditCaption = 1;
constexpr int kFirstControlText = 2;
constexpr UINT kTranslatedControls[] = {kFirstGroup,  kSecondGroup, kThirdGroup,  kFourthGroup, kWidthLabel,
                                        kLengthLabel, kWeightLabel, kPiecesLabel, IDOK,         IDCANCEL};

// Sheet sizes are listed in cm and shown in metres.
constexpr double kCentimetresPerMetre = 100.0;
constexpr int kShownDecimals = 2;

// The box position doubles as the index into the size array, so entries have to stay in array
// order. The divisor is a double, so 215 cm becomes 2.15 and is not cut to 2.
void fillSizes(CComboBox& box, const AcArray<int>& sizes, int selected)
{
    box.ResetContent();
    for (int size : sizes)
        box.AddString(doubleToString(size / kCentimetresPerMetre, kShownDecimals, 0));
    box.SetCurSel(selected);
}

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_MeshDlg, CAcUiDialog)
ON_CBN_SELCHANGE(kNormList, OnSelectNorm)
ON_LBN_SELCHANGE(kGroupList, OnSelectGroup)
ON_LBN_SELCHANGE(kTypeList, OnSelectType)
ON_CBN_SELCHANGE(kWidthList, OnSelectWidth)
ON_CBN_SELCHANGE(kLengthList, OnSelectLength)
ON_EN_CHANGE(kPiecesEdit, OnChangePieces)
END_MESSAGE_MAP()

KOBAR_MeshDlg::KOBAR_MeshDlg(KOBAR_ArxService& service, MeshChoice& choice, bool editMode, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service), choice_(choice), editMode_(editMode)
{
}

void KOBAR_MeshDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kNormList, norms_);
    DDX_Control(dx, kGroupList, groups_);
    DDX_Control(dx, kTypeList, types_);
    DDX_Control(dx, kWidthList, widths_);
    DDX_Control(dx, kLengthList, lengths_);
    DDX_Control(dx, kWeightEdit, weight_);
    DDX_Control(dx, kPiecesEdit, pieces_);
    DDX_Control(dx, kMeshLogoControl, logo_);
}

BOOL KOBAR_MeshDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the control members to their windows;
    // logo_ and the lists can't be used before it.
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kMeshLogoBitmap));
    fillControls();
    setDialogTexts(*this, service_, kMeshDialogTexts, editMode_ ? kEditCaption : kNewCaption, kFirstControlText,
                   kTranslatedControls);
    return TRUE;
}

void KOBAR_MeshDlg::fillControls()
{
    // Setting the text of pieces_ sends EN_CHANGE, which lands in OnChangePieces while the fill is
    // still running; the flag makes that handler return.
    busy_ = true;
    norms_.ResetContent();
    for (const CString& norm : choice_.norms)
        norms_.AddString(norm);
    norms_.SetCurSel(choice_.normIndex);
    groups_.ResetContent();
    for (const CString& group : choice_.groupNames)
        groups_.AddString(group);
    groups_.SetCurSel(choice_.groupIndex);
    types_.ResetContent();
    // Types are shown with their group in front, while the choice keeps the two apart: group "Q"
    // and type "188" appear as "Q188".
    for (const CString& type : choice_.typeNames)
        types_.AddString(choice_.group() + type);
    types_.SetCurSel(choice_.typeIndex);
    // With no type there is no weight to show, so the field is left blank instead of showing the 0
    // that weight() returns.
    weight_.SetWindowText(choice_.typeNames.isEmpty() ? CString()
                                                      : doubleToString(choice_.weight(), kShownDecimals, 0));
    fillSizes(widths_, choice_.widths, choice_.widthIndex);
    fillSizes(lengths_, choice_.lengths, choice_.lengthIndex);
    pieces_.SetWindowText(intToString(choice_.pieces));
    // A catalogue that lacks a group, a type or a sheet size for the choice makes no mesh.
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(choice_.complete);
    busy_ = false;
}

void KOBAR_MeshDlg::OnSelectNorm()
{
    chooseNorm(service_, choice_, norms_.GetCurSel());
    fillControls();
}

void KOBAR_MeshDlg::OnSelectGroup()
{
    chooseGroup(service_, choice_, groups_.GetCurSel());
    fillControls();
}

void KOBAR_MeshDlg::OnSelectType()
{
    chooseType(service_, choice_, types_.GetCurSel());
    fillControls();
}

// No other list depends on the sheet size, so the index is stored without a refill.
void KOBAR_MeshDlg::OnSelectWidth()
{
    choice_.widthIndex = widths_.GetCurSel();
}

void KOBAR_MeshDlg::OnSelectLength()
{
    choice_.lengthIndex = lengths_.GetCurSel();
}

void KOBAR_MeshDlg::OnChangePieces()
{
    if (busy_)
        return;
    CString text;
    pieces_.GetWindowText(text);
    // Runs on each edit of the field, so a half-typed number may be stored for a moment; the lower
    // limit is checked only in OnOK.
    choice_.pieces = textToInt(text);
}

void KOBAR_MeshDlg::OnOK()
{
    if (!choice_.complete)
        return;
    // A mesh stands for at least one sheet: the quantity lists would count nothing else.
    if (choice_.pieces < 1) {
        showModuleMessage(service_, kMeshTextGroup, kNoPiecesMessage, MB_OK | MB_ICONWARNING, this);
        return;
    }
    // The handlers have kept choice_ current, so nothing is read from the controls here. The
    // choice has to reach the service before saveDwgData, which would otherwise save the previous
    // one.
    storeMeshChoice(service_, choice_);
    service_.saveDwgData();
    EndDialog(IDOK);
}
