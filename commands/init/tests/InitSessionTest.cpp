/*
 * Prepares a host profile for the settings module's end-to-end tests and turns what a session
 * leaves behind into plain text the tests can compare. Profile helpers write registry, plot
 * configurations and style tables before the session starts; the readers work afterwards, on the
 * database file or on the dumped drawing. For a layout the path runs from its name to its record,
 * from the record's last value to a block handle, and from there to the sheet which that block
 * owns. The values found become "name value" lines, from which a single one can be picked.
 */
#include "InitSessionTest.h"

#include "win/Registry.h"

#include <fstream>
#include <optional>
#include <vector>

namespace {

const std::filesystem::path kAppFolder = KOBAR_APP_FOLDER;

// Expects a flat folder: the iteration does not descend, and copy_file throws on a subdirectory.
void copyFolder(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::directory_iterator(from))
        std::filesystem::copy_file(entry.path(), to / entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
}

// The record's value without its type: "Double 420" gives "420", "String \"A3\"" gives "A3".
std::string valueOf(const std::string& typed)
{
    // Only the first word is cut, so a value of several numbers such as "0 0 0" stays whole.
    // Without a space, find gives npos, npos + 1 is 0 and the text is kept as it is.
    std::string value = typed.substr(typed.find(' ') + 1);
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return value;
}

// The lines come out in the order of the list, not of the positions. Tests compare the beginning
// of the result as one string, so the order matters.
std::string namedValues(const FiledObject& object, const std::vector<std::pair<const char*, size_t>>& fromEnd)
{
    std::string lines;
    for (const auto& [name, index] : fromEnd)
        lines += std::string(name) + " " + valueOf(object.fromEnd(index)) + "\n";
    return lines;
}

} // namespace

// Installs only. The session starts later with startInit(), which leaves a test room to change
// database and profile first.
void InitSessionTest::SetUp()
{
    install({KOBAR_DATA_MODULE, KOBAR_OBJECTS_MODULE, KOBAR_INIT_MODULE});
}

void InitSessionTest::installPdfPrinter() const
{
    const std::filesystem::path profile = folder.root() / "profile";
    std::filesystem::create_directories(profile);
    // The driver's key is what tells the data module that the printer is installed.
    setRegistryFile(profile / "registry.txt");
    HKEY driver = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Tracker Software\\PDF-XChange 5", 0, nullptr,
                    REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &driver, nullptr);
    RegCloseKey(driver);
    resetRegistry();
    copyFolder(kAppFolder / "Plotters", profile / "Plotters");
    copyFolder(kAppFolder / "Plotstyles", profile / "Plot Styles");
}

// Call it after installPdfPrinter(), whose copying would overwrite a file of the same name.
void InitSessionTest::addPlotConfiguration(const std::string& name, const std::string& text) const
{
    const std::filesystem::path plotters = folder.root() / "profile" / "Plotters";
    std::filesystem::create_directories(plotters);
    std::ofstream(plotters / name) << text;
}

std::string InitSessionTest::storedSetting(const std::string& table, const std::string& key) const
{
    return folder.cell("databases/Appldata.db3", "SELECT dataValue FROM " + table + " WHERE dataName = '" + key + "'");
}

// The name is the third value from the end and has to match exactly, case included.
std::optional<FiledObject> InitSessionTest::layoutRecord(const std::string& layout) const
{
    for (const FiledObject& record : objects("AcDbLayout"))
        if (valueOf(record.fromEnd(2)) == layout)
            return record;
    return std::nullopt;
}

std::string InitSessionTest::sheetOf(const std::string& layout) const
{
    const std::optional<FiledObject> record = layoutRecord(layout);
    const std::string block = record ? pointedHandle(record->fromEnd(0)) : "";
    const std::string drawing = dump();
    // The line break closing the searched text makes the owner match in full: block 2A is not
    // found in a line that ends in 2AF.
    for (const FiledObject& sheet : objects("QZTRPaper")) {
        // The owner stands in the object's header line, which objects() leaves out.
        if (block.empty() || drawing.find("OBJECT " + sheet.handle + " QZTRPaper owner " + block + "\n") == std::string::npos)
            continue;
        // Positions count from the end, so a value filed after the present last one shifts them
        // all. The layer and style handles are listed last so that tests can compare the lines
        // before them as fixed text.
        return namedValues(sheet, {{"name", 21},        {"width", 20},        {"base", 19},        {"height", 10},
                                   {"left", 9},         {"right", 8},         {"top", 7},          {"bottom", 6},
                                   {"binding", 5},      {"bindingType", 12},  {"showBinding", 11}, {"showBorder", 4},
                                   {"showMarker", 3},   {"showCross", 13},    {"showCutting", 2},  {"systemPaper", 1},
                                   {"foldNorm", 0},     {"layerBorder", 18},  {"layerCutting", 17}, {"layerMarker", 16},
                                   {"layerDimension", 15}, {"styleDimension", 14}});
    }
    return "";
}

std::string InitSessionTest::plotSettingsOf(const std::string& layout) const
{
    if (const std::optional<FiledObject> record = layoutRecord(layout))
        return namedValues(*record, {{"device", 21},   {"medium", 20},      {"styleTable", 19},  {"paperWidth", 18},
                                        {"paperHeight", 17}, {"units", 16},    {"rotation", 15},    {"plotType", 14},
                                        {"scale", 13},    {"scaleDenominator", 12}, {"originX", 11}, {"originY", 10},
                                        {"windowXMin", 9}, {"windowYMin", 8}, {"windowXMax", 7},    {"windowYMax", 6},
                                        {"plotStyles", 5}, {"showPlotStyles", 4}});
    return "";
}

std::string InitSessionTest::drawingSetting(const std::string& key) const
{
    // A key and its value are neighbours in the filed list, hence the stop one short of the end.
    for (const FiledObject& data : objects("QZTRKobarDwgData"))
        for (size_t i = 0; i + 1 < data.values.size(); ++i)
            if (data.values[i] == "String \"" + key + "\"")
                return valueOf(data.values[i + 1]);
    return "";
}

std::string InitSessionTest::valueIn(const std::string& lines, const std::string& name)
{
    // The added line break lets the first line match like the others. With the space after the
    // name, "binding" does not find "bindingType".
    const std::string all = "\n" + lines;
    const size_t at = all.find("\n" + name + " ");
    if (at == std::string::npos)
        return "<none>";
    // For "width" in "name Kobar_A3\nwidth 420\n" the match is at 14, so the value begins at 14 +
    // 5 + 2 = 21 and ends before the break at 24.
    const size_t value = at + name.size() + 2;
    return all.substr(value, all.find('\n', value) - value);
}
