// POSMAIN as the engineer uses it: a drawn line becomes position 1 with its shape, segment
// labels, label and placed bar, linked and counted; Cancel at any step leaves the drawing as it was.
#include "CreateSessionTest.h"

#include <algorithm>

namespace {

class PositionCommandEndToEndTest : public CreateSessionTest {
protected:
    // The line 0,0 - 1000,0 turned into a position: shape dragged to 0,500, label at 1200,600.
    static constexpr const wchar_t* kLineToPosition =
        L"LINE\n0,0\n1000,0\n\n_POSMAIN\npick 500,0\ndialog 110\nok\n0,500\n1200,600\n\n";

    void expectPositionOne()
    {
        ASSERT_EQ(objects("AcDbLine").size(), 0u) << text();
        const std::vector<FiledObject> shapes = objects("QZTRPosHeraus");
        ASSERT_EQ(shapes.size(), 1u) << text();
        const ShapeRecord shape(shapes[0]);
        EXPECT_EQ(shape.field("number"), "1");
        EXPECT_EQ(shape.field("diameter"), "12");
        EXPECT_EQ(shape.field("grid"), "150");
        EXPECT_EQ(shape.field("firstHook"), "0");
        EXPECT_EQ(shape.field("posType"), "0");
        // Six vertices: two hook vertices at each end of the bar; a label per segment.
        ASSERT_EQ(shape.segmentLabels.size(), 5u);
        EXPECT_EQ(objects("QZTRPosLaenge").size(), 5u);

        const std::vector<FiledObject> labels = objects("QZTRBezHeraus");
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(pointedHandle(labels[0].fromEnd(7)), shapes[0].handle);
        EXPECT_EQ(labels[0].fromEnd(10), "Point3d 1200 600 0");
        EXPECT_EQ(shape.field("bezHeraus"), labels[0].handle);

        const std::vector<FiledObject> placed = objects("QZTRPosVerlegt");
        ASSERT_EQ(placed.size(), 1u);
        const std::vector<FiledObject> reactors = objects("QZTRPosHerausReact");
        ASSERT_EQ(reactors.size(), 1u);
        const std::vector<std::string>& listed = reactors[0].values;
        EXPECT_NE(std::find(listed.begin(), listed.end(), "SoftPointerId " + placed[0].handle), listed.end());
        const std::vector<FiledObject> container = objects("QZTRPosHerausContainer");
        ASSERT_EQ(container.size(), 1u);
        const std::vector<std::string>& entries = container[0].values;
        EXPECT_NE(std::find_if(entries.begin(), entries.end(),
                               [&](const std::string& value) { return pointedHandle(value) == shapes[0].handle; }),
                  entries.end());
    }
};

TEST_F(PositionCommandEndToEndTest, ALineBecomesPositionOneAndComesBackFromTheFile)
{
    startCreate();
    ASSERT_TRUE(run(kLineToPosition)) << session->error() << text();
    expectPositionOne();
    ASSERT_TRUE(saveAndReopen("position")) << session->error();
    expectPositionOne();
    ASSERT_TRUE(run(L"KOBARRECOVER\n")) << session->error();
    EXPECT_EQ(count(L"Es wurden 0 Fehler behoben."), 1) << text();
}

// A circle becomes a ring stirrup whose overlap label sits at the ring's top: exactly where reading
// the drawing places it, so that the saved drawing reads back as the session had it, for any
// radius (one that is no whole number of centimetres included).
TEST_F(PositionCommandEndToEndTest, ARingReadsBackAsTheSessionHadIt)
{
    startCreate();
    ASSERT_TRUE(run(L"CIRCLE\n1234.5,-2000.3\n817.77\n_POSMAIN\npick 2052.27,-2000.3\ndialog 110\nok\n3000,-2800\n"
                    L"4000,0\n\nCIRCLE\n-500,700\n33.3\n_POSMAIN\npick -466.7,700\ndialog 110\nok\n-3000,-2800\n"
                    L"4000,500\n\n"))
        << session->error() << text();
    ASSERT_EQ(objects("QZTRPosHeraus").size(), 2u) << text();
    const std::string inSession = dump();
    ASSERT_TRUE(saveAndReopen("rings")) << session->error();
    EXPECT_EQ(changedSince(inSession), "");
}

// Each way out before the end leaves the drawing exactly as it was (apart from the next handle).
TEST_F(PositionCommandEndToEndTest, CancelAtAnyStepLeavesTheDrawingAsItWas)
{
    const std::vector<std::wstring> cancelled = {
        L"*CANCEL*\n",                                       // the pick
        L"pick 500,0\ndialog 110\ncancel\n",                 // the dialog
        L"pick 500,0\ndialog 110\nok\n*CANCEL*\n",           // the shape jig
        L"pick 500,0\ndialog 110\nok\n0,500\n*CANCEL*\n",    // the label's point
        L"pick 500,0\ndialog 110\nok\n0,500\n1200,600\n*CANCEL*\n", // the label's angle
    };
    for (const std::wstring& answers : cancelled) {
        SCOPED_TRACE(std::string(answers.begin(), answers.end()));
        startCreate();
        ASSERT_TRUE(run(L"LINE\n0,0\n1000,0\n\n")) << session->error();
        const std::string before = dump();
        ASSERT_TRUE(run(L"_POSMAIN\n" + answers)) << session->error();
        EXPECT_EQ(objects("QZTRPosHeraus").size(), 0u) << text();
        EXPECT_EQ(objects("QZTRBezHeraus").size(), 0u);
        EXPECT_EQ(objects("QZTRPosLaenge").size(), 0u);
        EXPECT_EQ(objects("AcDbLine").size(), 1u);
        EXPECT_EQ(changedSince(before), "");
        stop();
    }
}

// A line longer than any bar built, a kilometre and more, becomes no position: POSMAIN says why and
// leaves the drawing as it was.
TEST_F(PositionCommandEndToEndTest, ALineLongerThanAnyBarBuiltBecomesNoPosition)
{
    startCreate();
    ASSERT_TRUE(run(L"LINE\n0,0\n200000000,0\n\n")) << session->error();
    const std::string before = dump();
    ASSERT_TRUE(run(L"_POSMAIN\npick 500,0\ndialog 110\nok\n")) << session->error() << text();
    EXPECT_EQ(count(L"A bar would be longer than 1000 m after this edit and stays as it was."), 1) << text();
    EXPECT_EQ(objects("QZTRPosHeraus").size(), 0u) << text();
    EXPECT_EQ(changedSince(before), "");
}

// A position's real outline is the position's own hidden polyline, not geometry the user drew:
// named by its handle or gathered with everything else, no command takes it for a bar or an edge.
TEST_F(PositionCommandEndToEndTest, APositionsOutlineIsNoGeometryToMakeABarOf)
{
    startCreate();
    ASSERT_TRUE(run(kLineToPosition)) << session->error() << text();
    const std::string outline = ShapeRecord(objects("QZTRPosHeraus").at(0)).field("realPolyId");
    const std::wstring byHandle = L"handle " + std::wstring(outline.begin(), outline.end()) + L"\n";
    const std::string before = dump();
    ASSERT_TRUE(run(L"_POSMAIN\n" + byHandle + L"*CANCEL*\n")) << session->error();
    EXPECT_EQ(count(L"Dieses Objekt kann keine Position werden."), 1) << text();
    ASSERT_TRUE(run(L"_POSMAIN\n_Join\nall\n\n")) << session->error();
    EXPECT_EQ(count(L"Aus der Auswahl konnte keine Polylinie gebildet werden."), 1) << text();
    ASSERT_TRUE(run(L"_NEWBAR\n" + byHandle + L"*CANCEL*\n")) << session->error();
    EXPECT_EQ(count(L"Bitte eine Linie oder Polylinie wählen."), 1) << text();
    EXPECT_EQ(changedSince(before), "");
}

// REDO takes back the U of an ERASE: the position, its labels and its placed bar go again, with
// the container and the links as the ERASE left them; U brings them back once more.
TEST_F(PositionCommandEndToEndTest, RedoOfAnUndoneEraseGivesTheDrawingWithoutThePosition)
{
    startCreate();
    ASSERT_TRUE(run(kLineToPosition)) << session->error() << text();
    ASSERT_TRUE(run(L"ERASE\npick 500,500\n\n")) << session->error() << text();
    const std::string erased = dump();
    ASSERT_TRUE(run(L"U\n")) << session->error() << text();
    {
        SCOPED_TRACE("undone");
        expectPositionOne();
    }
    ASSERT_TRUE(run(L"REDO\n")) << session->error() << text();
    EXPECT_EQ(changedSince(erased), "");
    ASSERT_TRUE(run(L"U\n")) << session->error() << text();
    SCOPED_TRACE("undone again");
    expectPositionOne();
}

// Positions are numbered from 1 to 1000. Once 1000 is taken a new position gets the lowest free
// number; with every number taken POSMAIN says so and makes nothing, and no number beyond the
// range is ever stored.
TEST_F(PositionCommandEndToEndTest, ANewPositionTakesAFreeNumberOfTheRangeOrNoneWhenItIsFull)
{
    start({L"KOBAR_DataDB", L"KOBAR_ObjectsDB", L"KOBAR_ObjectsTest", L"KOBAR_CreateUI"});
    std::wstring positions;
    for (int number = 1; number <= 1000; ++number)
        positions +=
            L"TESTNUMBEREDPOSITION\n0," + std::to_wstring(number * 10) + L"\n" + std::to_wstring(number) + L"\n12\n1\n";
    ASSERT_TRUE(run(positions)) << session->error();
    const auto numbers = [&] {
        std::vector<int> found;
        for (const FiledObject& shape : objects("QZTRPosHeraus"))
            found.push_back(std::stoi(ShapeRecord(shape).field("number")));
        std::sort(found.begin(), found.end());
        return found;
    };
    ASSERT_EQ(numbers().size(), 1000u);

    const std::wstring newPosition =
        L"LINE\n0,-500\n1000,-500\n\n_POSMAIN\npick 500,-500\ndialog 110\nok\n0,-1500\n1200,-1400\n\n";
    ASSERT_TRUE(run(L"LINE\n0,-500\n1000,-500\n\n")) << session->error();
    const std::string full = dump();
    ASSERT_TRUE(run(L"_POSMAIN\npick 500,-500\nanswer ok\n")) << session->error() << text();
    EXPECT_EQ(count(L"Alle Positionsnummern von 1 bis 1000 sind vergeben"), 1) << text();
    EXPECT_EQ(changedSince(full), "");

    ASSERT_TRUE(run(L"ERASE\npick 500,170\n\nERASE\npick 500,-500\n\n" + newPosition)) << session->error() << text();
    std::vector<int> expected;
    for (int number = 1; number <= 1000; ++number)
        expected.push_back(number);
    EXPECT_EQ(numbers(), expected) << "17 was taken again";
}

} // namespace
