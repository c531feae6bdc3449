#pragma once
// The filed fields of an edge, arc section or free grid distribution by name, as its dump shows
// them: the multi-bar fields counted from the start of the record, the kind's own from its end.
#include "DrawingSessionTest.h"

#include <string>
#include <vector>

class BarRowRecord {
public:
    explicit BarRowRecord(const FiledObject& object);

    // The value without its type ("UInt16 150" gives "150"); empty for a name the kind has not.
    std::string field(const std::string& name) const;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};
