#include "CreateSessionTest.h"

void CreateSessionTest::SetUp()
{
    install({KOBAR_DATA_MODULE, KOBAR_OBJECTS_MODULE, KOBAR_CREATE_MODULE});
}

ShapeRecord::ShapeRecord(const FiledObject& object)
{
    size_t trailing = 0;
    while (object.fromEnd(trailing).rfind("HardPointerId", 0) == 0)
        ++trailing;
    for (size_t i = trailing - 1; i-- > 0;)
        segmentLabels.push_back(pointedHandle(object.fromEnd(i)));
    // From the real outline backwards, as the record files them.
    const char* names[] = {"realPolyId", "laufMeter",   "count",        "posType",     "deltaType",
                           "deltaListe", "bezHeraus",   "secondMode",   "firstMode",   "secondLength",
                           "firstLength", "secondDir",  "firstDir",     "secondHook",  "firstHook",
                           "grid",       "diameter",    "multi",        "number"};
    size_t index = trailing - 1;
    for (const char* name : names)
        fields.emplace_back(name, object.fromEnd(index++));
}

std::string ShapeRecord::field(const char* name) const
{
    for (const auto& [fieldName, value] : fields)
        if (fieldName == name)
            return value.substr(value.find(' ') + 1);
    return "";
}
