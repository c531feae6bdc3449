/*
 * Wraps the host's entity pick and selection calls for the commands. pickEntity does one pick and
 * turns the host's status and ERRNO into an EntityPick; pickEntityOrRetry repeats it after a miss,
 * and pickEntityOfClass also repeats it when the entity is of another class. The selection
 * functions build a filter of DXF names, let the user select, and hand the set to takeSelection,
 * which turns it into ids.
 */
#include "CommandInput.h"

#include "CommandTexts.h"

#include "GeometryHelpers.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbEntity.h"
#include "db/AcDbObjectPointer.h"
#include "db/resbuf.h"
#include "ed/acedInput.h"
#include "ed/acedSelection.h"
#include "ed/acedSysVar.h"
#include "ed/acutPrint.h"
#include "rx/AcRxClass.h"

namespace {

// The host's reason for the last failed pick; 7 when the pick hit nothing.
constexpr int kErrnoMissed = 7;
// ERRNO after Enter at a pick prompt.
constexpr int kErrnoEmpty = 52;

// Answers 0 when the variable cannot be read or is no short; pickEntity then reports neither
// Missed nor Empty.
int readErrno()
{
    resbuf value;
    value.rbnext = nullptr;
    if (acedGetVar(L"ERRNO", &value) != RTNORM)
        return 0;
    return value.restype == RTSHORT ? value.resval.rint : 0;
}

void clearErrno()
{
    resbuf value;
    value.rbnext = nullptr;
    value.restype = RTSHORT;
    value.resval.rint = 0;
    acedSetVar(L"ERRNO", &value);
}

} // namespace

EntityPick pickEntity(const CommandPrompt& prompt)
{
    EntityPick pick;
    // ERRNO keeps the value of an earlier failure, so without this an old 7 could turn Escape into
    // a miss and make pickEntityOrRetry ask again.
    clearErrno();
    // Keywords hold for the next input call only, so they are set again for each pick.
    acedInitGet(0, prompt.keywordList);
    ads_name entity;
    ads_point point;
    const int status = acedEntSel(prompt.text, entity, point);
    if (status == RTNORM && acdbGetObjectId(pick.id, entity) == Acad::eOk) {
        pick.result = EntityPick::Result::Picked;
        // The host gives the pick point in the current user coordinate system.
        pick.point = ucsToWcs(AcGePoint3d(point[0], point[1], point[2]));
    } else if (status == RTKWORD) {
        ACHAR keyword[256] = L"";
        acedGetInput(keyword, 256);
        pick.result = EntityPick::Result::Keyword;
        pick.keyword = keyword;
    } else if (status == RTERROR) {
        // Any other reason, such as Escape, leaves the result at its initial value Ended.
        const int reason = readErrno();
        if (reason == kErrnoMissed)
            pick.result = EntityPick::Result::Missed;
        else if (reason == kErrnoEmpty)
            pick.result = EntityPick::Result::Empty;
    }
    return pick;
}

EntityPick pickEntityOrRetry(KOBAR_ArxService& service, const CommandPrompt& prompt, int missedNote)
{
    for (;;) {
        EntityPick pick = pickEntity(prompt);
        if (pick.result != EntityPick::Result::Missed)
            return pick;
        printCommandText(service, prompt.group, missedNote);
    }
}

bool isDrawnGeometry(const AcDbEntity& entity)
{
    return entity.visibility() == AcDb::kVisible;
}

AcDbObjectId pickEntityOfClass(KOBAR_ArxService& service, const CommandPrompt& prompt, AcRxClass* objectClass,
                               int missedNote, int wrongClassNote)
{
    return pickEntityOfClass(service, prompt, objectClass, missedNote,
                             service.getCommandText(prompt.group, wrongClassNote));
}

AcDbObjectId pickEntityOfClass(KOBAR_ArxService& service, const CommandPrompt& prompt, AcRxClass* objectClass,
                               int missedNote, const CString& wrongClassNote)
{
    for (;;) {
        const EntityPick pick = pickEntityOrRetry(service, prompt, missedNote);
        // Enter, a keyword and Escape all end the loop with a null id; the caller cannot tell them
        // apart.
        if (pick.result != EntityPick::Result::Picked)
            return AcDbObjectId::kNull;
        AcDbEntityPointer entity(pick.id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk)
            return AcDbObjectId::kNull;
        if (entity->isKindOf(objectClass))
            return pick.id;
        acutPrintf(L"%ls", wrongClassNote.GetString());
    }
}

AcDbObjectIdArray takeSelection(Adesk::IntPtr (&set)[2])
{
    AcDbObjectIdArray ids;
    Adesk::Int32 length = 0;
    acedSSLength(set, &length);
    for (Adesk::Int32 i = 0; i < length; ++i) {
        ads_name entity;
        AcDbObjectId id;
        if (acedSSName(set, i, entity) == RTNORM && acdbGetObjectId(id, entity) == Acad::eOk)
            ids.append(id);
    }
    // The host can hold only a limited number of selection sets at once, so the set is freed as
    // soon as its ids are copied.
    acedSSFree(set);
    return ids;
}

std::optional<AcDbObjectIdArray> selectOfType(const wchar_t* dxfName)
{
    return selectOfTypes({dxfName});
}

std::optional<AcDbObjectIdArray> selectOfTypes(std::initializer_list<const wchar_t*> dxfNames)
{
    constexpr int kFilterLogic = -4;
    // For the names LINE and ARC the list becomes (-4 "<OR") (0 "LINE") (0 "ARC") (-4 "OR>"); last
    // points to its end, where the next node is linked.
    resbuf* filter = acutBuildList(kFilterLogic, L"<OR", 0);
    resbuf* last = filter;
    for (const wchar_t* dxfName : dxfNames) {
        last->rbnext = acutBuildList(RTDXF0, dxfName, 0);
        last = last->rbnext;
    }
    last->rbnext = acutBuildList(kFilterLogic, L"OR>", 0);
    ads_name set;
    // What these commands select they change: as the host's own editing commands, the selection
    // leaves out what lies on locked layers and says so.
    const int selected = acedSSGet(L":L", nullptr, nullptr, filter, set);
    // Released before the status is looked at, so that the failure path frees the filter as well.
    acutRelRb(filter);
    if (selected != RTNORM)
        return std::nullopt;
    return takeSelection(set);
}
