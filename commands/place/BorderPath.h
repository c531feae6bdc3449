#pragma once
// The path of a new edge distribution: a construction line, arc or circle made from what the user
// picks (a line, an arc, a circle, a segment of a polyline or placed bar, or two points), or an
// edge distribution that already exists.
#include "PlacingRoutines.h"

#include <optional>

struct BorderPath {
    AcDbObjectId id;
    // Nothing: id is an existing edge distribution.
    std::optional<PathKind> kind;
};

// The null id when the user ended the pick or cancelled while trimming.
BorderPath pickBorderPath(KOBAR_ArxService& service);
