#pragma once
// What the mesh container sorts and numbers by: the mesh's name and its length and width rounded
// to whole 10 mm. A mesh that cannot be opened has an empty name and the size 0 × 0.
#include "db/AcDbObjectId.h"
#include "mfc/CString.h"

class QZTRMatte;

struct MatteKey {
    CString name;
    int length = 0;
    int width = 0;

    // name_length_width: sheets of equal full name share a number.
    CString fullName() const;
    bool operator==(const MatteKey& other) const = default;
};

// The container's order: by name, then within one name the longer sheet first, then the wider.
bool sortsBefore(const MatteKey& a, const MatteKey& b);

MatteKey matteKeyOf(const QZTRMatte& mesh);
MatteKey matteKeyOf(AcDbObjectId meshId);
