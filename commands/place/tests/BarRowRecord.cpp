/*
 * Gives the values of a filed distribution names, so that tests can ask for them by field name.
 * The constructor reads the common values at fixed places from the front and the block of the kind
 * from the end, choosing the name list by class; field then searches the collected pairs.
 */
#include "BarRowRecord.h"

namespace {

// After the entity's own 13 values and the base distribution's block.
const char* const kMultiFields[] = {"multiVersion", "grid",   "pieces",    "mode",     "showStart",
                                    "showEnd",      "offset", "deltaMode", "deltaSide"};
// Counted from 0: the nine names above take the values 24 to 32.
constexpr size_t kFirstMultiField = 24;

// The kinds' blocks from the end of the record backwards.
const char* const kLinearEdgeFields[] = {"endPoint",    "startPoint",   "linearVersion", "offsetDiam",  "modeBorder",
                                         "modeSingle",  "endAngle",     "startAngle",    "singleIndex", "showSingle",
                                         "buildLength", "side",         "mainDis",       "sideDis2",    "sideDis1",
                                         "posLaenge",   "countVisible", "plotLength"};
const char* const kArcEdgeFields[] = {"mainAngle",   "normal",     "radius",      "centerPoint",  "radialVersion",
                                      "offsetDiam",  "modeBorder", "modeSingle",  "endAngle",     "startAngle",
                                      "singleIndex", "showSingle", "buildLength", "side",         "mainDis",
                                      "sideDis2",    "sideDis1",   "posLaenge",   "countVisible", "plotLength"};
const char* const kArcSectionFields[] = {"endAngle", "startAngle", "radius", "centerPoint", "radialVersion",
                                         "typeEnd",  "typeStart",  "side",   "diameter"};
const char* const kGridFields[] = {"distance",    "endPoint",     "startPoint",  "endAngle",   "startAngle",
                                   "freiVersion", "offsetDiam",   "modeBorder",  "modeSingle", "movement",
                                   "singleIndex", "showSingle",   "buildLength", "sideDis1",   "sideDis2",
                                   "posLaenge",   "countVisible", "plotLength"};

// Cuts off everything up to the first blank, so "int 5" gives "5" and "point 1 2 0" keeps "1 2 0".
// Text without a blank comes back whole.
std::string valueOf(const std::string& typed)
{
    const size_t blank = typed.find(' ');
    return blank == std::string::npos ? typed : typed.substr(blank + 1);
}

} // namespace

BarRowRecord::BarRowRecord(const FiledObject& object)
{
    // at throws when the record is too short, so a truncated record fails here instead of giving
    // wrong values.
    fields_.emplace_back("posHeraus", valueOf(object.values.at(14)));
    for (size_t i = 0; i < std::size(kMultiFields); ++i)
        fields_.emplace_back(kMultiFields[i], valueOf(object.values.at(kFirstMultiField + i)));
    // The first name in a list belongs to index 0 from the end, so the lists must stay in reverse
    // filing order.
    const auto fromEnd = [&](const auto& names) {
        for (size_t i = 0; i < std::size(names); ++i)
            fields_.emplace_back(names[i], valueOf(object.fromEnd(i)));
    };
    // A class not named here is read with the grid list, so a kind with another layout needs its
    // own list and branch.
    if (object.className == "QZTRAusRandLinear")
        fromEnd(kLinearEdgeFields);
    else if (object.className == "QZTRAusRandRadial")
        fromEnd(kArcEdgeFields);
    else if (object.className == "QZTRAusSchnittRadial")
        fromEnd(kArcSectionFields);
    else
        fromEnd(kGridFields);
}

// An unknown name gives the same empty string as an empty value, so a misspelt name raises no
// error.
std::string BarRowRecord::field(const std::string& name) const
{
    for (const auto& [fieldName, value] : fields_)
        if (fieldName == name)
            return value;
    return "";
}
