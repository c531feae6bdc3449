/*
 * Carries out the regeneration that a layer command postponed. The start of a command clears the
 * pending flag kept in LayerRegeneration, a layer command typed inside it may set the flag, and
 * the end of the outer command reads it.
 */
#include "KOBAR_EditorReact3.h"

#include "LayerRegeneration.h"

#include "ShortSysVar.h"

#include "db/AcDb.h"
#include "ed/acedDisplay.h"
#include "ed/acutPrint.h"
#include "rx/AcRxClass.h"

namespace {

constexpr int kReactorProxyFlags = 1;

} // namespace

ACRX_DXF_DEFINE_MEMBERS(KOBAR_EditorReact3, AcEditorReactor, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                        kReactorProxyFlags, , nullptr)

KOBAR_EditorReact3::KOBAR_EditorReact3(bool autoAttach)
{
    if (autoAttach)
        link_.attach();
}

void KOBAR_EditorReact3::commandWillStart(const ACHAR*)
{
    // A transparent command starting inside another raises CMDACTIVE above 1, so it cannot wipe
    // out a regeneration that already waits.
    if (shortSysVar(L"CMDACTIVE") == kOneCommandActive)
        setRegenPending(false);
}

void KOBAR_EditorReact3::commandEnded(const ACHAR*)
{
    if (shortSysVar(L"CMDACTIVE") != kOneCommandActive || !regenPending())
        return;
    // TILEMODE 0 means a layout is current, where this regeneration does not reach model space;
    // hence the hint to the user.
    const bool inLayout = shortSysVar(L"TILEMODE", 1) == 0;
    ads_regen();
    if (inLayout)
        acutPrintf(L"\nModellbereich wurde nicht regeneriert, REGENALL erforderlich");
}
