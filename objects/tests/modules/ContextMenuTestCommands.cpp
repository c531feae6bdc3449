/*
 * Provides commands that do nothing but print their name, any answer they were given and the
 * handles of the objects selected beforehand. Loading registers a single command; running it adds
 * all the others to a group of their own. The printing relies on that registration, because its
 * flags let the selection reach the command. Removal drops the separate group as a whole.
 */
#include "ContextMenuTestCommands.h"

#include "CommandNames.h"
#include "HandleText.h"
#include "KOBAR_ArxService.h"

#include "ed/AcEdCommandStack.h"
#include "ed/acedInput.h"
#include "ed/acedSelection.h"
#include "ed/acutPrint.h"
#include "rx/AcRxDictionary.h"

#include <string>

namespace {

constexpr const ACHAR* kStandInGroup = L"KOBAR_ObjectsTestStandIns";

// The handles of the pick-first selection (the right-clicked objects), each after a blank.
std::wstring pickfirstHandles()
{
    // "_I" asks for the selection made before the command started. Without one the result is "
    // nothing", with the same leading blank as a handle, so the callers' "for%s" reads correctly
    // either way.
    ads_name set;
    if (acedSSGet(L"_I", nullptr, nullptr, nullptr, set) != RTNORM)
        return L" nothing";
    Adesk::Int32 length = 0;
    acedSSLength(set, &length);
    std::wstring handles;
    for (Adesk::Int32 i = 0; i < length; ++i) {
        ads_name entity;
        AcDbObjectId id;
        if (acedSSName(set, i, entity) == RTNORM && acdbGetObjectId(id, entity) == Acad::eOk)
            handles += L" " + std::wstring(idToHandleString(id).GetString());
    }
    // The selection set has to be freed by whoever obtained it, since only a limited number can be
    // open at once.
    acedSSFree(set);
    return handles;
}

void lengthOrigin()
{
    acutPrintf(L"\nLENGTHORIGIN for%s", pickfirstHandles().c_str());
}

void showBending()
{
    // With 0 as first argument of acedGetString a blank ends the answer as Enter does, so one word
    // is read. An empty answer is still printed, as "".
    ACHAR answer[256] = L"";
    if (acedGetString(0, L"\nBending radii: ", answer, 256) != RTNORM)
        return;
    acutPrintf(L"\nSHOWBENDING \"%s\" for%s", answer, pickfirstHandles().c_str());
}

// The label commands' stand-in: the angle the menu answered with.
void descrAngle()
{
    ACHAR answer[256] = L"";
    if (acedGetString(0, L"\nAngle: ", answer, 256) != RTNORM)
        return;
    acutPrintf(L"\nDESCRANGLE \"%s\" for%s", answer, pickfirstHandles().c_str());
}

// The markers' menus send their values as numbers.
void sayNumber(const wchar_t* command)
{
    // A cancelled prompt or a plain Enter prints nothing, so the line appears only when a number
    // arrived.
    int value = 0;
    if (acedGetInt(L"\nValue: ", &value) == RTNORM)
        acutPrintf(L"\n%s got %d", command, value);
}

// What a command the menus send tells when it runs, with the keyword it was given.
void printFor(const wchar_t* name)
{
    acutPrintf(L"\n%s for%s", name, pickfirstHandles().c_str());
}

void printWithKeywordFor(const wchar_t* name)
{
    ACHAR answer[256] = L"";
    if (acedGetString(0, L"\nOption: ", answer, 256) == RTNORM)
        acutPrintf(L"\n%s \"%s\" for%s", name, answer, pickfirstHandles().c_str());
}

// The local name in the application's language; the global name without the data module.
CString localName(const wchar_t* globalName)
{
    // When no service is registered under the name, the cast gives null and the global name serves
    // as the local one.
    auto* service = KOBAR_ArxService::cast(acrxServiceDictionary->at(kKobarServiceName));
    return service != nullptr ? service->getCmdTranslation(globalName) : CString(globalName);
}

void addStandIn(const wchar_t* globalName, AcRxFunctionPtr function)
{
    // ACRX_CMD_USEPICKSET keeps the earlier selection available to the command; without it
    // pickfirstHandles would have nothing to report. The local name is looked up once, at
    // registration.
    acedRegCmds->addCommand(kStandInGroup, globalName, localName(globalName), ACRX_CMD_MODAL | ACRX_CMD_USEPICKSET,
                            function);
}

void addStandIns()
{
    addStandIn(L"LENGTHORIGIN", lengthOrigin);
    addStandIn(L"SHOWBENDING", showBending);
    addStandIn(L"DESCRANGLE", descrAngle);
    // A lambda without captures converts to the plain function pointer the command stack takes,
    // which is why each one spells out its name again.
    addStandIn(L"TYPECOMB", [] { sayNumber(L"TYPECOMB"); });
    addStandIn(L"MODECOMB", [] { sayNumber(L"MODECOMB"); });
    addStandIn(L"MODESPIDER", [] { sayNumber(L"MODESPIDER"); });
    addStandIn(L"BARSINGLEOFFSET", [] { printFor(L"BARSINGLEOFFSET"); });
    addStandIn(L"BORDERCOVER", [] { printFor(L"BORDERCOVER"); });
    addStandIn(L"MIRRORVARIANT", [] { printFor(L"MIRRORVARIANT"); });
    addStandIn(L"CHANGEVARIANT", [] { printFor(L"CHANGEVARIANT"); });
    addStandIn(L"POSCUTSIDE", [] { printFor(L"POSCUTSIDE"); });
    addStandIn(L"BORDEROFFSET", [] { printWithKeywordFor(L"BORDEROFFSET"); });
    addStandIn(L"RASTERIZEOFFSET", [] { printWithKeywordFor(L"RASTERIZEOFFSET"); });
    addStandIn(L"DESCRDIRECT", [] { printWithKeywordFor(L"DESCRDIRECT"); });
    addStandIn(L"DESCRGRID", [] { printWithKeywordFor(L"DESCRGRID"); });
    addStandIn(L"DESCRMEMOPOS", [] { printWithKeywordFor(L"DESCRMEMOPOS"); });
    // These share one lambda. It could not capture the loop variable and still be a plain function
    // pointer, so it asks for the command name when it runs.
    for (const wchar_t* command : {L"HNOTTYPE", L"SHOWHPOINT", L"HNOTORIGIN", L"SHOWHKOTE", L"SETHPOINTHKOTE",
                                   L"COORDPOINTTEXT"})
        addStandIn(command, [] { printFor(getCommandNames()); });
    for (const wchar_t* command : {L"HNOTORIENT", L"HPOINTORIENT", L"COORDPOINTORIENT", L"LTEXTORIENT", L"LTEXTMODUS",
                                   L"LTEXTVERTICAL"})
        addStandIn(command, [] { printWithKeywordFor(getCommandNames()); });
}

} // namespace

void addContextMenuTestCommands(const ACHAR* group)
{
    acedRegCmds->addCommand(group, L"TESTMENUCOMMANDS", L"TESTMENUCOMMANDS", ACRX_CMD_MODAL, addStandIns);
}

void removeContextMenuTestCommands()
{
    acedRegCmds->removeGroup(kStandInGroup);
}
