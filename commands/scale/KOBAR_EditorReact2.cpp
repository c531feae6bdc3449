#include "KOBAR_EditorReact2.h"

#include "ActiveDrawSpace.h"
#include "ScaleModuleState.h"
#include "StatusBarPanes.h"

#include "CommandNames.h"
#include "ModelSpace.h"

#include "KOBAR_ArxService.h"

#include "db/AcDb.h"
#include "db/AcDbHostApplicationServices.h"
#include "rx/AcRxClass.h"

namespace {

constexpr int kReactorProxyFlags = 1;

// A command that closed the last drawing ends with none to check.
bool hasDrawing()
{
    return acdbHostApplicationServices()->workingDatabase() != nullptr;
}

} // namespace

ACRX_DXF_DEFINE_MEMBERS(KOBAR_EditorReact2, AcEditorReactor, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                        kReactorProxyFlags, , nullptr)

KOBAR_EditorReact2::KOBAR_EditorReact2(bool autoAttach)
{
    if (autoAttach)
        link_.attach();
}

void KOBAR_EditorReact2::commandWillStart(const ACHAR*)
{
    if (KOBAR_ArxService* service = scaleModuleService().found())
        spaceAtStart_ = service->activeDrawSpaceId();
}

void KOBAR_EditorReact2::commandEnded(const ACHAR* cmdStr)
{
    KOBAR_ArxService* service = scaleModuleService().found();
    // A zoom changes nothing the space depends on; the remembered space waits for the next command.
    if (service == nullptr || !hasDrawing() || !isModelSpaceActive() || isOneOfCommands(cmdStr, {L"ZOOM"}))
        return;
    if (spaceAtStart_ != service->activeDrawSpaceId())
        refreshEntityGraphics(spaceAtStart_);
    spaceAtStart_ = AcDbObjectId::kNull;
    // The drawing-space dialog carries a changed scale of the active space over into the drawing.
    if (isOneOfCommands(cmdStr, {L"DRAWSPACE"}))
        takeActiveDrawSpaceSettings(*service);
    else
        checkActiveDrawSpace(*service);
    updateScalePane();
    updateDrawSpacePane();
}

void KOBAR_EditorReact2::forgetDrawing(const AcDbDatabase* drawing)
{
    if (!spaceAtStart_.isNull() && spaceAtStart_.database() == drawing)
        spaceAtStart_ = AcDbObjectId::kNull;
}

void KOBAR_EditorReact2::commandCancelled(const ACHAR*)
{
    commandStopped();
}

void KOBAR_EditorReact2::commandFailed(const ACHAR*)
{
    commandStopped();
}

void KOBAR_EditorReact2::commandStopped()
{
    KOBAR_ArxService* service = scaleModuleService().found();
    if (service == nullptr || !hasDrawing() || !isModelSpaceActive())
        return;
    checkActiveDrawSpace(*service);
    updateScalePane();
    updateDrawSpacePane();
}
