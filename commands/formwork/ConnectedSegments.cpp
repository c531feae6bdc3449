#include "ConnectedSegments.h"

#include "db/AcDbCurve.h"
#include "db/AcDbObjectPointer.h"
#include "ge/BoxTree.h"

#include <numeric>

namespace {

struct SegmentEnds {
    AcDbObjectId id;
    AcGePoint3d ends[2];
};

// Each segment's group as the representative of a set, merged as ends are found to meet.
class Groups {
public:
    explicit Groups(size_t count) : parent_(count) { std::iota(parent_.begin(), parent_.end(), size_t{0}); }

    size_t find(size_t segment)
    {
        while (parent_[segment] != segment) {
            parent_[segment] = parent_[parent_[segment]];
            segment = parent_[segment];
        }
        return segment;
    }
    void merge(size_t a, size_t b)
    {
        a = find(a);
        b = find(b);
        // The earlier segment represents the group, so that groups keep the order of their first.
        if (a != b)
            parent_[std::max(a, b)] = std::min(a, b);
    }

private:
    std::vector<size_t> parent_;
};

} // namespace

std::vector<AcDbObjectIdArray> connectedSegments(const AcDbObjectIdArray& segments, double tolerance)
{
    std::vector<SegmentEnds> opened;
    opened.reserve(static_cast<size_t>(segments.length()));
    for (const AcDbObjectId& id : segments) {
        AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
        SegmentEnds ends{id, {}};
        if (curve.openStatus() == Acad::eOk && curve->getStartPoint(ends.ends[0]) == Acad::eOk &&
            curve->getEndPoint(ends.ends[1]) == Acad::eOk)
            opened.push_back(ends);
    }

    // Every end in a tree of boxes as wide as the tolerance: an end finds the ends near it there.
    BoxTree tree;
    tree.reserve(2 * opened.size());
    for (size_t i = 0; i < opened.size(); ++i)
        for (size_t end = 0; end < 2; ++end)
            tree.insert(BoxTree::Box::around(opened[i].ends[end].x, opened[i].ends[end].y, tolerance), 2 * i + end);
    Groups groups(opened.size());
    for (size_t i = 0; i < opened.size(); ++i)
        for (const AcGePoint3d& end : opened[i].ends)
            tree.forEachMeeting(BoxTree::Box::around(end.x, end.y, 0.0), [&](std::uintptr_t found) {
                const SegmentEnds& other = opened[found / 2];
                if (end.distanceTo(other.ends[found % 2]) <= tolerance)
                    groups.merge(i, found / 2);
            });

    std::vector<AcDbObjectIdArray> parted;
    std::vector<size_t> groupOf(opened.size());
    for (size_t i = 0; i < opened.size(); ++i) {
        const size_t first = groups.find(i);
        if (first == i) {
            groupOf[i] = parted.size();
            parted.emplace_back();
        } else {
            groupOf[i] = groupOf[first];
        }
        parted[groupOf[i]].append(opened[i].id);
    }
    return parted;
}
