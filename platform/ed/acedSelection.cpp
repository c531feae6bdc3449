#include "ed/acedSelection.h"

#include "db/AcDbEntity.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbObjectState.h"
#include "ed/AcEdInputPointManager.h"
#include "ed/CommandRunner.h"
#include "ed/EntityFinder.h"
#include "ed/InputParsing.h"
#include "ed/Prompter.h"
#include "ed/SelectionAnswer.h"
#include "ed/SelectionFilter.h"
#include "ed/SelectionSets.h"
#include "ed/SystemVariables.h"
#include "ed/Transcript.h"
#include "ed/acedUcs.h"
#include "win/TextCase.h"

#include <algorithm>
#include <unordered_set>

namespace {

using Verdict = Prompter::Verdict;

constexpr int kErrnoNothingHit = 7;
constexpr int kErrnoEmptyAnswer = 52;

void setErrno(int value) { SystemVariables::instance().setValue(L"ERRNO", value); }

Acad::PromptStatus promptStatus(int status) { return static_cast<Acad::PromptStatus>(status); }

// What a selection takes: the entities the filter accepts and, with the mode ":L" (the host's
// editing commands), none on a locked layer; those are counted, so that the user is told.
struct SelectionRules {
    const SelectionFilter& filter;
    bool hasFilter;
    bool rejectLocked;
};

// Each entity once, in the order given; a type the filter refuses is refused without opening.
AcDbObjectIdArray filtered(const AcDbObjectIdArray& ids, const SelectionRules& rules, int* lockedCount = nullptr)
{
    AcDbObjectIdArray kept;
    std::unordered_set<AcDbObjectId> seen;
    for (const AcDbObjectId& id : ids) {
        if (!seen.insert(id).second || (rules.hasFilter && !rules.filter.mayAccept(id.objectClass())))
            continue;
        AcDbEntityPointer entity(id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk || (rules.hasFilter && !rules.filter.accepts(*entity.object())))
            continue;
        if (rules.rejectLocked && AcDbObjectState::isOnLockedLayer(entity.object())) {
            if (lockedCount != nullptr)
                ++*lockedCount;
            continue;
        }
        kept.append(id);
    }
    return kept;
}

// The command that takes the pick-first set uses it up: the next one asks again.
AcDbObjectIdArray takePickfirst(const SelectionRules& rules)
{
    SelectionSets& sets = SelectionSets::instance();
    int locked = 0;
    AcDbObjectIdArray taken = filtered(sets.pickfirst(), rules, &locked);
    if (locked > 0)
        Transcript::instance().line(lockedLayerNote(locked));
    sets.clearPickfirst();
    return taken;
}

AcGePoint3d worldOf(const void* ucsPoint)
{
    const double* p = static_cast<const double*>(ucsPoint);
    return ucsToWorld(AcGePoint3d(p[0], p[1], p[2]));
}

SelectionKeywordCallback& keywordCallback()
{
    static SelectionKeywordCallback callback = nullptr;
    return callback;
}

// The entities a keyword callback answered (entity names, selection sets) join the selection,
// whose members are the same ids.
void addCallbackAnswer(resbuf* answer, const SelectionRules& rules, AcDbObjectIdArray& selected,
                       std::unordered_set<AcDbObjectId>& members)
{
    AcDbObjectIdArray answered;
    for (const resbuf* item = answer; item != nullptr; item = item->rbnext) {
        AcDbObjectId id;
        if (item->restype == RTENAME && acdbGetObjectId(id, item->resval.rlname) == Acad::eOk)
            answered.append(id);
        else if (const AcDbObjectIdArray* set = item->restype == RTPICKS ? SelectionSets::instance().find(item->resval.rlname) : nullptr)
            answered.append(*set);
    }
    acutRelRb(answer);
    for (const AcDbObjectId& id : filtered(answered, rules))
        if (members.insert(id).second)
            selected.append(id);
}

// Asks "Select objects:" until an empty answer (or after one answer when single).
int askSelection(const std::wstring& prompt, bool single, const SelectionRules& rules, AcDbObjectIdArray& selected)
{
    const Prompter::Request request = Prompter::instance().takeRequest();
    std::unordered_set<AcDbObjectId> members(selected.begin(), selected.end());
    for (;;) {
        bool finished = false;
        const int status = Prompter::instance().ask(prompt, request, [&](const std::wstring& answer) {
            if (answer.empty()) {
                finished = true;
                return Verdict::accept(RTNONE);
            }
            std::optional<AcDbObjectIdArray> taken = readSelection(answer);
            if (!taken)
                return Verdict::reject(L"*Invalid selection*");
            const int before = selected.length();
            int locked = 0;
            for (const AcDbObjectId& id : filtered(*taken, rules, &locked))
                if (members.insert(id).second)
                    selected.append(id);
            const int found = taken->length();
            const int notTaken = found - (selected.length() - before) - locked;
            Transcript::instance().line(std::to_wstring(found) + L" found" +
                                        (notTaken > 0 ? L", " + std::to_wstring(notTaken) + L" not taken" : L"") +
                                        (locked > 0 ? L", " + lockedLayerNote(locked) : L""));
            finished = single && !selected.isEmpty();
            return Verdict::accept(RTNORM);
        });
        if (status == RTKWORD && keywordCallback() != nullptr) {
            addCallbackAnswer(keywordCallback()(Prompter::instance().lastInput().c_str()), rules, selected, members);
            continue;
        }
        if (status == RTCAN || status == RTKWORD)
            return status;
        if (finished)
            return RTNORM;
    }
}

// The mode without the modifiers it may carry; rejectLocked tells whether ":L" was one.
std::wstring modeOf(const ACHAR* mode, bool& rejectLocked)
{
    std::wstring text = mode ? mode : L"";
    while (!text.empty() && (text.front() == L'_' || text.front() == L'.'))
        text.erase(0, 1);
    text = upperCase(text);
    // Keywords are always offered to the callback; ":K" only asks for them.
    if (const size_t keywords = text.find(L":K"); keywords != std::wstring::npos)
        text.erase(keywords, 2);
    const size_t locked = text.find(L":L");
    rejectLocked = locked != std::wstring::npos;
    if (rejectLocked)
        text.erase(locked, 2);
    return text;
}

} // namespace

int acedEntSel(const ACHAR* prompt, ads_name entity, ads_point point)
{
    const Prompter::Request request = Prompter::instance().takeRequest();
    const std::wstring keywords = request.keywords.localText();
    const std::wstring shown = prompt ? prompt : L"\nSelect object: ";
    notifyInputContext([&](AcEdInputContextReactor& r) { r.beginEntsel(shown.c_str(), request.flags, keywords.c_str()); });
    PickAnswer picked{};
    const int status = Prompter::instance().ask(shown, request, [&](const std::wstring& answer) {
        if (answer.empty()) {
            setErrno(kErrnoEmptyAnswer);
            return Verdict::accept(RTERROR);
        }
        std::optional<PickAnswer> pick = readPick(answer);
        if (!pick)
            return Verdict::reject(L"*Invalid selection*");
        picked = *pick;
        if (picked.entity.isNull()) {
            setErrno(kErrnoNothingHit);
            return Verdict::accept(RTERROR);
        }
        return Verdict::accept(RTNORM);
    });
    if (status == RTNORM) {
        acdbGetAdsName(*reinterpret_cast<ads_name*>(entity), picked.entity);
        point[0] = picked.point.x;
        point[1] = picked.point.y;
        point[2] = picked.point.z;
    }
    const std::wstring keyword = status == RTKWORD ? Prompter::instance().lastInput() : L"";
    notifyInputContext([&](AcEdInputContextReactor& r) {
        r.endEntsel(promptStatus(status), status == RTNORM ? picked.entity : AcDbObjectId::kNull, picked.point,
                    keyword.c_str());
    });
    return status;
}

int acedSSGet(const ACHAR* mode, const void* point1, const void* point2, const resbuf* filterChain, ads_name set)
{
    const SelectionFilter filter(filterChain);
    if (!filter.problem().empty()) {
        Transcript::instance().line(L"; selection filter refused: " + filter.problem());
        return RTERROR;
    }
    bool rejectLocked = false;
    const std::wstring m = modeOf(mode, rejectLocked);
    const SelectionRules rules{filter, filterChain != nullptr, rejectLocked};
    SelectionSets& sets = SelectionSets::instance();
    AcDbObjectIdArray selected;
    int status = RTNORM;
    if (m == L"X") {
        // A filter that names types finds its entities through the drawing's index of classes.
        const auto mayAccept = [&](const AcRxClass* objectClass) { return filter.mayAccept(objectClass); };
        selected = filtered(rules.hasFilter ? EntityFinder::allOfClasses(mayAccept) : EntityFinder::all(), rules);
    } else if (m == L"A") {
        selected = filtered(EntityFinder::allInCurrentSpace(), rules);
    } else if (m == L"I") {
        selected = takePickfirst(rules);
    } else if (m == L"L") {
        const AcDbObjectId last = EntityFinder::last();
        if (!last.isNull())
            selected = filtered(AcDbObjectIdArray{last}, rules);
    } else if (m == L"P") {
        selected = filtered(EntityFinder::selectableInCurrentSpace(sets.previous()), rules);
    } else if ((m == L"W" || m == L"C") && point1 != nullptr && point2 != nullptr) {
        selected = filtered(EntityFinder::window(worldOf(point1), worldOf(point2), m == L"C"), rules);
    } else if (m.empty() || m == L":S") {
        selected = takePickfirst(rules);
        if (selected.isEmpty()) {
            notifyInputContext([&](AcEdInputContextReactor& r) { r.beginSSGet(L"Select objects: ", 0, L""); });
            status = askSelection(L"Select objects: ", m == L":S", rules, selected);
            notifyInputContext([&](AcEdInputContextReactor& r) { r.endSSGet(promptStatus(status), selected); });
        }
    } else {
        Transcript::instance().line(L"; selection mode not known here: " + std::wstring(mode ? mode : L""));
        return RTERROR;
    }
    if (status != RTNORM)
        return status;
    if (selected.isEmpty())
        return RTERROR;
    sets.setPrevious(selected);
    sets.create(selected, set);
    return RTNORM;
}

int acedSSGetFirst(resbuf** gripSet, resbuf** pickSet)
{
    if (gripSet != nullptr)
        *gripSet = nullptr;
    if (pickSet == nullptr)
        return RTNORM;
    *pickSet = nullptr;
    const AcDbObjectIdArray& pickfirst = SelectionSets::instance().pickfirst();
    if (pickfirst.isEmpty())
        return RTNORM;
    *pickSet = acutNewRb(RTPICKS);
    SelectionSets::instance().create(pickfirst, (*pickSet)->resval.rlname);
    return RTNORM;
}

int acedSSSetFirst(const ads_name pickSet, const ads_name)
{
    SelectionSets& sets = SelectionSets::instance();
    if (pickSet == nullptr) {
        sets.clearPickfirst();
        return RTNORM;
    }
    const AcDbObjectIdArray* ids = sets.find(pickSet);
    if (ids == nullptr)
        return RTERROR;
    sets.setPickfirst(*ids);
    return RTNORM;
}

int acedSSLength(const ads_name set, Adesk::Int32* length)
{
    const AcDbObjectIdArray* ids = SelectionSets::instance().find(set);
    if (ids == nullptr || length == nullptr)
        return RTERROR;
    *length = ids->length();
    return RTNORM;
}

int acedSSLength(const ads_name set, long* length)
{
    Adesk::Int32 n = 0;
    const int status = acedSSLength(set, &n);
    if (status == RTNORM && length != nullptr)
        *length = n;
    return status;
}

int acedSSName(const ads_name set, Adesk::Int32 index, ads_name entity)
{
    const AcDbObjectIdArray* ids = SelectionSets::instance().find(set);
    if (ids == nullptr || index < 0 || index >= ids->length())
        return RTERROR;
    acdbGetAdsName(*reinterpret_cast<ads_name*>(entity), (*ids)[index]);
    return RTNORM;
}

int acedSSFree(const ads_name set) { return SelectionSets::instance().release(set) ? RTNORM : RTERROR; }

int acedSSAdd(const ads_name entity, const ads_name set, ads_name result)
{
    SelectionSets& sets = SelectionSets::instance();
    AcDbObjectId id;
    if (entity != nullptr && acdbGetObjectId(id, entity) != Acad::eOk)
        return RTERROR;
    if (set == nullptr) {
        sets.create(entity ? AcDbObjectIdArray{id} : AcDbObjectIdArray{}, result);
        return RTNORM;
    }
    if (sets.find(set) == nullptr)
        return RTERROR;
    if (entity != nullptr)
        sets.add(set, id);
    if (result != nullptr && result != set) {
        result[0] = set[0];
        result[1] = set[1];
    }
    return RTNORM;
}

int acedSSDel(const ads_name entity, const ads_name set)
{
    AcDbObjectId id;
    if (entity == nullptr || acdbGetObjectId(id, entity) != Acad::eOk)
        return RTERROR;
    return SelectionSets::instance().remove(set, id) ? RTNORM : RTERROR;
}

int acedSSMemb(const ads_name entity, const ads_name set)
{
    AcDbObjectId id;
    if (entity == nullptr || acdbGetObjectId(id, entity) != Acad::eOk)
        return RTERROR;
    return SelectionSets::instance().contains(set, id) ? RTNORM : RTERROR;
}

int acedSSSetKwordCallbackPtr(SelectionKeywordCallback callback)
{
    keywordCallback() = callback;
    return RTNORM;
}

int acedSSGetKwordCallbackPtr(SelectionKeywordCallback* callback)
{
    if (callback == nullptr)
        return RTERROR;
    *callback = keywordCallback();
    return RTNORM;
}

Acad::ErrorStatus acedGetCurrentSelectionSet(AcDbObjectIdArray& ids)
{
    ids = CommandRunner::instance().currentSelection();
    return Acad::eOk;
}

bool isInCurrentSelectionSet(AcDbObjectId id) { return CommandRunner::instance().isInCurrentSelection(id); }
