/*
 * Gives session tests several views of the current drawing. dump() is the base of changedSince and
 * objects, which read its text line by line; ShapeRecord then takes one object's values apart from
 * the end. The SVG picture serves dots in the same way. saveAndReopen drives the host by typed
 * commands, and staleKeptGraphics looks at the open database directly.
 */
#include "DrawingSessionTest.h"

#include "ap/AcApDocManager.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbEntity.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "db/DatabaseCore.h"
#include "db/ProxyGraphics.h"
#include "db/dumpDatabase.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

namespace {

constexpr const wchar_t* kSaveChangesQuestion = L"Save changes to ";

} // namespace

std::string DrawingSessionTest::dump() const
{
    return dumpDatabase(drawing());
}

// Compares both dumps in step and stops at the first difference, since one added or missing line
// would shift all that follow. The result is therefore a single entry, naming the object it lies
// in.
std::string DrawingSessionTest::changedSince(const std::string& before) const
{
    std::istringstream was(before);
    std::istringstream now(dump());
    std::string changes;
    std::string object;
    std::string wasLine;
    std::string nowLine;
    for (;;) {
        const bool moreWas = static_cast<bool>(std::getline(was, wasLine));
        const bool moreNow = static_cast<bool>(std::getline(now, nowLine));
        if (!moreWas && !moreNow)
            break;
        // Headers are taken from the current dump; if that one ends first, the entry names its
        // last object.
        if (nowLine.rfind("OBJECT", 0) == 0)
            object = nowLine;
        if (!moreWas || !moreNow || wasLine != nowLine) {
            changes += object + ": was \"" + (moreWas ? wasLine : "(end)") + "\", is \"" + (moreNow ? nowLine : "(end)") +
                       "\"\n";
            break;
        }
    }
    return changes;
}

std::vector<FiledObject> DrawingSessionTest::objects(const std::string& className) const
{
    std::vector<FiledObject> found;
    std::istringstream lines(dump());
    bool inObject = false;
    for (std::string line; std::getline(lines, line);) {
        // A header reads "OBJECT", handle, class name, one word that is skipped, then the owner.
        // The indented lines after it are the object's values.
        if (line.rfind("OBJECT ", 0) == 0) {
            std::istringstream words(line.substr(7));
            FiledObject object;
            std::string ownerWord;
            words >> object.handle >> object.className >> ownerWord >> object.owner;
            inObject = object.className == className;
            if (inObject)
                found.push_back(object);
        } else if (inObject && line.rfind("  ", 0) == 0) {
            found.back().values.push_back(line.substr(2));
        } else {
            // A line that is neither header nor indented ends the record, so that later indented
            // lines are not added to it.
            inObject = false;
        }
    }
    return found;
}

bool DrawingSessionTest::saveAndReopen(const char* name)
{
    const std::wstring file = drawingFile(name);
    // What an earlier save of the test left under that name is replaced, as the user answers.
    const AcApDocument* current = acDocManager->curDocument();
    // SAVEAS is answered Yes only when the file exists and is not the current drawing's own; an
    // answer to a question not asked would be taken as the next command.
    const bool replaces = std::filesystem::exists(file + L".kdw") &&
                          (current == nullptr || file + L".kdw" != current->fileName());
    // A drawing that its save left changed asks on CLOSE, stays open and is not read again.
    const int asked = count(kSaveChangesQuestion);
    // The questions are counted again only after the run: an equal count means that CLOSE did not
    // ask.
    return run(L"SAVEAS\n" + file + (replaces ? L"\nYes" : L"") + L"\nCLOSE\n.open " + file + L".kdw\n") &&
           count(kSaveChangesQuestion) == asked;
}

std::string DrawingSessionTest::staleKeptGraphics()
{
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectPointer<AcDbBlockTableRecord> space(database->currentSpaceId(), AcDb::kForRead);
    std::string handles;
    for (const AcDbObjectId& id : space->entityIds()) {
        AcDbEntityPointer entity(id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk)
            continue;
        // Draws the entity afresh and compares the result with what the database keeps under its
        // id.
        if (std::ranges::equal(database->core().proxyGraphics().of(id.stub(), entity.object()),
                               captureProxyGraphics(entity.object())))
            continue;
        const std::wstring handle = id.handle().text();
        handles += " " + std::string(handle.begin(), handle.end());
    }
    return handles;
}

std::string pointedHandle(const std::string& value)
{
    // A value without a space comes back whole, because npos + 1 wraps round to 0.
    return value.substr(value.find(' ') + 1);
}

std::string DrawingSessionTest::picture(const char* name)
{
    if (!run(L".svg " + drawingFile(name) + L"\n"))
        return "";
    std::ifstream in(folder.root() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// SVG counts y downwards, so cy changes its sign: a circle at cy="-3" is returned with y = 3.
std::vector<std::pair<double, double>> DrawingSessionTest::dots(const char* name, const std::string& radius)
{
    const std::string svg = picture(name);
    std::vector<std::pair<double, double>> centres;
    const std::regex circle("<circle cx=\"([-0-9.]+)\" cy=\"([-0-9.]+)\" r=\"" + radius + "\" fill");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), circle); it != std::sregex_iterator(); ++it)
        centres.emplace_back(std::stod((*it)[1]), -std::stod((*it)[2]));
    return centres;
}

// Counts the hard pointers at the end of the record, then splits them. With four of them,
// fromEnd(3) is the real outline and fromEnd(2), (1) and (0) are the labels, stored in filed
// order.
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
    // Starts at the outline and steps towards the front. With four trailing pointers realPolyId is
    // fromEnd(3), laufMeter fromEnd(4) and number, the last name, fromEnd(21).
    size_t index = trailing - 1;
    for (const char* name : names)
        fields.emplace_back(name, object.fromEnd(index++));
}

std::string ShapeRecord::field(const char* name) const
{
    // Drops the type word, so "Int16 2" gives "2" and "Point3d 0 0 0" gives "0 0 0"; an unknown
    // name gives an empty string.
    for (const auto& [fieldName, value] : fields)
        if (fieldName == name)
            return value.substr(value.find(' ') + 1);
    return "";
}
