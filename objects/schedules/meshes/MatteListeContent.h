#pragma once
// What the mesh list shows, read from the meshes in container order: one row per position number
// (the pieces of its sheets added up), the rows grouped by type with the group's sums, and the
// grand total. Areas and weights are kept unrounded; only their texts are rounded.
#include "db/AcDbObjectId.h"
#include "mfc/CString.h"

#include <vector>

struct MatteListeRow {
    int number = 0;
    int pieces = 0;
    CString typeText;
    // mm, rounded to 10.
    int length = 0;
    int width = 0;
    // m² and kg.
    double area = 0.0;
    double weight = 0.0;
    bool operator==(const MatteListeRow& other) const = default;
};

struct MatteListeGroup {
    CString typeText;
    // kg/m² of the group's first mesh.
    double weightPerArea = 0.0;
    std::vector<MatteListeRow> rows;
    double area = 0.0;
    double weight = 0.0;
    bool operator==(const MatteListeGroup& other) const = default;
};

struct MatteListeContent {
    std::vector<MatteListeGroup> groups;
    double totalWeight = 0.0;

    int rowCount() const;
    // The table's height in drawing units: the title alone without rows.
    double height() const;
    bool operator==(const MatteListeContent& other) const = default;
};

// Meshes that cannot be opened are left out.
MatteListeContent collectMatteListe(const AcDbObjectIdArray& meshes);
