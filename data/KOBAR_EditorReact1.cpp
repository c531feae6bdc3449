#include "KOBAR_EditorReact1.h"

#include "DataModuleClasses.h"
#include "DataModuleService.h"
#include "KOBAR_ArxService.h"

#include "rx/AcRxClass.h"

#include <cwchar>

ACRX_DXF_DEFINE_MEMBERS(KOBAR_EditorReact1, AcEditorReactor, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                        kReactorProxyFlags, , nullptr)

namespace {

bool isCommand(const ACHAR* cmdStr, const wchar_t* name)
{
    return cmdStr != nullptr && std::wcscmp(cmdStr, name) == 0;
}

// The drawing's settings object may hold other values than the cache: the cache is read again, and
// what was drawn from a value that changed is drawn again.
void settingsPutBack(KOBAR_ArxService& service)
{
    service.clearDwgData();
    service.recheckDrawnSettings();
}

} // namespace

KOBAR_EditorReact1::KOBAR_EditorReact1(bool autoAttach)
{
    if (autoAttach)
        attach();
}

KOBAR_EditorReact1::~KOBAR_EditorReact1()
{
    detach();
}

void KOBAR_EditorReact1::commandWillStart(const ACHAR* cmdStr)
{
    KOBAR_ArxService* service = kobarDataService();
    if (service == nullptr || isCommand(cmdStr, L"SETVAR"))
        return;
    snapAngle_ = service->getSnapAngle();
    hasSnapAngle_ = true;
}

void KOBAR_EditorReact1::restoreSnapAngle(const ACHAR* cmdStr)
{
    KOBAR_ArxService* service = kobarDataService();
    if (service != nullptr && hasSnapAngle_ && !isCommand(cmdStr, L"SETVAR"))
        service->setSnapAngle(snapAngle_);
}

void KOBAR_EditorReact1::commandEnded(const ACHAR* cmdStr)
{
    restoreSnapAngle(cmdStr);
    KOBAR_ArxService* service = kobarDataService();
    // The history put back the drawing's settings object: its cache is read again.
    if (service != nullptr && (isCommand(cmdStr, L"U") || isCommand(cmdStr, L"UNDO") || isCommand(cmdStr, L"REDO")))
        settingsPutBack(*service);
}

void KOBAR_EditorReact1::commandCancelled(const ACHAR* cmdStr)
{
    restoreSnapAngle(cmdStr);
    KOBAR_ArxService* service = kobarDataService();
    if (service != nullptr && !isCommand(cmdStr, L"OPEN"))
        settingsPutBack(*service);
}

void KOBAR_EditorReact1::commandFailed(const ACHAR* cmdStr)
{
    restoreSnapAngle(cmdStr);
    // A command that ran out of memory was walked back, the drawing's settings object with it; read
    // again (and rechecked) at the next setting asked for.
    if (KOBAR_ArxService* service = kobarDataService())
        service->clearDwgData();
}
