#include "SpecialSizes.h"

#include "CreateModuleState.h"
#include "KOBAR_Special1Dlg.h"
#include "KOBAR_SpecialDimensionsDlg.h"

#include "CentimetreLengths.h"
#include "QZTRDivHeraus.h"

#include "KOBAR_ArxService.h"

#include "ed/acedApplication.h"

#include <algorithm>
#include <memory>

namespace {

bool runHelix(KOBAR_ArxService& service, KOBAR_SteelBars& barMarks, AcDbObjectId shapeId, SpecialSizes& sizes)
{
    KOBAR_Special1Dlg dialog(service, barMarks, CWnd::FromHandle(adsw_acadMainWnd()));
    dialog.shapeId = shapeId;
    dialog.mode = shapeId.isNull() ? 1 : 0;
    dialog.number = sizes.number;
    dialog.diameter = sizes.diameter;
    dialog.outerDiameter = sizes.a;
    dialog.pitch = sizes.b;
    dialog.turns = sizes.c;
    dialog.factoryLength = sizes.d;
    dialog.lapLength = sizes.e;
    if (dialog.DoModal() != IDOK)
        return false;
    sizes = {dialog.number, dialog.diameter, dialog.outerDiameter, dialog.pitch, dialog.turns, dialog.factoryLength,
             dialog.lapLength};
    return true;
}

std::unique_ptr<KOBAR_SpecialDimensionsDlg> dimensionsDialog(KOBAR_ArxService& service, KOBAR_SteelBars& barMarks,
                                                             int type)
{
    CWnd* parent = CWnd::FromHandle(adsw_acadMainWnd());
    switch (type) {
    case kSpecialChairVertical:
        return std::make_unique<KOBAR_Special2Dlg>(service, barMarks, parent);
    case kSpecialChairInclined:
        return std::make_unique<KOBAR_Special3Dlg>(service, barMarks, parent);
    case kSpecialAngleLoop:
        return std::make_unique<KOBAR_Special4Dlg>(service, barMarks, parent);
    default:
        return nullptr;
    }
}

} // namespace

std::uint32_t sizeMillimetres(int centimetres)
{
    return static_cast<std::uint32_t>(centimetresToMillimetres(std::max(centimetres, 0)));
}

SpecialSizes newSpecialSizes(KOBAR_ArxService& service, int type)
{
    SpecialSizes sizes;
    sizes.diameter = service.getIntData(L"dwgDiameter");
    switch (type) {
    case kSpecialHelix:
        sizes.a = 20;
        sizes.b = 5;
        sizes.c = 6;
        sizes.d = service.getIntData(L"standardLength");
        break;
    case kSpecialChairVertical:
        sizes.a = 20;
        sizes.b = 20;
        sizes.c = 15;
        break;
    case kSpecialChairInclined:
        sizes.a = 20;
        sizes.b = 40;
        sizes.c = 20;
        break;
    default:
        sizes.a = 30;
        sizes.b = 20;
        sizes.c = 40;
        break;
    }
    return sizes;
}

SpecialSizes specialSizesOf(const QZTRDivHeraus& shape)
{
    const bool helix = shape.type() == kSpecialHelix;
    const bool angleLoop = shape.type() == kSpecialAngleLoop;
    return {shape.number(),
            shape.diameter(),
            static_cast<int>(shape.item_a() / 10),
            static_cast<int>(shape.item_b() / 10),
            static_cast<int>(helix ? shape.item_c() : shape.item_c() / 10),
            static_cast<int>(angleLoop ? shape.item_d() : shape.item_d() / 10),
            static_cast<int>(shape.item_e() / 10)};
}

void applySpecialSizes(QZTRDivHeraus& shape, const SpecialSizes& sizes)
{
    const bool helix = shape.type() == kSpecialHelix;
    shape.setNumber(sizes.number);
    shape.setDiameter(static_cast<Adesk::UInt16>(sizes.diameter));
    shape.setItem_a(sizeMillimetres(sizes.a));
    shape.setItem_b(sizeMillimetres(sizes.b));
    shape.setItem_c(helix ? static_cast<Adesk::UInt32>(sizes.c) : sizeMillimetres(sizes.c));
    if (helix) {
        shape.setItem_d(sizeMillimetres(sizes.d));
        shape.setItem_e(sizeMillimetres(sizes.e));
    } else if (shape.type() == kSpecialAngleLoop) {
        shape.setItem_d(sizes.d != 0 ? 1 : 0);
    }
}

bool runSizeDialog(KOBAR_ArxService& service, KOBAR_SteelBars& barMarks, int type, AcDbObjectId shapeId,
                   SpecialSizes& sizes)
{
    ModuleResources resources;
    if (type == kSpecialHelix)
        return runHelix(service, barMarks, shapeId, sizes);
    std::unique_ptr<KOBAR_SpecialDimensionsDlg> dialog = dimensionsDialog(service, barMarks, type);
    if (dialog == nullptr)
        return false;
    dialog->shapeId = shapeId;
    dialog->mode = shapeId.isNull() ? 1 : 0;
    dialog->number = sizes.number;
    dialog->diameter = sizes.diameter;
    dialog->height = sizes.a;
    dialog->width = sizes.b;
    dialog->length = sizes.c;
    dialog->loop = sizes.d;
    if (dialog->DoModal() != IDOK)
        return false;
    sizes = {dialog->number, dialog->diameter, dialog->height, dialog->width, dialog->length, dialog->loop, 0};
    return true;
}
