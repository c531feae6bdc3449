#pragma once
#include "db/AcDbObjectId.h"
#include "ge/BoxTree.h"

#include <functional>
#include <unordered_map>
#include <vector>

class AcDbStub;

// Where the entities of each block lie, as a tree of their extents per block, so that a click or a
// window finds the few entities near it without drawing all the others. A block's tree is made when
// the host opens the drawing, or at the block's first search. From then on every change of an object (appended, modified, erased, unerased,
// undone) marks it, and the next search measures the marked entities again: a search costs what
// it finds and what changed since the last one, not the size of the drawing.
class ExtentsIndex {
public:
    using Box = BoxTree::Box;
    enum class Measured {
        kBox,
        // The entity shows nothing: it is never found.
        kNothing,
        // The entity cannot be opened now (held open for write): it is measured at a later search.
        kUnavailable,
    };
    // What the entity covers, as the searching code sees it.
    using Measure = std::function<Measured(AcDbObjectId entityId, Box& box)>;

    // The object was appended, changed, erased or unerased.
    void changed(AcDbStub* stub);
    // Measures the entities of the block now, unless its tree is made already.
    void prepare(AcDbObjectId blockId, const Measure& measure);
    // Calls visit(entityId) for each entity of the block (not erased) whose extents meet the area,
    // in no particular order.
    void forEachMeeting(AcDbObjectId blockId, const Box& area, const Measure& measure,
                        const std::function<void(AcDbObjectId)>& visit);

private:
    void measureChanged(const Measure& measure);
    // Puts the entity into its block's tree at its measured place, or takes it out; false when it
    // cannot be measured now.
    bool place(AcDbStub* stub, const Measure& measure);
    void takeOut(AcDbStub* stub);

    std::unordered_map<AcDbStub*, BoxTree> trees_;
    std::vector<AcDbStub*> changed_;
};
