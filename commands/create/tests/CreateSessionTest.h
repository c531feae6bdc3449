#pragma once
// A host session with the data, object and creation modules loaded, as the loader starts them.
#include "DrawingSessionTest.h"

#include <string>
#include <utility>
#include <vector>

// The fields of a bar shape's record, found from its end: its segment label ids and its real
// outline are the trailing hard pointers.
struct ShapeRecord {
    explicit ShapeRecord(const FiledObject& object);
    std::string field(const char* name) const;

    std::vector<std::string> segmentLabels;
    std::vector<std::pair<std::string, std::string>> fields;
};

class CreateSessionTest : public DrawingSessionTest {
protected:
    void SetUp() override;
    void startCreate() { start({L"KOBAR_DataDB", L"KOBAR_ObjectsDB", L"KOBAR_CreateUI"}); }
};
