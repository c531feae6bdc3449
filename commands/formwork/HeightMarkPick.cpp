/*
 * Repeats an entity pick until it leads to a height mark: a mark gives its own id, a height point
 * the id of the mark it is linked to. The result has three forms, an id, the null id or no value,
 * so a caller has to test the optional before it looks at the id.
 */
#include "HeightMarkPick.h"

#include "FormworkTexts.h"

#include "QZTRHkote.h"
#include "QZTRHpoint.h"

#include "CommandInput.h"

#include "db/AcDbObjectPointer.h"

namespace {

constexpr int kNotAMarkNote = 65;
constexpr int kPointWithoutMarkNote = 66;

} // namespace

std::optional<AcDbObjectId> pickLinkedMark(KOBAR_ArxService& service, int promptNumber, bool enterGivesNoMark)
{
    const CommandPrompt prompt = commandPrompt(service, kFormworkTextGroup, promptNumber);
    for (;;) {
        const EntityPick pick = pickEntityOrRetry(service, prompt, kNothingSelectedNote);
        if (pick.result == EntityPick::Result::Empty && enterGivesNoMark)
            return AcDbObjectId::kNull;
        // Enter also ends up here when the caller does not take a free point, and then counts as a
        // cancel.
        if (pick.result != EntityPick::Result::Picked)
            return std::nullopt;
        AcDbEntityPointer entity(pick.id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk)
            continue;
        if (QZTRHkote::cast(entity.object()) != nullptr)
            return pick.id;
        if (const QZTRHpoint* point = QZTRHpoint::cast(entity.object())) {
            if (!point->hkoteId().isNull())
                return point->hkoteId();
            printFormworkText(service, kPointWithoutMarkNote);
        } else {
            printFormworkText(service, kNotAMarkNote);
        }
    }
}
