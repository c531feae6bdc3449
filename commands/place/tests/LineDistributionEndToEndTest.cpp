// Line distributions as the engineer makes them: along two points, a line or a straight polyline
// segment, edited live in their dialog, offset in a batch; Cancel leaves the drawing as it was.
#include "PlaceSessionTest.h"
#include "ShownMessageBoxes.h"

#include <algorithm>

namespace {

class LineDistributionEndToEndTest : public PlaceSessionTest {
protected:
    // The filed fields of the one line distribution, from the end of its record.
    struct LineFields {
        std::string position, length, offset, side, endPoint, startPoint, basePoint;
    };
    LineFields lineFields() const
    {
        const std::vector<FiledObject> lines = objects("QZTRAusLinie");
        if (lines.size() != 1)
            return {};
        const FiledObject& line = lines[0];
        std::string position;
        for (const std::string& value : line.values)
            if (value.rfind("HardPointerId", 0) == 0 && pointedHandle(value) == onlyHandle("QZTRPosHeraus"))
                position = pointedHandle(value);
        return {position,        line.fromEnd(6), line.fromEnd(5), line.fromEnd(3),
                line.fromEnd(2), line.fromEnd(1), line.fromEnd(0)};
    }
    std::wstring lineHandle() const
    {
        const std::string handle = onlyHandle("QZTRAusLinie");
        return std::wstring(handle.begin(), handle.end());
    }
    bool listedByPosition() const
    {
        const std::vector<FiledObject> reactors = objects("QZTRPosHerausReact");
        return reactors.size() == 1 && std::find(reactors[0].values.begin(), reactors[0].values.end(),
                                                 "SoftPointerId " + onlyHandle("QZTRAusLinie")) !=
                                           reactors[0].values.end();
    }
};

TEST_F(LineDistributionEndToEndTest, TheDistributionLiesWhereThePickPutsItAndComesBackFromTheFile)
{
    struct Case {
        const char* name;
        const wchar_t* drawing;
        const wchar_t* pick;
        const char* side;
        const char* start;
        const char* end;
        const char* base;
    };
    const Case cases[] = {
        // Two points: the base point is their middle; left of the direction is side 0.
        {"points", L"", L"_Points\n0,-1000\n1000,-1000\n500,-900\n", "0", "0 -1000 0", "1000 -1000 0", "500 -1000 0"},
        // A line: the base point is the picked point; right of the direction is side 1.
        {"line", L"LINE\n0,-2000\n1000,-2000\n\n", L"pick 300,-2000\n300,-2100\n", "1", "0 -2000 0", "1000 -2000 0",
         "300 -2000 0"},
        // A polyline picked on its arc segment first: asked again, then its straight segment.
        {"polyline", L"PLINE\n0,-3000\n1000,-3000\nArc\n1000,-2000\n\n", L"pick 1500,-2500\npick 400,-3000\n400,-2900\n",
         "0", "0 -3000 0", "1000 -3000 0", "400 -3000 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startPlace();
        ASSERT_TRUE(createPositionOne()) << session->error() << text();
        ASSERT_TRUE(run(c.drawing)) << session->error() << text();
        ASSERT_TRUE(run(std::wstring(L"_POSBARSINGLE\n") + c.pick + L"dialog 114\nset 222 25\nok\n"))
            << session->error() << text();
        for (int pass = 0; pass < 2; ++pass) {
            const LineFields fields = lineFields();
            EXPECT_EQ(fields.position, onlyHandle("QZTRPosHeraus")) << text();
            EXPECT_EQ(fields.length, "UInt16 25");
            EXPECT_EQ(fields.offset, "UInt16 50");
            EXPECT_EQ(fields.side, std::string("UInt8 ") + c.side);
            EXPECT_EQ(fields.startPoint, std::string("Point3d ") + c.start);
            EXPECT_EQ(fields.endPoint, std::string("Point3d ") + c.end);
            EXPECT_EQ(fields.basePoint, std::string("Point3d ") + c.base);
            EXPECT_TRUE(listedByPosition());
            // The construction line is gone; a drawn line stays.
            EXPECT_EQ(objects("AcDbLine").size(), std::string(c.name) == "line" ? 1u : 0u);
            if (pass == 0) {
                ASSERT_TRUE(saveAndReopen(c.name)) << session->error();
            }
        }
        if (std::string(c.name) == "polyline") {
            EXPECT_EQ(count(L"Bogensegmente können nicht gewählt werden."), 1) << text();
        }
        stop();
    }
}

// Each way out before OK leaves the drawing exactly as it was.
TEST_F(LineDistributionEndToEndTest, CancelOrEscapeAtAnyStepLeavesTheDrawingAsItWas)
{
    const wchar_t* ways[] = {
        L"*CANCEL*\n",                                                  // the line pick
        L"_Points\n0,-1000\n*CANCEL*\n",                                // the second point
        L"_Points\n0,-1000\n1000,-1000\n*CANCEL*\n",                    // the side
        L"_Points\n0,-1000\n1000,-1000\n500,-900\ndialog 114\nset 221 80\nset 222 25\ncancel\n", // the dialog
    };
    for (const wchar_t* way : ways) {
        SCOPED_TRACE(std::string(way, way + std::wcslen(way)));
        startPlace();
        ASSERT_TRUE(createPositionOne()) << session->error() << text();
        const std::string before = dump();
        ASSERT_TRUE(run(std::wstring(L"_POSBARSINGLE\n") + way)) << session->error() << text();
        EXPECT_EQ(objects("QZTRAusLinie").size(), 0u);
        EXPECT_EQ(objects("AcDbLine").size(), 0u);
        EXPECT_EQ(changedSince(before), "");
        stop();
    }
}

TEST_F(LineDistributionEndToEndTest, WithoutAPositionTheCommandSaysSoAndMakesNothing)
{
    startPlace();
    ASSERT_TRUE(run(L"_POSBARSINGLE\n")) << session->error() << text();
    const std::vector<DriverLogEntry> boxes = shownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"Die Zeichnung enthält keine Position. (010/001)");
    EXPECT_EQ(objects("QZTRAusLinie").size(), 0u);
}

TEST_F(LineDistributionEndToEndTest, EditingByDoubleClickWritesLiveAndCancelTakesItAllBack)
{
    startPlace();
    ASSERT_TRUE(createPositionOne()) << session->error() << text();
    ASSERT_TRUE(run(L"_POSBARSINGLE\n_Points\n0,-1000\n1000,-1000\n500,-900\ndialog 114\nok\n")) << session->error();
    const std::string before = dump();
    // Lengths outside 1 to 1000 are clamped; Cancel takes every change back.
    ASSERT_TRUE(run(L"dblclick handle " + lineHandle() + L"\ndialog 114\nset 221 70\nset 222 2500\ncancel\n"))
        << session->error() << text();
    EXPECT_EQ(changedSince(before), "");
    ASSERT_TRUE(run(L"dblclick handle " + lineHandle() + L"\ndialog 114\nset 221 70\nset 222 0\nok\n"))
        << session->error() << text();
    EXPECT_EQ(lineFields().offset, "UInt16 70");
    EXPECT_EQ(lineFields().length, "UInt16 1");
    // The typed command asks for the distribution; a wrong pick is named and asked again.
    ASSERT_TRUE(run(L"_EDITBARSINGLE\npick 500,500\nhandle " + lineHandle() + L"\ndialog 114\nset 222 2500\nok\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"Das gewählte Objekt ist keine Einzelstabverteilung."), 1) << text();
    EXPECT_EQ(lineFields().length, "UInt16 1000");
}

TEST_F(LineDistributionEndToEndTest, TheOffsetCommandSetsTheTypedValueOrTheSettingOnEnter)
{
    struct Case {
        const wchar_t* answer;
        const char* offset;
    };
    for (const Case& c : {Case{L"25\n", "UInt16 25"}, Case{L"\n", "UInt16 50"}}) {
        startPlace();
        ASSERT_TRUE(createPositionOne()) << session->error() << text();
        ASSERT_TRUE(run(L"_POSBARSINGLE\n_Points\n0,-1000\n1000,-1000\n500,-900\ndialog 114\nset 221 10\nok\n"))
            << session->error();
        ASSERT_EQ(lineFields().offset, "UInt16 10");
        ASSERT_TRUE(run(std::wstring(L"_BARSINGLEOFFSET\n") + c.answer + L"all\n\n")) << session->error() << text();
        EXPECT_EQ(lineFields().offset, c.offset);
        EXPECT_EQ(count(L"Versatz in mm <50>:"), 1) << text();
        ASSERT_TRUE(saveAndReopen("offset")) << session->error();
        EXPECT_EQ(lineFields().offset, c.offset);
        stop();
    }
}

} // namespace

namespace {

class TranslatedPromptEndToEndTest : public LineDistributionEndToEndTest {};

// A translated prompt is shown as it stands: a "%" a translator typed is no format.
TEST_F(TranslatedPromptEndToEndTest, APercentSignInATranslatedPromptPrintsAsItStands)
{
    folder.exec("databases/Translation.db3",
                "UPDATE tbl_CommandText_010 SET german = 'Versatz %s %d in mm <%1>:' WHERE tid = '037'");
    startPlace();
    ASSERT_TRUE(run(L"_BARSINGLEOFFSET\n*CANCEL*\n")) << session->error() << text();
    EXPECT_EQ(count(L"Versatz %s %d in mm <50>:"), 1) << text();
}

} // namespace

namespace {

class LineEditPickfirstEndToEndTest : public LineDistributionEndToEndTest {};

// The edit takes the pick-first set only when it holds that one distribution: two entities are
// let go and the command asks; one entity of another class ends it without a prompt.
TEST_F(LineEditPickfirstEndToEndTest, OnlyASingleLineDistributionInThePickfirstSetIsEditedWithoutAPick)
{
    startPlace();
    ASSERT_TRUE(createPositionOne()) << session->error() << text();
    ASSERT_TRUE(run(L"_POSBARSINGLE\n_Points\n0,-1000\n1000,-1000\n500,-900\ndialog 114\nok\n")) << session->error();
    const std::wstring position = onlyHandleText("QZTRPosHeraus");
    ASSERT_TRUE(run(L".select handles " + position + L"\n_EDITBARSINGLE\n")) << session->error() << text();
    EXPECT_EQ(count(L"Einzelstabverteilung wählen:"), 0) << text();
    ASSERT_TRUE(run(L".select handles " + lineHandle() + L" " + position + L"\n_EDITBARSINGLE\nhandle " + lineHandle() +
                    L"\ndialog 114\nset 221 90\nok\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"Einzelstabverteilung wählen:"), 1) << text();
    EXPECT_EQ(lineFields().offset, "UInt16 90");
}

} // namespace

namespace {

class LastNumberEndToEndTest : public LineDistributionEndToEndTest {};

// The position chosen in the dialog is the one the next distribution starts with.
TEST_F(LastNumberEndToEndTest, TheNextDistributionTakesThePositionChosenLast)
{
    startPlace();
    ASSERT_TRUE(createPositionOne()) << session->error() << text();
    ASSERT_TRUE(run(L"LINE\n0,3000\n1000,3000\n\n_POSMAIN\npick 500,3000\ndialog 110\nok\n0,3500\n1200,3600\n\n"))
        << session->error() << text();
    // The drawing's last number is still 1; choosing 2 in the dialog makes 2 the last.
    std::string second;
    for (const FiledObject& shape : objects("QZTRPosHeraus"))
        if (ShapeRecord(shape).field("number") == "2")
            second = shape.handle;
    ASSERT_FALSE(second.empty()) << dump();
    ASSERT_TRUE(run(L"_POSBARSINGLE\n_Points\n0,-1000\n1000,-1000\n500,-900\ndialog 114\nchoose 249 2\nok\n"
                    L"_POSBARSINGLE\n_Points\n0,-2000\n1000,-2000\n500,-1900\ndialog 114\nok\n"))
        << session->error() << text();
    const std::vector<FiledObject> lines = objects("QZTRAusLinie");
    ASSERT_EQ(lines.size(), 2u);
    for (const FiledObject& line : lines)
        EXPECT_NE(std::find(line.values.begin(), line.values.end(), "HardPointerId " + second), line.values.end())
            << line.handle;
}

} // namespace
