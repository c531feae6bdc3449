// STEELPROFILE as the engineer uses it: a profile chosen in its dialog with its figures and
// preview, dragged into place, and left as plain polylines and lines in model space.
#include "FormworkSessionTest.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbLine.h"
#include "db/AcDbPolyline.h"
#include "db/BlockEntities.h"
#include "db/resbuf.h"

#include <filesystem>

namespace {

// Runs the steel-profile command in scripted sessions and checks what its dialog shows, what it
// draws and which settings it stores. placeProfile builds the script for one placement, contents()
// copies the lines and polylines of model space into plain structs, and expectHeb200Section
// compares such a copy with the known section, scaled to the drawing unit. settings() reads the
// stored choices, so that they can be compared before and after a save. The fixture has no SetUp
// of its own, so each test calls startFormwork first; a change of drawing unit has to be scripted
// before the command that uses it.
constexpr const wchar_t* kVisibleLayer = L"KOBAR_Stahlprofile_Sichtbar";
constexpr const wchar_t* kHiddenLayer = L"KOBAR_Stahlprofile_Verdeckt";
constexpr const wchar_t* kAxisLayer = L"KOBAR_Stahlprofile_Achsen";

struct PlacedOutline {
    std::wstring layer;
    std::vector<AcGePoint2d> points;
    // One value per vertex: bulges[i] shapes the segment from points[i] to the next vertex. Zero
    // is a straight segment, a negative value an arc turning clockwise.
    std::vector<double> bulges;
};

struct PlacedLine {
    std::wstring layer;
    AcGePoint3d start;
    AcGePoint3d end;
};

// Holds copies and no entity pointers, so a result stays usable once the entities are closed. Both
// lists keep the order in which the block is walked, and the checks by index rely on it.
struct ModelSpaceContents {
    std::vector<PlacedOutline> outlines;
    std::vector<PlacedLine> lines;
    int others = 0;
};

std::wstring layerOf(const AcDbEntity& entity)
{
    // The caller owns the string that layer() returns, so it is copied before acutDelString
    // releases it.
    ACHAR* name = entity.layer();
    std::wstring layer = name;
    acutDelString(name);
    return layer;
}

// The profile's dialog answered up to OK, then the point and Enter for the angle.
std::wstring placeProfile(const std::wstring& family, const std::wstring& profile, const std::wstring& steps = L"",
                         const std::wstring& point = L"500,500")
{
    // The family comes before the profile, because choosing a family selects its first profile and
    // would undo an earlier choice. The steps stand directly before "ok", so a non-empty argument
    // must end with a line break.
    return L"_STEELPROFILE\ndialog 122\nchoose 280 " + family + L"\nchoose 290 " + profile + L"\n" + steps + L"ok\n" +
           point + L"\n\n";
}

class SteelProfileEndToEndTest : public FormworkSessionTest {
protected:
    ModelSpaceContents contents() const
    {
        ModelSpaceContents found;
        // Model space is opened by its own id rather than as the current space, so the result is
        // the same while a layout is active.
        forEachBlockEntity(drawing()->rootObjectId(AcDbDatabase::kModelSpace), AcDb::kForRead, [&](AcDbEntity* entity) {
            if (auto* line = AcDbLine::cast(entity)) {
                found.lines.push_back({layerOf(*line), line->startPoint(), line->endPoint()});
            } else if (auto* polyline = AcDbPolyline::cast(entity)) {
                PlacedOutline outline{layerOf(*polyline), {}, {}};
                for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
                    AcGePoint2d point;
                    double bulge = 0.0;
                    polyline->getPointAt(i, point);
                    polyline->getBulgeAt(i, bulge);
                    outline.points.push_back(point);
                    outline.bulges.push_back(bulge);
                }
                // EXPECT rather than ASSERT: the fatal form returns without a value and would not
                // compile in a function that returns one.
                EXPECT_TRUE(polyline->isClosed());
                found.outlines.push_back(outline);
            } else {
                // Anything that is neither line nor polyline lands here, a block reference for
                // example; a count of 0 shows that the profile was left as plain geometry.
                ++found.others;
            }
        });
        return found;
    }

    // The steel-profile settings as the drawing holds them.
    std::vector<std::wstring> settings()
    {
        std::vector<std::wstring> values;
        for (const wchar_t* key :
             {L"steelBeamLastType", L"steelBeamLastProfile", L"steelBeamSpecGrav", L"steelBeamLastView",
              L"steelBeamLastLength", L"steelBeamDrawAxis", L"steelBeamLayerVisible", L"steelBeamColorVisible",
              L"steelBeamLayerHidden", L"steelBeamColorHidden", L"steelBeamLayerAxis", L"steelBeamColorAxis"})
            values.push_back(setting(key));
        return values;
    }
};

void expectPoint(const AcGePoint3d& point, double x, double y)
{
    EXPECT_NEAR(point.x, x, 1e-6);
    EXPECT_NEAR(point.y, y, 1e-6);
}

// HE-B 200 at 1:1 in a cm drawing: 20 units wide and high, the axes 13 from its centre.
void expectHeb200Section(const ModelSpaceContents& found, double unit)
{
    // A failed ASSERT leaves only this helper, not the calling test. It guards front() here and
    // the indexed reads further down.
    ASSERT_EQ(found.outlines.size(), 1u);
    const PlacedOutline& outline = found.outlines.front();
    EXPECT_EQ(outline.layer, kVisibleLayer);
    ASSERT_EQ(outline.points.size(), 16u);
    // An I-section has 12 corners; the four between web and flanges are rounded and take two
    // vertices each, which makes 16. A quarter circle has the bulge tan(90°/4) = 0.41421, negative
    // because the fillets turn against the counterclockwise outline.
    for (size_t i = 0; i < 16; ++i)
        EXPECT_NEAR(outline.bulges[i], (i == 3 || i == 5 || i == 11 || i == 13) ? -0.41421 : 0.0, 1e-5) << i;
    EXPECT_NEAR(outline.points[0].x, 500 - 10 * unit, 1e-6);
    EXPECT_NEAR(outline.points[0].y, 500 - 10 * unit, 1e-6);
    ASSERT_EQ(found.lines.size(), 4u);
    // Offsets in centimetres from the insertion point, in the order the lines are drawn: left,
    // right, up, down. With unit 10 the first one ends at 500 - 130 = 370.
    const double ends[4][2] = {{-13, 0}, {13, 0}, {0, 13}, {0, -13}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(found.lines[i].layer, kAxisLayer);
        expectPoint(found.lines[i].start, 500, 500);
        expectPoint(found.lines[i].end, 500 + ends[i][0] * unit, 500 + ends[i][1] * unit);
    }
    EXPECT_EQ(found.others, 0);
}

} // namespace

TEST_F(SteelProfileEndToEndTest, AWideFlangeSectionIsChosenPreviewedAndPlacedAsPlainGeometry)
{
    startFormwork();
    ASSERT_TRUE(run(placeProfile(L"HE-B", L"HE-B 200",
                                 L"look 216\nlook 219\nlook 222\nlook 225\nlook 228\nlook 231\nlook 234\n"
                                 L"look 132\nwheel 132 2\nlook 132\nmdrag 132 20,0\nlook 132\nmdblclick 132\n"
                                 L"look 132\n")))
        << session->error() << text();
    // These figures do not depend on the drawing unit. The last one follows from the area and the
    // stored density: 78.1 cm² is 0.00781 m², times 7850 gives 61.3.
    for (const wchar_t* shown :
         {L"control 216: \"200\"", L"control 219: \"200\"", L"control 222: \"9.0\"", L"control 225: \"15.0\"",
          L"control 228: \"78.1\"", L"control 231: \"1.15\"", L"control 234: \"61.3\""})
        EXPECT_TRUE(shows(std::wstring(L"dialog 122 ") + shown)) << shown << text();
    // Fitted to the 26 × 26 of section and axes with a margin (zoom 0.9); two notches of the wheel
    // zoom by 2.25; a pan of 20 pixels to the right moves the camera left; a double click fits again.
    const std::wstring fitted = L"dialog 122 control 132: \"Statisch\", showing target 0,0,0 field 28.8889 x 28.8889, 13 primitives";
    // 26 / 0.9 = 28.8889, and divided by 2.25 that is 12.8395. The fitted view must be reported
    // twice, by the first look and by the one after the double click, which shows that the double
    // click resets both zoom and pan.
    EXPECT_EQ(count(fitted), 2) << text();
    EXPECT_TRUE(shows(L"showing target 0,0,0 field 12.8395 x 12.8395, 13 primitives")) << text();
    // The pan shifts the target by a tenth of the field, 12.8395 / 10 = 1.284, and leaves the zoom
    // as it was.
    EXPECT_TRUE(shows(L"showing target -1.284,0,0 field 12.8395 x 12.8395, 13 primitives")) << text();
    expectHeb200Section(contents(), 1.0);
    // Same order as the keys in settings(): a key added there needs its value at the same place
    // here. Family and profile are stored as numbers, not by name.
    const std::vector<std::wstring> stored = {L"1",  L"5",           L"7850",      L"0",           L"1000",
                                              L"1",  kVisibleLayer, L"256",       kHiddenLayer,   L"256",
                                              kAxisLayer, L"256"};
    EXPECT_EQ(settings(), stored);

    ASSERT_TRUE(saveAndReopen("steel-section")) << session->error();
    expectHeb200Section(contents(), 1.0);
    EXPECT_EQ(settings(), stored);
}

TEST_F(SteelProfileEndToEndTest, AMillimetreDrawingPlacesTheSameProfileTenTimesLarger)
{
    startFormwork();
    ASSERT_TRUE(run(L"KOBARSETTING\ndrawingUnit\n1\n")) << session->error();
    ASSERT_TRUE(run(placeProfile(L"HE-B", L"HE-B 200", L"look 228\nlook 234\n"))) << session->error() << text();
    EXPECT_TRUE(shows(L"dialog 122 control 228: \"78.1\"")) << text();
    EXPECT_TRUE(shows(L"dialog 122 control 234: \"61.3\"")) << text();
    // The section is now 200 units wide, so its first corner lies at 500 - 100 = 400 while the
    // insertion point stays at 500,500.
    expectHeb200Section(contents(), 10.0);
}

// The point is given in the current UCS; the profile lands in model space from a layout too.
TEST_F(SteelProfileEndToEndTest, TheProfileIsPlacedInTheUcsAndInModelSpaceFromALayout)
{
    startFormwork();
    ASSERT_TRUE(run(L"LAYOUT\nSet\nLayout1\nUCS\n100,50\n")) << session->error();
    // With the UCS origin at 100,50 the point 400,450 is 500,500 in world coordinates, the centre
    // that expectHeb200Section assumes.
    ASSERT_TRUE(run(placeProfile(L"HE-B", L"HE-B 200", L"", L"400,450"))) << session->error() << text();
    expectHeb200Section(contents(), 1.0);
}

TEST_F(SteelProfileEndToEndTest, EachFamilyShowsItsOwnFiguresAndOutline)
{
    struct Case {
        const wchar_t* family;
        const wchar_t* profile;
        size_t vertices;
        const wchar_t* flange;
        const wchar_t* area;
        const wchar_t* weight;
    };
    const Case cases[] = {{L"I-NP", L"I-NP 200", 20, L"11.3", L"33.4", L"26.2"},
                          {L"L-gleich", L"L 100x10", 9, L"10.0", L"19.2", L"15.0"}};
    startFormwork();
    for (const Case& c : cases) {
        // The profile of the previous round has to go, since the check below expects exactly one
        // outline in model space.
        ASSERT_TRUE(run(L"ERASE\nall\n\n")) << session->error();
        ASSERT_TRUE(run(placeProfile(c.family, c.profile, L"look 225\nlook 228\nlook 234\n")))
            << session->error() << text();
        EXPECT_TRUE(shows(std::wstring(L"dialog 122 control 225: \"") + c.flange + L"\"")) << c.profile;
        EXPECT_TRUE(shows(std::wstring(L"dialog 122 control 228: \"") + c.area + L"\"")) << c.profile;
        EXPECT_TRUE(shows(std::wstring(L"dialog 122 control 234: \"") + c.weight + L"\"")) << c.profile;
        const ModelSpaceContents found = contents();
        ASSERT_EQ(found.outlines.size(), 1u) << c.profile;
        EXPECT_EQ(found.outlines.front().points.size(), c.vertices) << c.profile;
    }
}

// Choosing a family selects its first profile; the length is edited in the views only.
TEST_F(SteelProfileEndToEndTest, AViewFromAboveTakesItsLengthWithinFiveMillimetresAndFiftyMetres)
{
    // In a millimetre drawing the length typed in the dialog and the drawn coordinates are the
    // same numbers.
    startFormwork();
    ASSERT_TRUE(run(L"KOBARSETTING\ndrawingUnit\n1\n")) << session->error();
    ASSERT_TRUE(run(L"_STEELPROFILE\ndialog 122\nchoose 280 HE-B\nlook 290\nlook 240\nchoose 290 HE-B 200\n"
                    L"click 261\nanswer ok\nset 240 4\nanswer ok\nset 240 50001\nset 240 5\nset 240 50000\n"
                    L"set 240 1000\nok\n0,0\n\n"))
        << session->error() << text();
    EXPECT_TRUE(shows(L"dialog 122 control 240: \"1000\", disabled")) << text();
    EXPECT_TRUE(shows(L"selected \"HE-B 100\"")) << text();
    // Only 4 and 50001 are refused. 5 and 50000 pass without a message, so both limits belong to
    // the range.
    EXPECT_EQ(count(L"Die Länge muss zwischen 5 und 50000 mm liegen."), 2) << text();
    const ModelSpaceContents found = contents();
    ASSERT_EQ(found.outlines.size(), 1u);
    ASSERT_EQ(found.outlines.front().points.size(), 4u);
    // Vertex 2 is the corner opposite the insertion point: the view starts at 0,0 and runs 1000
    // along x and 200, the profile's width, along y.
    EXPECT_NEAR(found.outlines.front().points[2].x, 1000, 1e-6);
    EXPECT_NEAR(found.outlines.front().points[2].y, 200, 1e-6);
    std::vector<PlacedLine> hidden;
    // Every line that is not on the hidden layer is sorted in here.
    std::vector<PlacedLine> axes;
    for (const PlacedLine& line : found.lines)
        (line.layer == kHiddenLayer ? hidden : axes).push_back(line);
    ASSERT_EQ(hidden.size(), 2u);
    // The hidden lines are the two faces of the 9 mm web about the middle at 100: 100 - 4.5 and
    // 100 + 4.5.
    EXPECT_NEAR(hidden[0].start.y, 95.5, 1e-6);
    EXPECT_NEAR(hidden[1].end.y, 104.5, 1e-6);
    ASSERT_EQ(axes.size(), 1u);
    // The axis runs past each end of the profile by 30 mm, the same overhang as the 3 cm in the
    // section.
    expectPoint(axes[0].start, -30, 100);
    expectPoint(axes[0].end, 1030, 100);
    EXPECT_EQ(setting(L"steelBeamLastView"), L"1");
    EXPECT_EQ(setting(L"steelBeamLastLength"), L"1000");
}

TEST_F(SteelProfileEndToEndTest, CancelLeavesTheDrawingAndEscapeAtTheJigPlacesNothing)
{
    startFormwork();
    const std::string before = dump();
    ASSERT_TRUE(run(L"_STEELPROFILE\ndialog 122\nchoose 280 HE-B\nclick 262\ncancel\n")) << session->error() << text();
    // Family and view were changed before Cancel, so an empty difference also shows that the
    // dialog writes no setting until OK.
    EXPECT_EQ(changedSince(before), "");

    ASSERT_TRUE(run(L"_STEELPROFILE\ndialog 122\nchoose 280 HE-B\nclick 262\nok\n*CANCEL*\n"))
        << session->error() << text();
    const ModelSpaceContents found = contents();
    EXPECT_TRUE(found.outlines.empty());
    EXPECT_TRUE(found.lines.empty());
    // The choice was made: it stays for the next run.
    EXPECT_EQ(setting(L"steelBeamLastType"), L"1");
    // The section is stored as 0, the view behind control 261 as 1 and the one behind 262 as 2.
    EXPECT_EQ(setting(L"steelBeamLastView"), L"2");
}

TEST_F(SteelProfileEndToEndTest, WithoutTheCatalogueTheCommandSaysSoAndCreatesNoFile)
{
    startFormwork();
    const std::filesystem::path catalogue = folder.file("databases/Steelprofiles.db3");
    // Removed after startFormwork, so it is the command itself that meets the missing file.
    std::filesystem::remove(catalogue);
    ASSERT_TRUE(run(L"_STEELPROFILE\nanswer ok\n")) << session->error() << text();
    EXPECT_TRUE(shows(L"Die Stahlprofil-Datenbank Steelprofiles.db3 kann nicht geöffnet werden.")) << text();
    EXPECT_FALSE(shows(L"dialog 122")) << text();
    // Opening a database can create an empty file in place of a missing one; the path must still
    // be free afterwards.
    EXPECT_FALSE(std::filesystem::exists(catalogue));
}
