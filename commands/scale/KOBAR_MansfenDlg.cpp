/*
 * Runs the dialog that chooses the layout, scale and unit of a viewport. The starting values come
 * from the settings layoutScale and layoutUnit, or from the drawing space if one can be opened,
 * and then those controls are disabled. Each handler writes one setting through the service at
 * once, so the caller finds the choice there and not in the dialog. List rows are turned back into
 * values by their index, which ties scales_ to the order in which the list was filled.
 */
#include "KOBAR_MansfenDlg.h"

#include "ScaleDialogControls.h"
#include "ScaleDialogIds.h"

#include "CommandTexts.h"

#include "KOBAR_ArxService.h"
#include "QZTRDrawSpace.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLayout.h"
#include "db/AcDbObjectPointer.h"
#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

constexpr UINT kTranslatedControls[] = {kScaleGroup,       kUnitGroup,   kLayoutGroup, kMillimetreButton,
                                        kCentimetreButton, kMetreButton, IDOK,         IDCANCEL};

// The names of the drawing's layouts in block-table order, the model's left out.
AcArray<CString> paperLayouts()
{
    // Failures stay quiet: without a working database or block table the result is empty, and a
    // block or layout that cannot be opened is passed over.
    AcArray<CString> names;
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr)
        return names;
    AcDbObjectPointer<AcDbBlockTable> blocks(database->blockTableId(), AcDb::kForRead);
    if (blocks.openStatus() != Acad::eOk)
        return names;
    for (const AcDbObjectId& id : blocks->recordIds()) {
        AcDbObjectPointer<AcDbBlockTableRecord> block(id, AcDb::kForRead);
        if (block.openStatus() != Acad::eOk || !block->isLayout())
            continue;
        AcDbObjectPointer<AcDbLayout> layout(block->getLayoutId(), AcDb::kForRead);
        // The order of the tests matters: the layout is used only once it is open, and the name is
        // compared only once it has been fetched.
        const ACHAR* name = nullptr;
        if (layout.openStatus() == Acad::eOk && layout->getLayoutName(name) == Acad::eOk && CString(name) != L"Model")
            names.append(name);
    }
    return names;
}

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_MansfenDlg, CAcUiDialog)
ON_LBN_SELCHANGE(kScaleList, OnSelectScale)
ON_LBN_SELCHANGE(kLayoutList, OnSelectLayout)
ON_BN_CLICKED(kMillimetreButton, OnMillimetre)
ON_BN_CLICKED(kCentimetreButton, OnCentimetre)
ON_BN_CLICKED(kMetreButton, OnMetre)
END_MESSAGE_MAP()

KOBAR_MansfenDlg::KOBAR_MansfenDlg(KOBAR_ArxService& service, AcDbObjectId drawSpaceId, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service), drawSpaceId_(drawSpaceId)
{
}

void KOBAR_MansfenDlg::DoDataExchange(CDataExchange* dx)
{
    // The base call comes first; DDX_Control then ties each member to its control's window, which
    // the list and logo calls in OnInitDialog rely on.
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kScaleList, scaleList_);
    DDX_Control(dx, kLayoutList, layoutList_);
    DDX_Control(dx, kScaleLogoControl, logo_);
}

BOOL KOBAR_MansfenDlg::OnInitDialog()
{
    // The base class runs DoDataExchange from here, so the list and logo members have no window
    // before this call.
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kScaleLogoBitmap));
    int scale = service_.getIntData(L"layoutScale");
    int unit = service_.getIntData(L"layoutUnit");
    bool fromSpace = false;
    {
        // With a null or unopenable id the values from the settings stand. The inner block closes
        // the space again before the controls are filled.
        AcDbObjectPointer<QZTRDrawSpace> space(drawSpaceId_, AcDb::kForRead);
        if (space.openStatus() == Acad::eOk) {
            scale = space->scale();
            unit = space->unit();
            fromSpace = true;
        }
    }
    // Kept as a member because OnSelectScale looks the chosen row up in it.
    scales_ = service_.getScales();
    fillScaleList(scaleList_, scales_, scale);
    CheckRadioButton(kMillimetreButton, kMetreButton, unitButton(unit));
    fillLayouts();
    // A drawing space brings its own scale and unit.
    scaleList_.EnableWindow(!fromSpace);
    for (UINT button : {kMillimetreButton, kCentimetreButton, kMetreButton})
        GetDlgItem(static_cast<int>(button))->EnableWindow(!fromSpace);
    setDialogTexts(*this, service_, kViewportDialogTexts, kTranslatedControls);
    return TRUE;
}

// Uses an index into the layout names as a list row, so the list box must keep the order in which
// the names are added.
void KOBAR_MansfenDlg::fillLayouts()
{
    const AcArray<CString> layouts = paperLayouts();
    for (const CString& name : layouts)
        layoutList_.AddString(name);
    const int chosen = layouts.find(service_.getStrData(L"layoutName"));
    if (chosen >= 0) {
        layoutList_.SetCurSel(chosen);
    } else if (!layouts.isEmpty()) {
        // The layout named last is gone: the first one takes its place.
        layoutList_.SetCurSel(0);
        // SetCurSel sends no selection message, so OnSelectLayout does not run and the setting has
        // to be written here. With layouts A and B and a stored name C, row 0 is selected and A is
        // stored.
        service_.setData(L"layoutName", layouts.first());
    }
}

void KOBAR_MansfenDlg::OnSelectScale()
{
    // GetCurSel gives -1 when no row is selected; the range check then leaves the setting as it
    // was.
    const int chosen = scaleList_.GetCurSel();
    if (chosen >= 0 && chosen < scales_.length())
        service_.setData(L"layoutScale", scales_[chosen]);
}

void KOBAR_MansfenDlg::OnSelectLayout()
{
    const int chosen = layoutList_.GetCurSel();
    CString name;
    // GetText returns the length of the text or a negative error, so neither a failure nor an
    // empty name replaces the stored layout.
    if (chosen >= 0 && layoutList_.GetText(chosen, name) > 0)
        service_.setData(L"layoutName", name);
}

void KOBAR_MansfenDlg::OnMillimetre()
{
    service_.setData(L"layoutUnit", kMillimetreUnit);
}

void KOBAR_MansfenDlg::OnCentimetre()
{
    service_.setData(L"layoutUnit", kCentimetreUnit);
}

void KOBAR_MansfenDlg::OnMetre()
{
    service_.setData(L"layoutUnit", kMetreUnit);
}

void KOBAR_MansfenDlg::OnOK()
{
    // Only this path saves the settings; leaving the dialog by Cancel keeps the clicks in memory
    // until the caller loads the settings again.
    service_.saveDwgData();
    CAcUiDialog::OnOK();
}
