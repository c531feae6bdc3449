#pragma once
#include "db/AcDbExtents.h"
#include "db/AcDbObjectId.h"
#include "ge/BoxTree.h"

#include <functional>
#include <unordered_map>
#include <vector>

class AcDbStub;

// Where the entities of each block lie, kept two ways: a tree of the boxes of their outlines per
// block, so that a click or a window finds the few entities near it without drawing all the
// others; and each entity's drawn extents (getGeomExtents), so that ZOOM Extents adds up boxes
// instead of drawing the drawing again. A block's tree is made when the host opens the drawing, or
// at the block's first search, and its extents with it, in the same drawing of each entity (those
// of a block never searched the first time they are asked for). From then on every change
// of an object (appended, modified, erased, unerased, undone) marks it, and the next search, or the
// next asking for the extents, measures the marked entities again, with the entities that draw
// them (DrawnDependencies): it costs what it finds and what changed since the last one, not the
// size of the drawing. An entity names its place in a block's tree or list only once the tree or
// list holds it, so that a shortage of memory on the way leaves each as it was or whole.
class ExtentsIndex {
public:
    ExtentsIndex();

    using Box = BoxTree::Box;
    enum class Measured {
        kBox,
        // The entity shows nothing: it is never found.
        kNothing,
        // The entity cannot be opened now (held open for write): it is measured at a later search.
        kUnavailable,
    };
    // What the entity covers, as the searching code sees it; with `drawn`, also its drawn extents
    // (getGeomExtents), found in the same drawing of it, or left empty where it has none.
    using Measure = std::function<Measured(AcDbObjectId entityId, Box& box, AcDbExtents* drawn)>;

    // The object was appended, changed, erased or unerased.
    void changed(AcDbStub* stub);
    // Measures the entities of the block now, unless its tree is made already.
    void prepare(AcDbObjectId blockId, const Measure& measure);
    // Calls visit(entityId) for each entity of the block (not erased) whose extents meet the area,
    // in no particular order.
    void forEachMeeting(AcDbObjectId blockId, const Box& area, const Measure& measure,
                        const std::function<void(AcDbObjectId)>& visit);
    // Calls visit(extents) with the drawn extents of each entity of the block (not erased) that has
    // them, in no particular order. An entity held open for write is left out, and measured the
    // next time.
    void forEachDrawnExtents(AcDbObjectId blockId, const std::function<void(const AcDbExtents&)>& visit);

private:
    // The objects changed since one way of keeping the extents last measured them, each once.
    struct Marks {
        bool AcDbStub::*isMarked;
        std::vector<AcDbStub*> stubs;

        void mark(AcDbStub* stub);
        // Room for that many more marks, so that marking them takes no memory.
        void reserveMore(std::size_t count);
        // Measures again, with place(stub) (false: not now), the marked objects and the kept
        // entities that draw them (forEachKept(each) hands each kept entity to each), and clears
        // their marks; one that cannot be measured now stays marked.
        template <class ForEachKept, class Place> void measureAgain(ForEachKept forEachKept, Place place);
    };
    struct DrawnEntry {
        AcDbStub* entity;
        AcDbExtents extents;
    };

    void measureChanged(const Measure& measure);
    // Measures every entity of the block: for its tree with measure (none: no tree), and for its
    // list of drawn extents where withDrawn says, in the same drawing where measure makes both.
    // The tree and the list are taken in whole once all is measured.
    void measureBlock(AcDbStub* block, const Measure* measure, bool withDrawn);
    // Puts the entity into its block's tree at its measured place, or takes it out; false when it
    // cannot be measured now.
    bool place(AcDbStub* stub, const Measure& measure);
    void takeOut(AcDbStub* stub);

    // Keeps the entity's drawn extents in its block's list, or takes them out; false when it cannot
    // be measured now.
    bool placeDrawn(AcDbStub* stub);
    void takeOutDrawn(AcDbStub* stub);

    std::unordered_map<AcDbStub*, BoxTree> trees_;
    Marks changed_;
    std::unordered_map<AcDbStub*, std::vector<DrawnEntry>> drawn_;
    Marks drawnChanged_;
};
