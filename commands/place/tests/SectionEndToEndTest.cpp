// Section distributions as the engineer makes them: bars seen in section along a line or an arc,
// edited live, turned to the other side, and single bars in section; every way out leaves the
// drawing as it was.
#include "PlaceSessionTest.h"

namespace {

class SectionEndToEndTest : public PlaceSessionTest {
protected:
    // Position 1 with diameter 10, spacing 150, drawn far from where the sections go.
    bool createPositionOfDiameter10()
    {
        return run(L"LINE\n0,2000\n1000,2000\n\n_POSMAIN\npick 500,2000\ndialog 110\nchoose 271 10\nok\n0,2500\n"
                   L"1200,2600\n\n");
    }
    static bool allAt(const std::vector<std::pair<double, double>>& centres, double y)
    {
        for (const auto& [x, at] : centres)
            if (std::abs(at - y) > 1e-3)
                return false;
        return !centres.empty();
    }
    static constexpr const wchar_t* kSectionOfLine =
        // A line of 1000 mm (drawing unit cm); both ends kept; the bars to the left; a dot of 10 mm
        // (0.2 mm on paper at 1:50).
        L"LINE\n0,0\n100,0\n\n_POSCUTMULTI\npick 50,0\n\n\n50,10\ndialog 113\nclick 241\nset 222 0.2\nok\n";
};

TEST_F(SectionEndToEndTest, ALineOfOneMetreGivesEightDotsOnItsSideAndSwitchingSidesTurnsThem)
{
    startPlace();
    ASSERT_TRUE(createPositionOfDiameter10()) << session->error() << text();
    ASSERT_TRUE(run(kSectionOfLine)) << session->error() << text();
    ASSERT_EQ(objects("QZTRAusSchnittLinear").size(), 1u) << text();
    EXPECT_EQ(objects("AcDbLine").size(), 1u);
    auto centres = dots("left.svg", "0.500");
    EXPECT_EQ(centres.size(), 8u);
    EXPECT_TRUE(allAt(centres, 0.5));
    ASSERT_TRUE(saveAndReopen("section")) << session->error();
    EXPECT_EQ(dots("reopened.svg", "0.500"), centres);
    ASSERT_TRUE(run(L"_POSCUTSIDE\nall\n\n")) << session->error() << text();
    centres = dots("right.svg", "0.500");
    EXPECT_EQ(centres.size(), 8u);
    EXPECT_TRUE(allAt(centres, -0.5));
    ASSERT_TRUE(run(L"_POSCUTSIDE\nall\n\n")) << session->error() << text();
    EXPECT_TRUE(allAt(dots("back.svg", "0.500"), 0.5));
    // The distribution is listed by its position and takes its spacing.
    const std::string section = onlyHandle("QZTRAusSchnittLinear");
    const std::vector<FiledObject> reactors = objects("QZTRPosHerausReact");
    ASSERT_EQ(reactors.size(), 1u);
    EXPECT_NE(std::find(reactors[0].values.begin(), reactors[0].values.end(), "SoftPointerId " + section),
              reactors[0].values.end());
}

TEST_F(SectionEndToEndTest, EveryWayOutOfTheCommandAndTheEditLeavesTheDrawingAsItWas)
{
    const wchar_t* ways[] = {
        L"*CANCEL*\n",                              // the path
        L"pick 50,0\n*CANCEL*\n",                   // the start trim
        L"pick 50,0\n\n*CANCEL*\n",                 // the end trim
        L"pick 50,0\n\n\n*CANCEL*\n",               // the side
        L"pick 50,0\n\n\n50,10\ndialog 113\nclick 239\nclick 252\ncancel\n", // the dialog
    };
    for (const wchar_t* way : ways) {
        SCOPED_TRACE(std::string(way, way + std::wcslen(way)));
        startPlace();
        ASSERT_TRUE(createPositionOfDiameter10()) << session->error() << text();
        ASSERT_TRUE(run(L"LINE\n0,0\n100,0\n\n")) << session->error();
        const std::string before = dump();
        ASSERT_TRUE(run(std::wstring(L"_POSCUTMULTI\n") + way)) << session->error() << text();
        EXPECT_EQ(changedSince(before), "");
        stop();
    }
    startPlace();
    ASSERT_TRUE(createPositionOfDiameter10()) << session->error() << text();
    ASSERT_TRUE(run(kSectionOfLine)) << session->error() << text();
    const std::string before = dump();
    ASSERT_TRUE(run(L"dblclick handle " + onlyHandleText("QZTRAusSchnittLinear") +
                    L"\ndialog 113\nclick 239\nclick 234\nuncheck 250\nclick 240\ncancel\n"))
        << session->error() << text();
    EXPECT_EQ(changedSince(before), "");
}

// Escape at every prompt of POSCUTSINGLE leaves the drawing as it was, without the layer made
// for the dragged bar.
TEST_F(SectionEndToEndTest, EscapeAtEveryPromptOfASingleBarLeavesTheDrawingAsItWas)
{
    for (const wchar_t* way : {L"*CANCEL*\n", L"\n*CANCEL*\n"}) {
        SCOPED_TRACE(std::string(way, way + std::wcslen(way)));
        startPlace();
        ASSERT_TRUE(createPositionOfDiameter10()) << session->error() << text();
        const std::string before = dump();
        ASSERT_TRUE(run(std::wstring(L"_POSCUTSINGLE\n") + way)) << session->error() << text();
        EXPECT_EQ(changedSince(before), "");
        stop();
    }
}

// A manual dot diameter of 0 or below would draw the dots outside the bar: both section dialogs
// refuse it with their message, and the distribution keeps the diameter it had.
TEST_F(SectionEndToEndTest, AManualDotDiameterOfZeroOrBelowIsRefused)
{
    startPlace();
    ASSERT_TRUE(createPositionOfDiameter10()) << session->error() << text();
    ASSERT_TRUE(run(kSectionOfLine)) << session->error() << text();
    ASSERT_TRUE(run(L"_POSCUTSINGLE\n_R\n300,300\ndialog 112\nclick 242\nset 222 0.4\nok\n"))
        << session->error() << text();
    const auto records = [&] {
        return std::pair{objects("QZTRAusSchnittLinear").at(0).values, objects("QZTRAusSchnittSingle").at(0).values};
    };
    const auto before = records();
    const std::wstring refused = L"Der Punktdurchmesser muss grösser als 0 sein.";
    ASSERT_TRUE(run(L"dblclick handle " + onlyHandleText("QZTRAusSchnittLinear") +
                    L"\ndialog 113\nanswer ok\nset 222 -5\nanswer ok\nset 222 0\nok\n"))
        << session->error() << text();
    ASSERT_TRUE(run(L"dblclick handle " + onlyHandleText("QZTRAusSchnittSingle") +
                    L"\ndialog 112\nanswer ok\nset 222 -5\nanswer ok\nset 222 0\nok\n"))
        << session->error() << text();
    EXPECT_EQ(count(refused), 4) << text();
    EXPECT_EQ(records(), before);
    ASSERT_TRUE(run(L"dblclick handle " + onlyHandleText("QZTRAusSchnittSingle") + L"\ndialog 112\nset 222 0.3\nok\n"))
        << session->error() << text();
    EXPECT_NE(records().second, before.second);
    EXPECT_EQ(count(refused), 4) << text();
}

// A trimmed start may not be met by the end: the arc would close into a full circle.
TEST_F(SectionEndToEndTest, AnArcTrimmedAtItsStartRefusesAnEndOnThatStart)
{
    startPlace();
    ASSERT_TRUE(createPositionOfDiameter10()) << session->error() << text();
    ASSERT_TRUE(run(L"ARC\n100,0\n70.7107,70.7107\n0,100\n")) << session->error() << text();
    // The start moves to 45 degrees; an end there is refused, Enter keeps the end at 90 degrees.
    ASSERT_TRUE(run(L"_POSCUTMULTI\npick 70.7107,70.7107\n70.7107,70.7107\n70.7107,70.7107\n\n10,10\ndialog 113\nok\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"Anfangs- und Endpunkt dürfen nicht zusammenfallen."), 1) << text();
    const std::vector<FiledObject> sections = objects("QZTRAusSchnittRadial");
    ASSERT_EQ(sections.size(), 1u) << text();
    EXPECT_EQ(objects("AcDbArc").size(), 1u);
    // Only the eighth of a circle from 45 to 90 degrees carries dots.
    const auto centres = dots("arc.svg", "1.250");
    ASSERT_FALSE(centres.empty());
    for (const auto& [x, y] : centres)
        EXPECT_GE(y, x - 1.0) << x << "," << y;
}

TEST_F(SectionEndToEndTest, ASingleBarIsAlignedByKeywordAndEditedLive)
{
    startPlace();
    ASSERT_TRUE(createPositionOfDiameter10()) << session->error() << text();
    // The third keyword puts the dot to the right of the point.
    ASSERT_TRUE(run(L"_POSCUTSINGLE\n_R\n300,300\ndialog 112\nok\n")) << session->error() << text();
    std::vector<FiledObject> bars = objects("QZTRAusSchnittSingle");
    ASSERT_EQ(bars.size(), 1u) << text();
    EXPECT_NE(std::find(bars[0].values.begin(), bars[0].values.end(), "Vector3d 1 0 0"), bars[0].values.end())
        << dump();
    EXPECT_NE(std::find(bars[0].values.begin(), bars[0].values.end(), "Point3d 300 300 0"), bars[0].values.end());
    const std::string before = dump();
    ASSERT_TRUE(run(L"dblclick handle " + onlyHandleText("QZTRAusSchnittSingle") +
                    L"\ndialog 112\nclick 232\nclick 242\nset 222 250\ncancel\n"))
        << session->error() << text();
    EXPECT_EQ(changedSince(before), "");
    // Enter during the drag edits an existing bar; the dragged one does not stay.
    ASSERT_TRUE(run(L"_POSCUTSINGLE\n\nhandle " + onlyHandleText("QZTRAusSchnittSingle") +
                    L"\ndialog 112\nclick 240\nok\n"))
        << session->error() << text();
    bars = objects("QZTRAusSchnittSingle");
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_NE(std::find(bars[0].values.begin(), bars[0].values.end(), "Vector3d 1 -1 0"), bars[0].values.end());
    ASSERT_TRUE(saveAndReopen("single")) << session->error();
    bars = objects("QZTRAusSchnittSingle");
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_NE(std::find(bars[0].values.begin(), bars[0].values.end(), "Vector3d 1 -1 0"), bars[0].values.end());
}

} // namespace

namespace {

class SectionSpacingEndToEndTest : public SectionEndToEndTest {};

// A setting maxGrid below the smallest spacing the diameter allows would refuse every spacing:
// the smallest allowed wins.
TEST_F(SectionSpacingEndToEndTest, TheSpacingDialogStaysUsableWhenMaxGridIsBelowTheMinimum)
{
    folder.exec("databases/Appldata.db3", "UPDATE tbl_Appl_Setting SET dataValue = '20' WHERE dataName = 'maxGrid'");
    startPlace();
    ASSERT_TRUE(createPositionOfDiameter10()) << session->error() << text();
    ASSERT_TRUE(run(kSectionOfLine)) << session->error() << text();
    // Diameter 10 allows 30 mm at least: 40 is refused with 30 in the field, which OK then takes.
    ASSERT_TRUE(run(L"dblclick handle " + onlyHandleText("QZTRAusSchnittLinear") +
                    L"\ndialog 113\ndialog 111\nset 221 40\nanswer ok\nclick 1\nok\nclick 243\nok\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"Das Raster darf höchstens 30 mm sein."), 1) << text();
    const std::vector<FiledObject> sections = objects("QZTRAusSchnittLinear");
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_NE(std::find(sections[0].values.begin(), sections[0].values.end(), "UInt16 30"), sections[0].values.end())
        << dump();
    EXPECT_EQ(std::find(sections[0].values.begin(), sections[0].values.end(), "UInt16 150"), sections[0].values.end());
}

// A pick loop that asks again after a miss ends when the input does, instead of asking forever.
TEST_F(SectionSpacingEndToEndTest, APickLoopEndsWhenTheInputRunsOut)
{
    startPlace();
    ASSERT_TRUE(createPositionOfDiameter10()) << session->error() << text();
    EXPECT_FALSE(run(L"_EDITCUTMULTI\npick 5000,5000\n"));
    EXPECT_NE(session->error().find(L"input ended"), std::wstring::npos) << session->error();
    EXPECT_EQ(count(L"Es wurde nichts gewählt."), 1) << text();
}

} // namespace

namespace {

class SectionCountEndToEndTest : public SectionEndToEndTest {};

// Counting by number: fewer than two bars are refused with 2 in the field, which OK then takes;
// the side hints shown while the dialog is open are gone afterwards.
TEST_F(SectionCountEndToEndTest, ACountBelowTwoIsRefusedAndTwoBarsAreDrawn)
{
    startPlace();
    ASSERT_TRUE(createPositionOfDiameter10()) << session->error() << text();
    ASSERT_TRUE(run(kSectionOfLine)) << session->error() << text();
    const std::string before = dump();
    ASSERT_TRUE(run(L"dblclick handle " + onlyHandleText("QZTRAusSchnittLinear") +
                    L"\ndialog 113\nclick 239\ndialog 115\nset 221 1\nanswer ok\nclick 1\nok\nclick 244\nok\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"Die Stückzahl muss mindestens 2 sein."), 1) << text();
    EXPECT_EQ(dots("two.svg", "0.500").size(), 2u);
    // Nothing but the section changed: no hint stays behind.
    EXPECT_EQ(objects("AcDbCircle").size(), 0u);
    EXPECT_EQ(objects("AcDbText").size(), 0u);
    EXPECT_NE(before, dump());
}

} // namespace

namespace {

class SectionAlongPlacedBarEndToEndTest : public SectionEndToEndTest {};

// A placed bar drawn without its bends gives the section its own segment, ends as they were.
TEST_F(SectionAlongPlacedBarEndToEndTest, APlacedBarGivesTheSectionItsSegment)
{
    startPlace();
    ASSERT_TRUE(createPositionOfDiameter10()) << session->error() << text();
    ASSERT_EQ(objects("QZTRPosVerlegt").size(), 1u);
    ASSERT_TRUE(run(L"_POSCUTMULTI\npick 500,2000\n\n\n500,2100\ndialog 113\nok\n")) << session->error() << text();
    const std::vector<FiledObject> sections = objects("QZTRAusSchnittLinear");
    ASSERT_EQ(sections.size(), 1u) << text();
    const std::vector<std::string>& values = sections[0].values;
    EXPECT_NE(std::find(values.begin(), values.end(), "Point3d 0 2000 0"), values.end()) << dump();
    EXPECT_NE(std::find(values.begin(), values.end(), "Point3d 1000 2000 0"), values.end());
    EXPECT_EQ(objects("AcDbLine").size(), 0u);
}

} // namespace
