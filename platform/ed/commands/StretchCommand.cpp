/*
 * Stretches a selection in two stages. While the user selects, the entities and the windows typed
 * as answers are collected side by side; once the displacement is known, planStretch() adds at
 * most one edit for each entity, and all the edits run together. Each entity is tested against all
 * the windows, not just the one that selected it, so an entity picked in another way is changed
 * only if some window covers it or one of its stretch points.
 */
#include "db/AcDbObjectPointer.h"
#include "ed/EntityOutline.h"
#include "ed/InputParsing.h"
#include "ed/SystemVariables.h"
#include "ed/Transcript.h"
#include "ed/acedUcs.h"
#include "ed/commands/CommandInput.h"
#include "ed/commands/CommandSelection.h"
#include "ed/commands/DraggedEdits.h"
#include "ed/commands/EditingCommands.h"
#include "ge/FiniteGeometry.h"
#include "win/TextCase.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <vector>

namespace {

// A window of the selection, in world x and y: what lies wholly inside moves, stretch points
// inside move with it.
struct StretchWindow {
    AcGePoint2d low;
    AcGePoint2d high;

    // Points on the border count as inside, and z is ignored.
    bool contains(const AcGePoint3d& point) const
    {
        return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
    }
};

// The window of a "crossing" or "window" answer (see SelectionAnswer).
std::optional<StretchWindow> windowOf(const std::wstring& answer)
{
    const std::vector<std::wstring> words = splitWords(answer);
    // Other kinds of answer give no window, though the entities they select are still collected by
    // stretch().
    if (words.size() != 3 || (compareNoCase(words[0], L"crossing") != 0 && compareNoCase(words[0], L"window") != 0))
        return std::nullopt;
    const AcGePoint3d lastPoint = SystemVariables::instance().pointValue(L"LASTPOINT");
    const std::optional<AcGePoint3d> first = parsePoint(words[1], lastPoint);
    const std::optional<AcGePoint3d> second = parsePoint(words[2], lastPoint);
    if (!first || !second)
        return std::nullopt;
    // The corners are typed in user coordinates, while entities are tested in world ones. They may
    // come in any order: with both systems equal, "crossing 6,4 2,1" gives low (2,1) and high
    // (6,4).
    const AcGePoint3d a = ucsToWorld(*first);
    const AcGePoint3d b = ucsToWorld(*second);
    return StretchWindow{AcGePoint2d(std::min(a.x, b.x), std::min(a.y, b.y)),
                         AcGePoint2d(std::max(a.x, b.x), std::max(a.y, b.y))};
}

// An entity wholly inside a window moves; one that crosses has the stretch points inside moved.
void planStretch(const AcDbObjectId& id, const std::vector<StretchWindow>& windows, const AcGeVector3d& offset,
                 DraggedEdits& edits)
{
    AcDbEntityPointer entity(id, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk)
        return;
    const EntityOutline outline = EntityOutline::of(entity.object());
    // A single window must hold the whole outline; two windows that cover half each do not count.
    // An entity with an empty outline is never inside and goes on to the stretch points.
    const bool inside = std::any_of(windows.begin(), windows.end(), [&](const StretchWindow& window) {
        return !outline.empty() && outline.isInside(window.low, window.high);
    });
    if (inside) {
        edits.add(id, DraggedEdits::transformBy(AcGeMatrix3d::translation(offset)));
        return;
    }
    // An entity that cannot give stretch points is passed over without a message.
    AcGePoint3dArray points;
    if (entity->getStretchPoints(points) != Acad::eOk)
        return;
    // Indices refer to the order getStretchPoints() returned. With points (0,0) and (10,0) and a
    // window from (8,-1) to (12,1), only index 1 is listed. A point that lies in two windows is
    // listed once, so it moves once.
    AcDbIntArray indices;
    for (int i = 0; i < points.length(); ++i)
        if (std::any_of(windows.begin(), windows.end(), [&](const StretchWindow& w) { return w.contains(points[i]); }))
            indices.append(i);
    if (indices.isEmpty())
        return;
    // Points carried past the largest number leave the entity no finite geometry: it refuses.
    const bool staysFinite =
        std::all_of(indices.begin(), indices.end(), [&](int i) { return isFinite(points[i] + offset); });
    // The edit runs after this function has returned, so it captures its data by value and works
    // on the entity passed to it, not on the one opened above.
    edits.add(id, [indices, offset, staysFinite](AcDbEntity& e) {
        return staysFinite ? e.moveStretchPointsAt(indices, offset) : Acad::eInvalidInput;
    });
}

} // namespace

void EditingCommands::stretch()
{
    AcDbObjectIdArray ids;
    std::unordered_set<AcDbObjectId> members;
    std::vector<StretchWindow> windows;
    Transcript::instance().line(L"Select objects to stretch by crossing-window or crossing-polygon...");
    const int status = CommandSelection::askUntilEnter(L"\nSelect objects: ",
                                                       [&](const std::wstring& answer, const AcDbObjectIdArray& taken) {
                                                           if (std::optional<StretchWindow> window = windowOf(answer))
                                                               windows.push_back(*window);
                                                           // The set drops entities selected twice, which would
                                                           // otherwise be planned and moved twice; the array
                                                           // keeps the order of selection.
                                                           for (const AcDbObjectId& id : taken)
                                                               if (members.insert(id).second)
                                                                   ids.append(id);
                                                       });
    if (status != RTNORM || ids.isEmpty())
        return;
    CommandSelection::publish(ids);
    AcGeVector3d offset;
    if (!CommandInput::answered(CommandInput::getDisplacement(offset)))
        return;
    DraggedEdits stretching;
    for (const AcDbObjectId& id : ids)
        planStretch(id, windows, offset, stretching);
    stretching.run(L"stretched");
}
