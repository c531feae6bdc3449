#pragma once
// What the objects changed since the extents index last looked mean for the entities it measured:
// an entity draws more than itself. A block reference draws its block's entities, through the
// references nested in them too, and its attributes; a dimension draws its own block; a polyline
// of vertices draws its vertices. So a change of an owned entity measures its owner again, and a
// change of a block's entities or of the block itself every entity that draws that block.
#include "db/AcDbObjectId.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

class AcDbStub;

class DrawnDependencies {
public:
    explicit DrawnDependencies(const std::vector<AcDbStub*>& changed);

    // The changed objects and the entities that own changed entities.
    const std::vector<AcDbStub*>& changedEntities() const { return changedEntities_; }
    bool anyBlockChanged() const { return !changedBlocks_.empty(); }
    // Whether the entity draws a block that changed.
    bool drawsChangedBlock(AcDbStub* entity);

private:
    bool blockChanged(AcDbObjectId blockId);

    std::vector<AcDbStub*> changedEntities_;
    std::unordered_set<AcDbStub*> changedBlocks_;
    // Per block asked: whether it or a block its entities draw changed.
    std::unordered_map<AcDbStub*, bool> blocksAsked_;
};
