#pragma once
// A host session whose tests read back the drawing: its objects by class with their filed values,
// what changed since an earlier dump, and the drawing saved and opened again.
#include "ModuleSessionTest.h"

#include <string>
#include <utility>
#include <vector>

// One object of the drawing as the drawing file holds it.
struct FiledObject {
    std::string handle;
    std::string className;
    // The owner's handle, "null" for none.
    std::string owner;
    // Its filed values in order, one typed value each ("Int16 2", "Point3d 0 0 0").
    std::vector<std::string> values;

    // The value counted from the end of the record (0: the last); the class's own fields come last.
    std::string fromEnd(size_t index) const { return index < values.size() ? values[values.size() - 1 - index] : ""; }
};

// The fields of a bar shape's record, found from its end: its segment label ids and its real
// outline are the trailing hard pointers.
struct ShapeRecord {
    explicit ShapeRecord(const FiledObject& object);
    std::string field(const char* name) const;

    std::vector<std::string> segmentLabels;
    std::vector<std::pair<std::string, std::string>> fields;
};

// The handle a pointer value names: "HardPointerId 2A" gives "2A".
std::string pointedHandle(const std::string& value);

class DrawingSessionTest : public ModuleSessionTest {
protected:
    // Every object of the current drawing, as its dump shows it.
    std::string dump() const;
    // The lines of the current dump that differ from the earlier one; empty when none do.
    std::string changedSince(const std::string& before) const;
    std::vector<FiledObject> objects(const std::string& className) const;
    // Saves, closes and opens the drawing again, so that what follows reads it from the file.
    bool saveAndReopen(const char* name);
    // The handles (" 2A 2B") of the current space's entities whose proxy graphics, as the drawing
    // keeps them for its next save, differ from what they draw now; empty when none do.
    static std::string staleKeptGraphics();
    // The drawing as the host draws it, an SVG picture.
    std::string picture(const char* name);
    // The centres of the dots of that radius (as the picture writes it) in that picture, y upwards.
    std::vector<std::pair<double, double>> dots(const char* name, const std::string& radius);
};
