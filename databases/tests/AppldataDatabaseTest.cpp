#include "BuiltDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

enum Type { kInt = 0, kReal = 1, kText = 2, kObject = 3 };

struct Key {
    const char* name;
    Type type; // a key read as int and as real is a real row, one read as int and as text an int row
};

// Every settings key the modules read or write through the service.
const std::vector<Key> kSettingsKeys = {
    // general and drawing
    {"drawingNorm", kText},
    {"drawingScale", kInt},
    {"drawingUnit", kInt},
    {"textLanguage", kInt},
    {"tableLanguage", kInt},
    {"meshNorm", kText},
    {"hookMulti", kInt},
    {"bondMulti", kInt},
    {"bondType", kInt},
    {"cutDiameter", kReal},
    {"cutMode", kInt},
    {"descrFreePos", kInt},
    {"descrLineMode", kInt},
    {"exportConcreteData", kInt},
    {"exportMeshes", kInt},
    {"fuzzyValue", kReal},
    {"maxFuzzy", kReal},
    {"polyFuzzy", kReal},
    {"lowerColorIndex", kInt},
    {"normalColorIndex", kInt},
    {"upperColorIndex", kInt},
    {"maxGrid", kInt},
    {"minDiameter", kReal},
    {"minPlaitSize", kInt},
    {"numberProduction", kInt},
    {"offsetDiameterBorder", kInt},
    {"offsetDiameterRasterize", kInt},
    {"posmanRGBColorRed", kInt},
    {"posmanRGBColorGreen", kInt},
    {"posmanRGBColorBlue", kInt},
    {"remarkPosition", kInt},
    {"showBending", kInt},
    {"showDescrDialog", kInt},
    {"showError", kInt},
    {"singleBarLength", kInt},
    {"singleBarOffset", kInt},
    // drawing defaults for new positions
    {"dwgConcrete", kText},
    {"dwgCover", kInt},
    {"dwgDiameter", kInt},
    {"dwgGrid", kInt},
    {"dwgSteel", kText},
    {"symbolConcrete", kText},
    {"symbolDefined", kText},
    {"symbolDiameter", kInt},
    {"symbolSteel", kText},
    // bar-shape creation
    {"hookAngleBar", kInt},
    {"hookAngleStirrup", kInt},
    {"hookLengthBar", kInt},
    {"hookLengthStirrup", kInt},
    {"standardLength", kInt},
    {"trimValue", kInt},
    // edge and grid distributions
    {"borderCountSide", kInt},
    {"borderModeBar", kInt},
    {"borderModeLength", kInt},
    {"borderModeSide", kInt},
    {"borderModeSingle", kInt},
    {"borderOffset", kInt},
    {"borderPlotLength", kInt},
    {"borderShortLength", kInt},
    {"borderShowSingle", kInt},
    {"borderSideOffset", kInt},
    {"rasterizeCountSide", kInt},
    {"rasterizeModeBar", kInt},
    {"rasterizeModeLength", kInt},
    {"rasterizeModeSide", kInt},
    {"rasterizeModeSingle", kInt},
    {"rasterizeOffset", kInt},
    {"rasterizePlotLength", kInt},
    {"rasterizeShortLength", kInt},
    {"rasterizeShowSingle", kInt},
    {"rasterizeSideOffset", kInt},
    // distribution markers
    {"combDistance", kInt},
    {"dashDistance", kInt},
    {"spiderDistance", kInt},
    {"combBorderType", kInt},
    {"combCutType", kInt},
    {"spiderBorderType", kInt},
    {"spiderCutType", kInt},
    {"combLinearDirect", kInt},
    {"combLinearOrtho", kInt},
    {"combRadialDirect", kInt},
    {"combRadialOrtho", kInt},
    {"dashLinearDirect", kInt},
    {"dashLinearOrtho", kInt},
    {"dashRadialDirect", kInt},
    {"dashRadialOrtho", kInt},
    {"lineLinearDirect", kInt},
    {"lineLinearOrtho", kInt},
    {"lineRadialDirect", kInt},
    {"lineRadialOrtho", kInt},
    {"spiderLinearDirect", kInt},
    {"spiderLinearOrtho", kInt},
    {"spiderRadialDirect", kInt},
    {"spiderRadialOrtho", kInt},
    {"spiderSingleDirect", kInt},
    {"spiderSingleOrtho", kInt},
    // modes and units
    {"modeDeltaList", kInt},
    {"modeDeltaSum", kInt},
    {"modeGrid", kInt},
    {"unitGrid", kInt},
    {"unitSingleLengthSteel", kInt},
    {"unitTotalLengthSteel", kInt},
    // last values of commands
    {"lastColor", kInt},
    {"lastFreeNumber", kInt},
    {"lastLinkedNumber", kInt},
    {"lastManager", kInt},
    {"lastNumber", kInt},
    {"lastLengthId", kText},
    {"lastPlotConfig", kText},
    {"lastPrintConfig", kText},
    {"lastPrintedConfig", kText},
    // drawing spaces
    {"drawSpaceActiv", kInt},
    {"drawSpaceRotate", kInt},
    {"drawSpaceZoom", kInt},
    {"drawSpaceId", kObject},
    // layouts and sheets
    {"layoutName", kText},
    {"layoutScale", kInt},
    {"layoutUnit", kInt},
    {"leftBorder", kInt},
    {"rightBorder", kInt},
    {"topBorder", kInt},
    {"bottomBorder", kInt},
    {"bindingSize", kInt},
    {"bindingType", kInt},
    {"showBinding", kInt},
    {"showBorder", kInt},
    {"showMarker", kInt},
    {"showCross", kInt},
    {"showCutting", kInt},
    {"systemPaper", kInt},
    {"foldNorm", kInt},
    {"maxPaperHeight", kInt},
    {"maxPaperWidth", kInt},
    {"minPaperHeight", kInt},
    {"minPaperWidth", kInt},
    // plotting
    {"defaultMulti", kInt},
    {"defaultPlotConfig", kText},
    {"defaultPlotStyle", kText},
    {"userPlotConfig", kText},
    {"plotPräfixName", kText},
    {"plotInSubfolder", kInt},
    // schedules, lists and exports
    {"drawingContent", kText},
    {"drawingDate", kText},
    {"drawingIndex", kText},
    {"drawingNumber", kText},
    {"drawingProject", kText},
    {"listConcreteText1", kText},
    {"listConcreteText2", kText},
    {"listCoverText1", kText},
    {"listCoverText2", kText},
    {"listSteelText", kText},
    {"companyName", kText},
    {"companyData2", kText},
    {"companyData3", kText},
    {"companyData4", kText},
    {"picturePath", kText},
    {"companyIndex", kInt},
    {"pictureShow", kInt},
    // welded meshes
    {"meshGroup", kText},
    {"meshType", kText},
    {"meshLength", kInt},
    {"meshPieces", kInt},
    {"meshWidth", kInt},
    // drawing check
    {"checkMaxTol", kInt},
    {"checkMode", kInt},
    {"checkTolerance", kText},
    // height marks and points
    {"hkoteArrowColor", kInt},
    {"hkoteDimDec", kInt},
    {"hkoteDimZin", kInt},
    {"hkoteDrawUnit", kInt},
    {"hkoteFillMode", kInt},
    {"hkotePositivPräfix", kInt},
    {"hkoteTextColor", kInt},
    {"hkoteType", kInt},
    {"hkoteUnit", kInt},
    {"hkoteZeroPräfix", kInt},
    {"hkoteArrowHeight", kReal},
    {"hkoteBaseHeight", kReal},
    {"hkoteBaseX", kReal},
    {"hkoteBaseY", kReal},
    {"hkoteTextHeight", kReal},
    {"hkoteLayer", kText},
    {"hkoteStyle", kText},
    {"hpointTextHeight", kReal},
    // inscription, leader and numbered texts
    {"itextAlign", kText},
    {"itextLastText", kText},
    {"itextLayer", kText},
    {"itextStyle", kText},
    {"itextColor", kInt},
    {"itextHeight", kReal},
    {"itextLineFactor", kReal},
    {"itextLineHeight", kReal},
    {"ltextLastText", kText},
    {"ltextLayer", kText},
    {"ltextStyle", kText},
    {"ltextLeadColor", kInt},
    {"ltextMode", kInt},
    {"ltextTextColor", kInt},
    {"ltextVert", kInt},
    {"ltextHeight", kReal},
    {"textNumNext", kInt},
    {"textNumPräfix", kText},
    {"textNumSuffix", kText},
    // coordinate points and lists
    {"coordPointAuto", kInt},
    {"coordPointGroup", kInt},
    {"coordPointNumber", kInt},
    {"coordPointName", kText},
    {"coordPointTextHeight", kReal},
    {"coordPointListGroup", kInt},
    {"coordPointListMode", kInt},
    {"coordPointListSystem", kInt},
    {"coordPointListZcoord", kInt},
    {"coordListCol1", kInt},
    {"coordListCol2", kInt},
    {"coordListCol3", kInt},
    {"coordListCol4", kInt},
    // slope lines
    {"slopeEndPercent", kInt},
    {"slopeLongPercent", kInt},
    {"slopeShortPercent", kInt},
    {"slopeStartPercent", kInt},
    {"slopeTrimPercent", kInt},
    {"slopeLineWidth", kReal},
    {"slopeNormDist", kReal},
    // block manager
    {"blkmanColorMode", kInt},
    {"blkmanLastBlock", kInt},
    {"blkmanLastCategory", kInt},
    {"blkmanLastColor", kInt},
    {"blkmanLastRegister", kInt},
    {"blkmanLayerMode", kInt},
    {"blkmanLastLayer", kText},
    {"blkmanLastScale", kReal},
    // steel profiles
    {"steelBeamColorAxis", kInt},
    {"steelBeamColorHidden", kInt},
    {"steelBeamColorVisible", kInt},
    {"steelBeamDrawAxis", kInt},
    {"steelBeamLastLength", kInt},
    {"steelBeamLastProfile", kInt},
    {"steelBeamLastType", kInt},
    {"steelBeamLastView", kInt},
    {"steelBeamSpecGrav", kInt},
    {"steelBeamLayerAxis", kText},
    {"steelBeamLayerHidden", kText},
    {"steelBeamLayerVisible", kText},
};

struct GeometryKey {
    const char* table;
    const char* name;
    Type type;
};

// The sizes the objects read from the geometry tables; a size read as a real must be a real row.
const std::vector<GeometryKey> kGeometryKeys = {
    {"BezHeraus", "radiusCircle", kReal},
    {"BezHeraus", "heightTextNumber", kReal},
    {"BezHeraus", "heightTextDescr", kReal},
    {"BezHeraus", "heightTextSingle", kReal},
    {"BezVerlegt", "radiusCircle", kReal},
    {"BezVerlegt", "heightTextNumber", kReal},
    {"BezVerlegt", "heightTextDescr", kReal},
    {"BezVerlegt", "heightTextMemo", kReal},
    {"BezVerlegt", "heightTextPieces", kReal},
    {"DeltaListe", "heightTextTitle", kReal},
    {"DeltaListe", "heightTextList", kReal},
    {"PosHeraus", "heightTextTitle", kReal},
    {"PosHeraus", "heightTextLength", kReal},
    {"PosHeraus", "hookOffset", kReal},
    {"Mark", "radiusCircle", kReal},
    {"Mark", "lengthDiagonal", kReal},
    {"Mark", "lengthCross", kReal},
    {"Mark", "lengthShort", kReal},
    {"Mark", "lengthArrow", kReal},
    {"Mark", "widthArrow", kReal},
    {"Mark", "markMode", kReal},
    {"Mark", "fillArrow", kInt},
    {"Meshes", "heightTextDescr", kReal},
    {"Meshes", "heightTextNumber", kReal},
    {"Meshes", "widthNumberBox", kReal},
    {"Meshes", "directLength", kReal},
    {"Meshes", "heightMarkNumber", kReal},
    {"Meshes", "widthMarkBox", kReal},
};

// Layer and text-style numbers the modules ask the service for.
constexpr int kLastLayerNumber = 59;
constexpr int kLastStyleNumber = 24;
// Hook types 1, 2 and others bend by these angles.
const std::vector<int> kHookAngles = {90, 135, 180};

// Lineweights a layer record accepts, in 1/100 mm.
const std::set<int> kLineweights = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                                    53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};

std::vector<int> splitList(const std::string& text, char separator)
{
    std::vector<int> values;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        values.push_back(std::stoi(text.substr(start, end - start)));
        if (end == std::string::npos)
            return values;
        start = end + 1;
    }
}

class AppldataDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_db.isOpen()) << m_db.error(); }

    std::vector<std::string> settingsTables() const
    {
        auto tables = m_db.column("SELECT * FROM tbl_Appl_Tables");
        for (const std::string& table : m_db.column("SELECT * FROM tbl_Dwg_Tables"))
            tables.push_back(table);
        return tables;
    }

    // (table, value, type) of every row holding the key.
    std::vector<BuiltDatabase::Row> settingRows(const std::string& key) const
    {
        std::vector<BuiltDatabase::Row> found;
        for (const std::string& table : settingsTables()) {
            for (BuiltDatabase::Row& row :
                 m_db.rows("SELECT dataValue, dataType FROM " + table + " WHERE dataName = ?1", {key}))
                found.push_back({table, row.at(0), row.at(1)});
        }
        return found;
    }

    std::string setting(const std::string& key) const
    {
        const auto rows = settingRows(key);
        return rows.size() == 1 ? rows.front().at(1) : std::string();
    }

    int intSetting(const std::string& key) const { return std::stoi(setting(key)); }

    std::vector<int> intColumn(const std::string& sql, const std::vector<std::string>& parameters = {}) const
    {
        std::vector<int> values;
        for (const std::string& text : m_db.column(sql, parameters))
            values.push_back(std::stoi(text));
        return values;
    }

    std::vector<std::string> norms() const
    {
        return m_db.column("SELECT norm FROM tbl_Appl_General_NORM ORDER BY Id");
    }

    // The mandrel multiple as the bending table answers it: the first row whose angle reaches the
    // bend (else the first row), in it the first threshold that reaches the diameter.
    int mandrelMultiple(const std::string& norm, int diameter, int angle) const
    {
        const auto rows =
            m_db.rows("SELECT * FROM tbl_Appl_Bend_Diameter WHERE norm = ?1 ORDER BY angle", {norm});
        if (rows.empty())
            return 0;
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const BuiltDatabase::Row& r) { return std::stoi(r.at(2)) >= angle; });
        if (row == rows.end())
            row = rows.begin();
        const std::vector<int> thresholds = splitList(row->at(3), '/');
        const std::vector<int> multiples = splitList(row->at(4), '/');
        for (std::size_t k = 0; k < thresholds.size() && k < multiples.size(); ++k) {
            if (thresholds[k] >= diameter)
                return multiples[k];
        }
        return 0;
    }

    BuiltDatabase m_db{"databases/Appldata.db3"};
};

TEST_F(AppldataDatabaseTest, EveryListedSettingsTableHasTheStoresColumns)
{
    const auto tables = settingsTables();
    ASSERT_FALSE(tables.empty());
    for (const std::string& table : tables) {
        SCOPED_TRACE(table);
        ASSERT_TRUE(m_db.hasTable(table));
        const auto columns = m_db.columnNames(table);
        ASSERT_GE(columns.size(), 3u);
        EXPECT_EQ(columns[0], "dataName");
        EXPECT_EQ(columns[1], "dataValue");
    }
}

TEST_F(AppldataDatabaseTest, EverySettingKeyExistsOnceWithTheTypeItIsReadAs)
{
    for (const Key& key : kSettingsKeys) {
        SCOPED_TRACE(key.name);
        const auto rows = settingRows(key.name);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(std::stoi(rows.front().at(2)), key.type) << rows.front().at(0);
    }
}

TEST_F(AppldataDatabaseTest, KeysLiveWhereTheirSaveCommandsWriteThem)
{
    const std::map<std::string, std::vector<std::string>> homes = {
        {"tbl_Appl_Setting",
         {"drawSpaceRotate", "drawSpaceZoom", "minPlaitSize", "defaultPlotConfig", "lastPrintedConfig",
          "userPlotConfig", "lastPlotConfig", "lastPrintConfig"}},
        {"tbl_Dwg_Common",
         {"textLanguage", "tableLanguage", "dwgDiameter", "dwgGrid", "dwgConcrete", "dwgSteel", "dwgCover",
          "drawingNorm", "hookMulti", "minDiameter", "showBending"}},
        {"tbl_Dwg_Scaling", {"drawSpaceId", "drawingScale", "drawingUnit", "drawSpaceActiv"}},
        {"tbl_Dwg_Paper",
         {"leftBorder", "rightBorder", "topBorder", "bottomBorder", "bindingSize", "bindingType",
          "showBinding", "showBorder", "showMarker", "showCross", "showCutting", "systemPaper", "foldNorm"}},
    };
    for (const auto& [table, keys] : homes) {
        for (const std::string& key : keys) {
            const auto rows = settingRows(key);
            ASSERT_EQ(rows.size(), 1u) << key;
            EXPECT_EQ(rows.front().at(0), table) << key;
        }
    }
    // the store writes the drawing space back as 0, so the default must read as "no object"
    EXPECT_EQ(setting("drawSpaceId"), "0");
}

TEST_F(AppldataDatabaseTest, EveryValueParsesAsItsType)
{
    const std::regex integer("-?[0-9]+");
    const std::regex real("-?[0-9]+(\\.[0-9]+)?");
    const std::regex handle("[0-9A-F]+");
    for (const std::string& table : settingsTables()) {
        for (const BuiltDatabase::Row& row :
             m_db.rows("SELECT dataName, dataValue, dataType FROM " + table)) {
            SCOPED_TRACE(table + " " + row.at(0));
            switch (std::stoi(row.at(2))) {
            case kInt:
                EXPECT_TRUE(std::regex_match(row.at(1), integer)) << row.at(1);
                break;
            case kReal:
                EXPECT_TRUE(std::regex_match(row.at(1), real)) << row.at(1);
                break;
            case kText:
                break;
            case kObject:
                EXPECT_TRUE(std::regex_match(row.at(1), handle)) << row.at(1);
                break;
            default:
                ADD_FAILURE() << "type " << row.at(2);
            }
        }
    }
}

TEST_F(AppldataDatabaseTest, DefaultsAreEntriesOfTheListsTheDialogsOffer)
{
    const std::string norm = setting("drawingNorm");
    auto contains = [](const auto& list, const auto& value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    };
    EXPECT_TRUE(contains(norms(), norm)) << norm;
    EXPECT_TRUE(contains(norms(), setting("meshNorm")));
    EXPECT_EQ(setting("hookMulti"),
              m_db.column("SELECT hookMulti FROM tbl_Appl_General_NORM WHERE norm = ?1", {norm}).at(0));
    EXPECT_TRUE(contains(intColumn("SELECT diameter FROM tbl_Appl_Diameter WHERE norm = ?1", {norm}),
                         intSetting("dwgDiameter")));
    EXPECT_TRUE(contains(intColumn("SELECT spacing FROM tbl_Appl_Grid"), intSetting("dwgGrid")));
    EXPECT_TRUE(contains(intColumn("SELECT cover FROM tbl_Appl_Cover"), intSetting("dwgCover")));
    EXPECT_TRUE(contains(m_db.column("SELECT name FROM tbl_Appl_Concrete"), setting("dwgConcrete")));
    EXPECT_TRUE(contains(m_db.column("SELECT name FROM tbl_Appl_Steel"), setting("dwgSteel")));
    EXPECT_TRUE(
        contains(intColumn("SELECT length FROM tbl_Appl_StandardLengths"), intSetting("standardLength")));
    const auto scales = intColumn("SELECT scale FROM tbl_Appl_Scales");
    EXPECT_TRUE(contains(scales, intSetting("drawingScale")));
    EXPECT_TRUE(contains(scales, intSetting("layoutScale")));
    for (const char* unit : {"drawingUnit", "layoutUnit"})
        EXPECT_TRUE(contains(std::vector<int>{1, 10, 1000}, intSetting(unit))) << unit;
    EXPECT_LT(intSetting("bondType"),
              static_cast<int>(m_db.column("SELECT Id FROM tbl_Appl_BondType").size()));
    EXPECT_LT(intSetting("bondMulti"),
              static_cast<int>(m_db.column("SELECT Id FROM tbl_Appl_BondMulti").size()));
    EXPECT_LE(intSetting("dwgGrid"), intSetting("maxGrid"));
    for (const int spacing : intColumn("SELECT spacing FROM tbl_Appl_Grid"))
        EXPECT_LE(spacing, intSetting("maxGrid"));

    const auto groups = m_db.rows("SELECT Id FROM tbl_Appl_Meshes_Groups WHERE norm = ?1 AND name = ?2",
                                  {setting("meshNorm"), setting("meshGroup")});
    ASSERT_EQ(groups.size(), 1u);
    const auto mesh =
        m_db.rows("SELECT widths, lengths FROM tbl_Appl_Meshes_Types WHERE sId = ?1 AND name = ?2",
                  {groups.front().at(0), setting("meshType")});
    ASSERT_EQ(mesh.size(), 1u);
    EXPECT_TRUE(contains(splitList(mesh.front().at(0), '/'), intSetting("meshWidth")));
    EXPECT_TRUE(contains(splitList(mesh.front().at(1), '/'), intSetting("meshLength")));
}

TEST_F(AppldataDatabaseTest, GeometryTablesHoldTheSizesTheObjectsRead)
{
    for (const GeometryKey& key : kGeometryKeys) {
        SCOPED_TRACE(std::string(key.table) + " " + key.name);
        const auto rows = m_db.rows("SELECT dataValue, dataType FROM tbl_Geom_" + std::string(key.table) +
                                        " WHERE dataName = ?1",
                                    {key.name});
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(std::stoi(rows.front().at(1)), key.type);
        if (key.type == kReal && std::string(key.name) != "markMode") {
            EXPECT_GT(std::stod(rows.front().at(0)), 0.0);
        }
    }
}

TEST_F(AppldataDatabaseTest, BarMassesFollowTheNominalCrossSection)
{
    for (const std::string& norm : norms()) {
        SCOPED_TRACE(norm);
        const auto rows = m_db.rows(
            "SELECT diameter, mass FROM tbl_Appl_Diameter WHERE norm = ?1 ORDER BY diameter", {norm});
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(std::stoi(rows.front().at(0)), 6);
        EXPECT_EQ(std::stoi(rows.back().at(0)), 40);
        for (const BuiltDatabase::Row& row : rows) {
            const double d = std::stod(row.at(0));
            EXPECT_NEAR(std::stod(row.at(1)), 0.00617 * d * d, 0.0005) << "diameter " << row.at(0);
        }
    }
    EXPECT_EQ(m_db.column("SELECT mass FROM tbl_Appl_Diameter WHERE diameter = 10").at(0), "0.617");
}

TEST_F(AppldataDatabaseTest, MandrelDiametersAreFourBarsUpTo16AndSevenAbove)
{
    for (const std::string& norm : norms()) {
        for (const BuiltDatabase::Row& row :
             m_db.rows("SELECT diameters, multiples FROM tbl_Appl_Bend_Diameter WHERE norm = ?1", {norm})) {
            const auto thresholds = splitList(row.at(0), '/');
            EXPECT_EQ(thresholds.size(), splitList(row.at(1), '/').size()) << norm;
            EXPECT_TRUE(std::is_sorted(thresholds.begin(), thresholds.end())) << norm;
        }
        for (const int angle : kHookAngles) {
            for (const int d : intColumn("SELECT diameter FROM tbl_Appl_Diameter WHERE norm = ?1", {norm}))
                EXPECT_EQ(mandrelMultiple(norm, d, angle), d <= 16 ? 4 : 7)
                    << norm << " d " << d << " at " << angle;
        }
    }
}

TEST_F(AppldataDatabaseTest, EveryNormHasItsHookRules)
{
    ASSERT_FALSE(norms().empty());
    for (const std::string& norm : norms()) {
        EXPECT_GT(
            std::stoi(
                m_db.column("SELECT hookMulti FROM tbl_Appl_General_NORM WHERE norm = ?1", {norm}).at(0)),
            0);
        for (const int angle : kHookAngles) {
            const auto multiple =
                m_db.column("SELECT multiple FROM tbl_Appl_HookLength WHERE norm = ?1 AND angle = ?2",
                            {norm, std::to_string(angle)});
            ASSERT_EQ(multiple.size(), 1u) << norm << " " << angle;
            // a plain bend needs the longer straight end (10 bar diameters), a hook 5
            EXPECT_EQ(std::stoi(multiple.front()), angle == 90 ? 10 : 5) << norm << " " << angle;
        }
    }
}

TEST_F(AppldataDatabaseTest, MaterialStrengthsFollowEurocode2)
{
    for (const BuiltDatabase::Row& row :
         m_db.rows("SELECT name, fctk005, fck, fctm, fbd FROM tbl_Appl_Concrete ORDER BY Id")) {
        SCOPED_TRACE(row.at(0));
        const double fctk = std::stod(row.at(1));
        const double fck = std::stod(row.at(2));
        const double fctm = std::stod(row.at(3));
        EXPECT_EQ(row.at(0).substr(0, row.at(0).find('/')), "C" + row.at(2));
        EXPECT_NEAR(fctm, 0.30 * std::pow(fck, 2.0 / 3.0), 0.05);
        EXPECT_NEAR(fctk, 0.7 * fctm, 0.06);
        EXPECT_NEAR(std::stod(row.at(4)), 2.25 * fctk / 1.5, 0.005);
    }
    for (const BuiltDatabase::Row& row : m_db.rows("SELECT name, fyd, fyk FROM tbl_Appl_Steel")) {
        SCOPED_TRACE(row.at(0));
        EXPECT_EQ(std::stoi(row.at(1)), static_cast<int>(std::lround(std::stod(row.at(2)) / 1.15)));
        EXPECT_EQ(row.at(0).substr(0, 4), "B" + row.at(2));
    }
    for (const BuiltDatabase::Row& row : m_db.rows("SELECT name, factor FROM tbl_Appl_BondType"))
        EXPECT_TRUE(std::stod(row.at(1)) == 1.0 || std::abs(std::stod(row.at(1)) - 1.0 / 0.7) < 0.005)
            << row.at(0);
}

TEST_F(AppldataDatabaseTest, PapersAreIsoFormatsSmallestFirst)
{
    const auto papers = m_db.rows("SELECT name, width, height FROM tbl_Appl_Papersizes ORDER BY Id");
    ASSERT_FALSE(papers.empty());
    EXPECT_EQ(papers.front(), (BuiltDatabase::Row{"Kobar_A4", "2100", "2970"}));
    long previousArea = 0;
    for (const BuiltDatabase::Row& paper : papers) {
        SCOPED_TRACE(paper.at(0));
        const long width = std::stol(paper.at(1));
        const long height = std::stol(paper.at(2));
        EXPECT_LE(width, height);
        EXPECT_NEAR(static_cast<double>(height) / width, std::sqrt(2.0), 0.01);
        EXPECT_GT(width * height, previousArea);
        previousArea = width * height;
        EXPECT_LE(height, 10 * intSetting("maxPaperHeight"));
    }
    EXPECT_LE(intSetting("minPaperWidth"), intSetting("maxPaperWidth"));
    EXPECT_LE(intSetting("minPaperHeight"), intSetting("maxPaperHeight"));
}

TEST_F(AppldataDatabaseTest, EveryLayerAndStyleTheModulesAskForExists)
{
    const auto linetypes = m_db.column("SELECT typeName FROM tbl_Appl_Linetypes");
    for (int number = 1; number <= kLastLayerNumber; ++number) {
        SCOPED_TRACE("layer " + std::to_string(number));
        const auto rows = m_db.rows("SELECT * FROM tbl_Appl_Layers WHERE Id = ?1", {std::to_string(number)});
        ASSERT_EQ(rows.size(), 1u);
        const BuiltDatabase::Row& layer = rows.front();
        ASSERT_GE(layer.size(), 7u);
        EXPECT_FALSE(layer[1].empty());
        EXPECT_TRUE(layer[3] == "Continuous" ||
                    std::find(linetypes.begin(), linetypes.end(), layer[3]) != linetypes.end())
            << layer[3];
        EXPECT_FALSE(layer[4].empty());
        EXPECT_EQ(kLineweights.count(std::stoi(layer[5])), 1u) << layer[5];
    }
    for (int number = 1; number <= kLastStyleNumber; ++number) {
        SCOPED_TRACE("style " + std::to_string(number));
        const auto rows = m_db.rows("SELECT * FROM tbl_Appl_Styles WHERE Id = ?1", {std::to_string(number)});
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_NE(rows.front().at(1), "Standard");
        EXPECT_FALSE(rows.front().at(2).empty());
        EXPECT_GT(std::stod(rows.front().at(4)), 0.0);
    }
    for (const BuiltDatabase::Row& linetype : m_db.rows("SELECT typeName, dashes FROM tbl_Appl_Linetypes")) {
        double pattern = 0;
        std::size_t start = 0;
        for (std::size_t end = 0; end != std::string::npos; start = end + 1) {
            end = linetype.at(1).find(';', start);
            pattern += std::abs(std::stod(linetype.at(1).substr(start, end - start)));
        }
        EXPECT_GT(pattern, 0.0) << linetype.at(0);
    }
}

TEST_F(AppldataDatabaseTest, ScalesCoverTheRangeAndTheButtonsAreAmongThem)
{
    const auto scales = intColumn("SELECT scale FROM tbl_Appl_Scales ORDER BY Id");
    ASSERT_FALSE(scales.empty());
    EXPECT_TRUE(std::is_sorted(scales.begin(), scales.end()));
    EXPECT_EQ(scales.front(), 1);
    EXPECT_EQ(scales.back(), 500);
    for (const int scale : intColumn("SELECT scale FROM tbl_Appl_ScaleButtons ORDER BY Id"))
        EXPECT_NE(std::find(scales.begin(), scales.end(), scale), scales.end()) << scale;
    for (const char* list :
         {"SELECT cover FROM tbl_Appl_Cover ORDER BY Id", "SELECT spacing FROM tbl_Appl_Grid ORDER BY Id",
          "SELECT length FROM tbl_Appl_StandardLengths ORDER BY Id"}) {
        const auto values = intColumn(list);
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end())) << list;
        EXPECT_GT(values.front(), 0) << list;
    }
}

} // namespace
