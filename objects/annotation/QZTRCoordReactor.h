#pragma once
// Takes an erased coordinate point out of every coordinate list of its group. Nothing happens
// under U, whose undo brings back the lists' own state, nor when a point comes back: a list never
// takes points in after it was made. Counts every change of a point, which the lists' name order
// follows.
#include "SharedEntityReactor.h"

#include <cstdint>
#include <optional>

class QZTRCoordReactor : public SharedEntityReactor {
public:
    ACRX_DECLARE_MEMBERS(QZTRCoordReactor);

    void erased(const AcDbObject* object, Adesk::Boolean erasing = true) override;
    void modified(const AcDbObject* object) override;
};

// How many times a coordinate point changed in this session; nothing while no reactor watches the
// points (nothing that follows their names can be kept then).
std::optional<std::uint64_t> coordPointChanges();
