// MARKLINERI, MARKLINELE and MARKCIRCLE: a free marker symbol, placed with the mouse, at the
// drawing's scale and unit; it marks nothing and has no label.
#include "DescrCommands.h"
#include "KOBAR_MarkFreeJig.h"

#include "QZTRMarkFrei.h"

#include "ModelSpace.h"

#include "KOBAR_ArxService.h"

#include <memory>

namespace {

constexpr int kFreeMarkerLayer = 28;

void markFree(KOBAR_ArxService& service, Adesk::UInt8 type)
{
    auto marker = std::make_unique<QZTRMarkFrei>();
    marker->setType(type);
    marker->setScale(static_cast<Adesk::UInt16>(service.getDrawingScale()));
    marker->setUnit(static_cast<Adesk::UInt16>(service.getDrawingUnit()));
    KOBAR_MarkFreeJig jig(marker.get());
    jig.run(service);
    if (!jig.accepted())
        return;
    // Only now: the first use of the layer makes it in the drawing, which a cancel must not change.
    marker->setLayer(service.getLayerId(kFreeMarkerLayer));
    AcDbObjectId id;
    if (appendToModelSpace(id, marker.get(), true))
        marker.release();
}

} // namespace

void markLineRightCommand(KOBAR_ArxService& service)
{
    markFree(service, 0);
}

void markLineLeftCommand(KOBAR_ArxService& service)
{
    markFree(service, 1);
}

void markCircleCommand(KOBAR_ArxService& service)
{
    markFree(service, 2);
}
