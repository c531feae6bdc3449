#pragma once
// The cutting plan of the mesh lists: every single sheet of the drawing's meshes, in list order,
// is cut from a new stock sheet or from a remnant that an earlier sheet of the same mesh type left,
// and leaves remnants of its own for later sheets. Sizes are whole centimetres; a remnant is never
// turned and never serves another type.
#include "mfc/CString.h"

#include <memory>
#include <span>
#include <vector>

// One position of the mesh lists: its number, its total of pieces and the sizes of its sheets.
struct MeshPosition {
    int number = 0;
    int pieces = 0;
    // Group and type without a leading "0": the key of its mesh type (Q188A, AQ60).
    CString typeName;
    // kg/m².
    double weight = 0.0;
    // Of one sheet, cm.
    int length = 0;
    int width = 0;
    // Of the stock sheet it is cut from, cm.
    int stockLength = 0;
    int stockWidth = 0;
};

struct MeshRemnant {
    // A length remnant is the strip across the full width beyond the cut length ("L"); a width
    // remnant the strip beside the piece along its cut length ("B").
    enum class Kind { Length, Width };
    Kind kind = Kind::Length;
    // The sheet whose cut left it.
    int sourceSheet = 0;
    // The sheet cut from it; 0 while it is free.
    int userSheet = 0;
    int length = 0;
    int width = 0;
};

// A stock sheet to order, or a rest mesh left over, with how many of that size.
struct SheetCount {
    int length = 0;
    int width = 0;
    int count = 0;

    bool operator==(const SheetCount&) const = default;
};

// Where one sheet came from and how it was cut.
struct SheetCut {
    // Null for a new stock sheet.
    const MeshRemnant* remnant = nullptr;
    // The source's size.
    int sourceLength = 0;
    int sourceWidth = 0;
    // The piece's size.
    int length = 0;
    int width = 0;
};

class MeshTypeEntry {
public:
    MeshTypeEntry(const CString& name, double weight) : name_(name), weight_(weight) {}

    const CString& name() const { return name_; }
    double weight() const { return weight_; }

    // Cuts sheet number `sheet` of length x width from the best-fitting free remnant, or from a new
    // stock sheet of the stock size; what is left beyond its length and beside it becomes remnants.
    SheetCut cutSheet(int sheet, int length, int width, int stockLength, int stockWidth);
    // Of the free remnants at least that long and wide, the narrowest; the newest of equal widths.
    const MeshRemnant* findRemnant(int length, int width) const;
    // The remnant of that kind that the cut of the sheet left; null when it left none.
    const MeshRemnant* remnantOf(int sourceSheet, MeshRemnant::Kind kind) const;
    // The stock sheets to order: longest first, then widest.
    std::vector<SheetCount> stockSheets() const;
    // The free remnants, equal sizes merged: largest area first, then longest and widest.
    std::vector<SheetCount> restMeshes() const;

private:
    MeshRemnant* bestFreeRemnant(int length, int width) const;

    CString name_;
    double weight_;
    // In the order they were left; a remnant's place never changes, so pointers to it stay.
    std::vector<std::unique_ptr<MeshRemnant>> remnants_;
    std::vector<SheetCount> stock_;
};

// The mesh types of one export, in the order the plan met them.
class MeshTypeList {
public:
    MeshTypeEntry* findType(const CString& name) const;
    MeshTypeEntry& addType(const CString& name, double weight);
    // Null beyond the count.
    MeshTypeEntry* typeAt(int index) const;
    int count() const { return static_cast<int>(types_.size()); }

private:
    std::vector<std::unique_ptr<MeshTypeEntry>> types_;
};

struct PlannedSheet {
    // Running from 1 over the whole export: printed "M" + number.
    int sheet = 0;
    // Index into the positions.
    size_t position = 0;
    const MeshTypeEntry* type = nullptr;
    SheetCut cut;
};

struct MeshCuttingPlan {
    MeshTypeList types;
    // Every piece of every position, in list order.
    std::vector<PlannedSheet> sheets;
};

// The plan of the positions in list order: each piece cut after the other.
MeshCuttingPlan planMeshCutting(std::span<const MeshPosition> positions);
