/*
 * Gets entities from the user in three ways: a whole selection set, repeated answers given to a
 * handler, or a single pick. Each notes an Escape with CommandRunner itself, so callers only have
 * to stop on RTCAN. A selection made by select is published as the command's current selection;
 * the other two leave publishing to their callers.
 */
#include "ed/commands/CommandSelection.h"

#include "db/AcDbObjectPointer.h"
#include "db/AcDbObjectState.h"
#include "ed/CommandRunner.h"
#include "ed/Prompter.h"
#include "ed/SelectionAnswer.h"
#include "ed/SelectionSets.h"
#include "ed/SystemVariables.h"
#include "ed/Transcript.h"
#include "ed/acedSelection.h"
#include "ed/acedUcs.h"

namespace CommandSelection {

namespace {
constexpr int kErrnoNothingHit = 7;
}

int select(AcDbObjectIdArray& ids, Use use)
{
    // Cleared first, so that a cancelled or empty selection leaves no earlier ids behind.
    ids.setLogicalLength(0);
    ads_name set = {0, 0};
    const int status = acedSSGet(use == Use::kEdit ? L":L" : nullptr, nullptr, nullptr, nullptr, set);
    if (status == RTCAN)
        CommandRunner::instance().noteCancelled();
    if (status != RTNORM)
        return status == RTCAN ? RTCAN : RTNONE;
    SelectionSets& sets = SelectionSets::instance();
    // The ids are copied out before the set is released, since find only lends a pointer to what
    // SelectionSets holds.
    if (const AcDbObjectIdArray* selected = sets.find(set))
        ids = *selected;
    sets.release(set);
    sets.clearPickfirst();
    publish(ids);
    return ids.isEmpty() ? RTNONE : RTNORM;
}

int askUntilEnter(const ACHAR* prompt, const SelectionHandler& handle)
{
    for (bool finished = false; !finished;) {
        // Only an empty answer sets finished. A handled selection also ends this ask, with RTNORM,
        // and the loop then puts the prompt again.
        const int status = Prompter::instance().ask(prompt, Prompter::Request{}, [&](const std::wstring& answer) {
            if (answer.empty()) {
                finished = true;
                return Prompter::Verdict::accept(RTNONE);
            }
            const std::optional<AcDbObjectIdArray> taken = readSelection(answer);
            if (!taken)
                return Prompter::Verdict::reject(L"*Invalid selection*");
            AcDbObjectIdArray editable;
            for (const AcDbObjectId& id : *taken) {
                AcDbEntityPointer entity(id, AcDb::kForRead);
                // An entity that cannot be opened is kept, so that the difference counted below is
                // locked entities alone. Of 5 taken with 2 locked, the line tells of 5 found and 2
                // locked, and the handler gets 3.
                if (entity.openStatus() != Acad::eOk || !AcDbObjectState::isOnLockedLayer(entity.object()))
                    editable.append(id);
            }
            const int locked = taken->length() - editable.length();
            Transcript::instance().line(std::to_wstring(taken->length()) + L" found" +
                                        (locked == 0 ? L"" : L", " + lockedLayerNote(locked)));
            handle(answer, editable);
            return Prompter::Verdict::accept(RTNORM);
        });
        if (status == RTCAN) {
            CommandRunner::instance().noteCancelled();
            return RTCAN;
        }
    }
    return RTNORM;
}

int pickOne(const ACHAR* prompt, AcDbObjectId& id, AcGePoint3d& point)
{
    for (;;) {
        ads_name entity = {0, 0};
        ads_point picked = {0.0, 0.0, 0.0};
        const int status = acedEntSel(prompt, entity, picked);
        // A pick whose name gives no object id is not taken as an answer; it falls through and
        // ends as RTNONE.
        if (status == RTNORM && acdbGetObjectId(id, entity) == Acad::eOk) {
            point = ucsToWorld(AcGePoint3d(picked[0], picked[1], picked[2]));
            return RTNORM;
        }
        // RTERROR does not tell a missed pick from other endings, so ERRNO decides: only a miss
        // asks again.
        if (status == RTERROR && SystemVariables::instance().intValue(L"ERRNO") == kErrnoNothingHit)
            continue;
        if (status == RTCAN)
            CommandRunner::instance().noteCancelled();
        return status == RTCAN ? RTCAN : RTNONE;
    }
}

void publish(const AcDbObjectIdArray& ids)
{
    CommandRunner::instance().setCurrentSelection(ids);
}

void publishAdded(AcDbObjectId id)
{
    CommandRunner::instance().addToCurrentSelection(id);
}

} // namespace CommandSelection
