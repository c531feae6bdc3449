#pragma once
// The cutters of SEPERATE in the order they are tried, found by their boxes seen from above: a
// curve is tried only with the cutters whose boxes meet its own, as no other can cross it.
#include "db/AcDbObjectId.h"
#include "ge/BoxTree.h"

#include <unordered_map>
#include <vector>

class CuttingCurves {
public:
    explicit CuttingCurves(const AcDbObjectIdArray& cutters);

    // The cutters whose boxes meet the curve's, in order; none when the curve covers nothing.
    std::vector<AcDbObjectId> near(AcDbObjectId curveId) const;
    // A cutter that was split cuts by its pieces from now on, after the others.
    void replace(AcDbObjectId cutterId, const AcDbObjectIdArray& pieces);

private:
    void add(AcDbObjectId cutterId);

    // In the order they became cutters.
    std::vector<AcDbObjectId> order_;
    // The box of each cutter in boxes_, kNoLeaf for one that covers nothing.
    std::unordered_map<AcDbObjectId, BoxTree::Leaf> leaves_;
    // Each box's value is the cutter's place in order_.
    BoxTree boxes_;
};
