// MESHMARK and MESHMARKEDIT: a marker with the number of a picked mesh, and the editing of one.
#include "KOBAR_MeshMarkJig.h"
#include "MeshCommands.h"
#include "MeshMarkActions.h"
#include "MeshPick.h"
#include "MeshTexts.h"

#include "QZTRMatte.h"
#include "QZTRMatteMark.h"

#include "CommandUndo.h"
#include "GeometryHelpers.h"
#include "ModelSpace.h"
#include "PickfirstSelection.h"

#include "KOBAR_ArxService.h"

#include "ed/acedInput.h"

#include <optional>

namespace {

// The marker's layers and style: indexes of the service's tables.
constexpr int kMarkLayer = 33;
constexpr int kLineLayer = 32;
constexpr int kSquareLayer = 34;
constexpr int kNumberLayer = 35;
constexpr int kNumberStyle = 1;
constexpr Adesk::UInt16 kColourByLayer = 256;

// The first leader point in world coordinates; an empty optional inside for Enter (no leader);
// nothing at all when the user ends the command.
std::optional<std::optional<AcGePoint3d>> askLeaderPoint(KOBAR_ArxService& service)
{
    ads_point picked = {0.0, 0.0, 0.0};
    const int status = acedGetPoint(nullptr, service.getCommandText(kMeshTextGroup, kLeaderPointPrompt), picked);
    if (status == RTNONE)
        return std::optional<AcGePoint3d>();
    if (status != RTNORM)
        return std::nullopt;
    return std::optional<AcGePoint3d>(ucsToWcs(AcGePoint3d(picked[0], picked[1], picked[2])));
}

QZTRMatteMark* newMeshMark(KOBAR_ArxService& service, AcDbObjectId meshId, const std::optional<AcGePoint3d>& leader)
{
    auto* mark = new QZTRMatteMark();
    mark->setDrawSpace(service.activeDrawSpaceId());
    mark->getDrawSpaceData();
    mark->setMeshId(meshId);
    mark->setTextStyle(service.getStyleId(kNumberStyle));
    mark->setLayer(service.getLayerId(kMarkLayer));
    mark->setColorIndex(kColourByLayer);
    mark->setLayerNumber(service.getLayerId(kNumberLayer));
    mark->setLayerSquare(service.getLayerId(kSquareLayer));
    mark->setLayerLine(service.getLayerId(kLineLayer));
    mark->setSquarePoint(AcGePoint3d::kOrigin);
    if (leader)
        mark->addLinePoint(*leader);
    return mark;
}

AcDbObjectId markerToEdit(KOBAR_ArxService& service)
{
    AcDbObjectId pickfirstId;
    CString className;
    if (getPickfirstEntity(pickfirstId, className) && className == L"QZTRMatteMark")
        return pickfirstId;
    return pickEntityOfClass(service, kPickMeshMarkPrompt, QZTRMatteMark::desc(),
                             service.getCommandText(kMeshTextGroup, kNotAMeshMarkNote));
}

} // namespace

void meshMarkCommand(KOBAR_ArxService& service)
{
    const AcDbObjectId meshId = pickEntityOfClass(service, kPickMeshPrompt, QZTRMatte::desc(),
                                                  service.getCommandText(kMeshTextGroup, kNotAMeshNote));
    if (meshId.isNull())
        return;
    const std::optional<std::optional<AcGePoint3d>> leader = askLeaderPoint(service);
    if (!leader)
        return;
    QZTRMatteMark* mark = newMeshMark(service, meshId, *leader);
    KOBAR_MeshMarkJig jig(mark);
    jig.run(service);
    AcDbObjectId markId;
    if (!jig.accepted() || !appendToModelSpace(markId, mark, true))
        delete mark;
}

void meshMarkEditCommand(KOBAR_ArxService& service)
{
    const AcDbObjectId markId = markerToEdit(service);
    if (markId.isNull())
        return;
    // Every action of the dialog is in the drawing already: anything but OK takes the command back.
    if (!editMeshMark(service, markId))
        undoLastCommand();
}
