// A module standing for the command modules in the object module's end-to-end tests: it links the
// object module and builds its objects through the classes' own interface, for the objects whose
// creation commands live in modules of their own.
#include "AnnotationTestCommands.h"
#include "BarShapeTestCommands.h"
#include "ContextMenuTestCommands.h"
#include "DistributionTestCommands.h"
#include "DrawSpaceTestCommands.h"
#include "LabelTestCommands.h"
#include "MarkerLinkTestCommands.h"
#include "MarkerTestCommands.h"
#include "MeshTestCommands.h"
#include "PlacedBarTestCommands.h"
#include "PositionLinkTestCommands.h"
#include "PositionNumberTestCommands.h"
#include "ScheduleTestCommands.h"
#include "SegmentLabelTestCommands.h"
#include "SheetTestCommands.h"
#include "SpecialShapeTestCommands.h"

#include "ed/AcEdCommandStack.h"
#include "rx/AcRxDynamicLinker.h"

namespace {

constexpr const ACHAR* kGroup = L"KOBAR_ObjectsTest";

} // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId)
{
    if (msg == AcRx::kInitAppMsg) {
        acrxDynamicLinker->unlockApplication(appId);
        addSheetTestCommands(kGroup);
        addDrawSpaceTestCommands(kGroup);
        addBarShapeTestCommands(kGroup);
        addSegmentLabelTestCommands(kGroup);
        addPlacedBarTestCommands(kGroup);
        addPositionLinkTestCommands(kGroup);
        addPositionNumberTestCommands(kGroup);
        addSpecialShapeTestCommands(kGroup);
        addContextMenuTestCommands(kGroup);
        addScheduleTestCommands(kGroup);
        addMeshTestCommands(kGroup);
        addDistributionTestCommands(kGroup);
        addLabelTestCommands(kGroup);
        addMarkerTestCommands(kGroup);
        addMarkerLinkTestCommands(kGroup);
        addAnnotationTestCommands(kGroup);
    } else if (msg == AcRx::kUnloadAppMsg) {
        removePositionLinkTestCommands();
        removeContextMenuTestCommands();
        acedRegCmds->removeGroup(kGroup);
    }
    return AcRx::kRetOK;
}
