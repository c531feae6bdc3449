/*
 * Runs the controls common to the special shape dialogs and carries each change into the edited
 * shape. The derived dialog provides its sizes, its picture and its reaction to a new diameter
 * through virtual methods, which are already called while the dialog opens. A new size is tried in
 * the member, tested as a bar length and kept or put back; changeShape then writes it. With a new
 * shape changeShape returns false and the members alone carry the result.
 */
#include "KOBAR_SpecialSizeDlg.h"

#include "CreateModuleResources.h"
#include "CreateTexts.h"
#include "KOBAR_NumberDlg.h"
#include "PositionLists.h"

#include "KOBAR_SteelBars.h"
#include "LongestBar.h"
#include "QZTRDivHeraus.h"

#include "ModelSpace.h"
#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

// The first picture of each language; the rows follow.
constexpr UINT kPictures[] = {401, 406, 411};

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_SpecialSizeDlg, CAcUiDialog)
    ON_LBN_SELCHANGE(kSpecialNumberList, OnSelectNumber)
    ON_BN_CLICKED(kSpecialChangeNumber, OnChangeNumber)
    ON_LBN_SELCHANGE(kSpecialDiameterList, OnSelectDiameter)
END_MESSAGE_MAP()

KOBAR_SpecialSizeDlg::KOBAR_SpecialSizeDlg(UINT id, KOBAR_ArxService& service, KOBAR_SteelBars& barMarks,
                                           CWnd* parent, int textSet, std::span<const UINT> translatedControls)
    : CAcUiDialog(id, parent), service_(service), barMarks_(barMarks), textSet_(textSet),
      translatedControls_(translatedControls)
{
}

void KOBAR_SpecialSizeDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kSpecialNumberList, numbers_);
    DDX_Control(dx, kSpecialDiameterList, diameters_);
    DDX_Control(dx, kSpecialPicture, picture_);
    DDX_Control(dx, kLogoControl, logo_);
}

BOOL KOBAR_SpecialSizeDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kLogoBitmap));
    showPicture();
    // Must be set before the number list is filled, which takes both numbers.
    ownNumber_ = number;
    service_.getDiameterPropertys(diameterValues_);
    fillDiameterList(diameters_, diameterValues_, diameter);
    showDimensions();
    fillNumberList(numbers_, barMarks_, number, ownNumber_);
    setDialogTexts(*this, service_, textSet_, translatedControls_);
    return TRUE;
}

void KOBAR_SpecialSizeDlg::showPicture()
{
    const int language = service_.getCurrentApplLanguage();
    // Languages 0 and 1 have their own pictures, every other one uses the third set. Language 1
    // with ChairSupport2 gives 406 + 2 = 408.
    const UINT first = kPictures[language == 0 || language == 1 ? language : 2];
    picture_.SetBitmap(findBitmapResource(first + static_cast<UINT>(picture())));
}

bool KOBAR_SpecialSizeDlg::changeShape(const std::function<void(QZTRDivHeraus&)>& change)
{
    AcDbObjectPointer<QZTRDivHeraus> shape(shapeId, AcDb::kForWrite);
    if (shape.openStatus() != Acad::eOk)
        return false;
    change(*shape.object());
    // Write access ends before updateBezHeraus runs, and the shape is closed before the graphics
    // are flushed.
    if (shape->downgradeOpen() == Acad::eOk)
        shape->updateBezHeraus();
    shape.close();
    flushGraphics();
    return true;
}

bool KOBAR_SpecialSizeDlg::takeSize(CEdit& edit, int& size, int typed)
{
    const int previous = size;
    // sizes() reads the members, so the new value has to be in place for the test; previous allows
    // it to be taken back.
    size = typed;
    if (!refusesBarLength(specialShapeLength(sizes()), true))
        return true;
    size = previous;
    edit.SetWindowText(intToString(previous));
    return false;
}

int KOBAR_SpecialSizeDlg::value(const CEdit& edit) const
{
    CString text;
    edit.GetWindowText(text);
    return textToInt(text);
}

int KOBAR_SpecialSizeDlg::atLeastOne(CEdit& edit)
{
    const int typed = value(edit);
    if (typed > 0)
        return typed;
    edit.SetWindowText(L"1");
    return 1;
}

void KOBAR_SpecialSizeDlg::renumber(int newNumber)
{
    number = ownNumber_ = newNumber;
    // The positions are collected again only when a shape in the drawing got the number; a new
    // shape has none there yet.
    if (changeShape([&](QZTRDivHeraus& shape) { shape.setNumber(number); }))
        barMarks_.collectPositions(0, 0);
    fillNumberList(numbers_, barMarks_, number, ownNumber_);
}

void KOBAR_SpecialSizeDlg::OnSelectNumber()
{
    // A result of 0 or less means no usable selection and leaves the number alone.
    if (const int chosen = selectedValue(numbers_); chosen > 0)
        renumber(chosen);
}

void KOBAR_SpecialSizeDlg::OnChangeNumber()
{
    KOBAR_NumberDlg dialog(service_, barMarks_, nullptr);
    dialog.number = number;
    if (dialog.DoModal() == IDOK && dialog.number != number)
        renumber(dialog.number);
}

void KOBAR_SpecialSizeDlg::OnSelectDiameter()
{
    if (const int chosen = selectedValue(diameters_); chosen > 0) {
        // Set before the call, because diameterChanged takes the value from the member.
        diameter = chosen;
        diameterChanged();
    }
}
