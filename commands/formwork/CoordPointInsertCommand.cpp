// COORDPOINTINS: one new coordinate point, named from the drawing's defaults (numbered when
// numbering is on), dragged into place; the number advances only for a placed point.
#include "CoordSettings.h"
#include "FormworkCommands.h"
#include "KOBAR_CoordPointJig.h"
#include "LabelledPointInsert.h"

#include "QZTRCoordPoint.h"

#include "NumberText.h"

#include "KOBAR_ArxService.h"

namespace {

constexpr int kPointStyle = 19;
constexpr int kPointLayer = 43;

// The name of the next point: the bare name, or the prefix and the next number of at least two
// digits when numbering is on (P07, P12, P123).
CString nextPointName(KOBAR_ArxService& service)
{
    const CString name = service.getStrData(kCoordPointName);
    if (service.getIntData(kCoordPointAuto) <= 0)
        return name;
    const int number = service.getIntData(kCoordPointNumber);
    return name + (number < 10 ? L"0" : L"") + intToString(number);
}

} // namespace

void coordPointInsertCommand(KOBAR_ArxService& service)
{
    const AcDbObjectId block = labelledPointBlock(service, L"Coord");
    if (block.isNull())
        return;
    auto* point = new QZTRCoordPoint();
    setUpLabelledPoint(service, *point, block, service.getStyleId(kPointStyle), service.getLayerId(kPointLayer));
    point->setCoordName(nextPointName(service));
    point->setGroup(static_cast<Adesk::UInt16>(service.getIntData(kCoordPointGroup)));
    if (placeLabelledPoint<KOBAR_CoordPointJig>(service, point).isNull())
        return;
    if (service.getIntData(kCoordPointAuto) > 0) {
        service.setData(kCoordPointNumber, service.getIntData(kCoordPointNumber) + 1);
        service.saveDwgData();
    }
}
