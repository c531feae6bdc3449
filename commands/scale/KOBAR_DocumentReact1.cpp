#include "KOBAR_DocumentReact1.h"

#include "ActiveDrawSpace.h"
#include "KOBAR_EditorReact2.h"
#include "ScaleModuleState.h"
#include "StatusBarPanes.h"

#include "KOBAR_ArxService.h"

#include "ap/AcApDocument.h"
#include "db/AcDb.h"
#include "rx/AcRxClass.h"

namespace {

constexpr int kReactorProxyFlags = 1;

} // namespace

ACRX_DXF_DEFINE_MEMBERS(KOBAR_DocumentReact1, AcApDocManagerReactor, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                        kReactorProxyFlags, , nullptr)

KOBAR_DocumentReact1::KOBAR_DocumentReact1(bool autoAttach, KOBAR_EditorReact2* commands) : commands_(commands)
{
    if (autoAttach)
        link_.attach();
}

void KOBAR_DocumentReact1::documentActivated(AcApDocument* doc)
{
    KOBAR_ArxService* service = scaleModuleService().found();
    if (doc == nullptr || service == nullptr)
        return;
    buildStatusBarPanes();
    // A drawing comes without the UCS it was saved in: the end of its activation is saved with its
    // coming, not counted as a change by whatever saves the settings next.
    if (checkActiveDrawSpace(*service))
        service->saveDwgData();
    updateScalePane();
    updateDrawSpacePane();
}

void KOBAR_DocumentReact1::documentToBeDestroyed(AcApDocument* doc)
{
    if (doc != nullptr && commands_ != nullptr)
        commands_->forgetDrawing(doc->database());
}
