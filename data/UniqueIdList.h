#pragma once
// Ids, each once, in the order they came: the service's id lists hand them out in that order.
// Membership is hashed: ERASE of everything and its U note every label of the drawing, and a search
// of the list at each note would cost the square of their number.
#include "db/AcDbObjectId.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

class UniqueIdList {
public:
    // An id listed already keeps its place.
    void append(AcDbObjectId id);
    void remove(AcDbObjectId id);
    bool contains(AcDbObjectId id) const { return places_.contains(id); }
    void clear();
    AcDbObjectIdArray ids() const;

private:
    bool isListedAt(std::size_t place) const;

    // A removed id leaves its place in order_ behind, so that no id after it moves; the places are
    // closed up once they outnumber the listed ids.
    std::vector<AcDbObjectId> order_;
    std::unordered_map<AcDbObjectId, std::size_t> places_;
};
