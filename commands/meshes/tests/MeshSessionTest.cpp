/*
 * Drives the mesh dialog by script and reads the results back from the filed records of the
 * drawing's objects. Tests start the modules, place meshes with newMesh, take handles from the
 * drawing and pass them to field, which turns a field name into a position in the record through
 * the two tables below. Mesh positions count from the end of the record and marker positions from
 * its version entry, so a change to what either class files must be followed here.
 */
#include "MeshSessionTest.h"

#include <algorithm>
#include <map>

namespace {

// Counted from the end of a mesh's record.
const std::map<std::string, size_t> kMeshFields = {
    {"weight", 0},     {"norm", 1},         {"maxWidth", 2},     {"maxLength", 3},  {"drawSpace", 5},
    {"unit", 8},       {"styleText", 9},    {"styleNumber", 10}, {"layerText", 11}, {"layerNumber", 12},
    {"layerRing", 13}, {"layerStrich", 14}, {"layerKontur", 15}, {"type", 16},      {"group", 17},
    {"pieces", 18},    {"number", 19},      {"width", 20},       {"length", 21},    {"baseVec", 22},
    {"basePoint", 23}};

// A marker's own fields follow the entity's thirteen (its layer at index 3), starting with their
// record version.
const size_t kMarkVersion = 13;
// Counted from that version.
const std::map<std::string, size_t> kMarkFields = {{"meshId", 1},      {"textStyle", 2}, {"layerNumber", 3},
                                                   {"layerSquare", 4}, {"layerLine", 5}, {"squarePoint", 7},
                                                   {"lineCount", 11}};

// Narrows character by character, which loses nothing because handles are hexadecimal digits.
std::string handleText(const std::wstring& handle)
{
    return {handle.begin(), handle.end()};
}

} // namespace

void MeshSessionTest::SetUp()
{
    // Only installs the four modules; startMeshes, or a test's own call of start, decides which of
    // them run.
    install({KOBAR_DATA_MODULE, KOBAR_OBJECTS_MODULE, KOBAR_MESH_MODULE, KOBAR_LIST_MODULE});
}

void MeshSessionTest::startMeshes()
{
    start({L"KOBAR_DataDB", L"KOBAR_ObjectsDB", L"KOBAR_MeshesUI", L"KOBAR_ListUI"});
}

bool MeshSessionTest::newMesh(const std::wstring& norm, const std::wstring& type, int pieces,
                              const std::wstring& jigAnswers)
{
    // The jig's answers come after "ok" because the jig asks once the dialog has closed; each
    // answer must bring its own line break.
    return run(L"_RFMESHNEW\ndialog 110\nchoose 250 " + norm + L"\nchoose 241 " + type + L"\nset 230 " +
               std::to_wstring(pieces) + L"\nok\n" + jigAnswers);
}

std::vector<std::wstring> MeshSessionTest::handles(const std::string& className) const
{
    std::vector<std::wstring> found;
    for (const FiledObject& object : objects(className))
        found.emplace_back(object.handle.begin(), object.handle.end());
    return found;
}

std::string MeshSessionTest::field(const std::wstring& handle, const std::string& name) const
{
    const std::string wanted = handleText(handle);
    // A handle is unique in a drawing, so at most one of the two classes can hold it.
    for (const char* className : {"QZTRMatte", "QZTRMatteMark"}) {
        const std::vector<FiledObject> found = objects(className);
        const auto object =
            std::find_if(found.begin(), found.end(), [&](const FiledObject& o) { return o.handle == wanted; });
        if (object == found.end())
            continue;
        std::string value;
        if (std::string(className) == "QZTRMatte") {
            // at() throws for a name missing from the table, so a misspelt field fails loudly
            // instead of reading as empty.
            value = object->fromEnd(kMeshFields.at(name));
        } else if (name == "layer") {
            value = object->values.at(3);
        } else if (name == "linePoints") {
            // The count sits at 13 + 11 = 24, so the points start at 25 and run to the end of the
            // record, joined by "; ".
            const size_t count = kMarkVersion + kMarkFields.at("lineCount");
            for (size_t i = count + 1; i < object->values.size(); ++i)
                value += (value.empty() ? "" : "; ") + object->values[i];
            return value;
        } else {
            value = object->values.at(kMarkVersion + kMarkFields.at(name));
        }
        // rfind at position 0 tests for a prefix. These fields hold pointers, which are resolved
        // to the name at index 4 of the matching layer or style record; without a match the raw
        // value is returned.
        if (name.rfind("layer", 0) == 0 || name.rfind("style", 0) == 0 || name == "textStyle") {
            for (const char* table : {"AcDbLayerTableRecord", "AcDbTextStyleTableRecord"})
                for (const FiledObject& record : objects(table))
                    if (record.handle == pointedHandle(value) && record.values.size() > 4)
                        return record.values[4];
        }
        return value;
    }
    // An unknown handle gives an empty string, not an error.
    return "";
}

std::vector<std::string> MeshSessionTest::containerOrder() const
{
    std::vector<std::string> order;
    const std::vector<FiledObject> containers = objects("QZTRMatteContainer");
    if (containers.empty())
        return order;
    // Only soft pointers are taken as meshes, in the order they are filed; the first container
    // found is the one read.
    for (const std::string& value : containers.front().values) {
        if (value.rfind("SoftPointerId", 0) != 0)
            continue;
        const std::string handle = pointedHandle(value);
        const std::string number = field(std::wstring(handle.begin(), handle.end()), "number");
        // Keeps what follows the first space, so "x 7" gives "7"; without a space, npos + 1 wraps
        // to 0 and the whole text stays.
        order.push_back(handle + ":" + number.substr(number.find(' ') + 1));
    }
    return order;
}
