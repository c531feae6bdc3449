// The edge distribution commands as the engineer uses them: POSBORDER lays bars along a line, an
// arc or a circle for a position's segment length and opens the edge dialog, which writes every
// change at once; EDITBORDER edits one; Cancel takes the whole command back; the selection
// commands set cover, indented edge bars and the order of variable lengths.
#include "BarRowRecord.h"
#include "PlaceSessionTest.h"

namespace {

std::wstring wide(const std::string& text)
{
    return std::wstring(text.begin(), text.end());
}

class BorderCommandsEndToEndTest : public PlaceSessionTest {
protected:
    // Position 1 (spacing 150) and a line of 1000 mm (the drawing is in centimetres) along x.
    void startWithEdgeLine()
    {
        startPlace();
        ASSERT_TRUE(createPositionOne()) << session->error() << text();
        ASSERT_TRUE(run(L"LINE\n0,-500\n100,-500\n\n")) << session->error();
    }
    // The segment label of the position's straight segment.
    std::wstring barLabel() const { return wide(objects("QZTRPosLaenge").at(2).handle); }
    // Picks the line, keeps both ends, puts the bars above it and takes the position's length.
    std::wstring posBorderOnLine() const
    {
        return L"_POSBORDER\npick 50,-500\n\n\n50,-450\nhandle " + barLabel() + L"\n";
    }
    BarRowRecord edge(const char* className = "QZTRAusRandLinear") const
    {
        return BarRowRecord(objects(className).at(0));
    }
    std::wstring edgeHandle(const char* className = "QZTRAusRandLinear") const
    {
        return wide(objects(className).at(0).handle);
    }
};

// The worked example: 1000 mm at a spacing of 150 are 7 spaces and 8 bars. The index of the single
// bar stops at the count, so typing 99 there shows the count; hiding the last bar lowers it to 7.
TEST_F(BorderCommandsEndToEndTest, ALineGivesTheWorkedExamplesEightBarsAndHidingTheLastLeavesSeven)
{
    startWithEdgeLine();
    ASSERT_TRUE(run(posBorderOnLine() + L"dialog 110\nset 223 0\nset 226 99\nok\n")) << session->error() << text();
    ASSERT_EQ(objects("QZTRAusRandLinear").size(), 1u) << text();
    const auto expectFields = [&](const std::vector<std::pair<std::string, std::string>>& expected) {
        for (const auto& [name, value] : expected)
            EXPECT_EQ(edge().field(name), value) << name;
    };
    const std::vector<std::pair<std::string, std::string>> created = {
        {"startPoint", "0 -500 0"},
        {"endPoint", "100 -500 0"},
        {"grid", "150"},
        {"mode", "0"},
        {"sideDis1", "0"},
        {"sideDis2", "0"},
        {"mainDis", "30"},
        {"side", "0"},
        {"singleIndex", "8"},
        {"showEnd", "1"},
        {"posLaenge", objects("QZTRPosLaenge").at(2).handle},
        {"posHeraus", onlyHandle("QZTRPosHeraus")}};
    expectFields(created);
    EXPECT_EQ(objects("AcDbLine").size(), 1u) << "the construction line is gone";
    EXPECT_TRUE(objects("AcDbText").empty() && objects("AcDbCircle").empty()) << "the side hints are gone";
    const std::vector<std::string> links = objects("QZTRPosHerausReact").at(0).values;
    EXPECT_NE(std::find(links.begin(), links.end(), "SoftPointerId " + objects("QZTRAusRandLinear").at(0).handle),
              links.end())
        << "the position lists its distribution";
    EXPECT_EQ(objects("QZTRAusRandLinear").at(0).values.at(6), "UInt16 256") << "its colour is back";

    // A double-click sends the edit command by its global name.
    ASSERT_TRUE(run(L"dblclick handle " + edgeHandle() + L"\ndialog 110\nuncheck 252\nok\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"Command: _EDITBORDER"), 1) << text();
    EXPECT_EQ(edge().field("showEnd"), "0");
    EXPECT_EQ(edge().field("singleIndex"), "7");

    ASSERT_TRUE(saveAndReopen("edge")) << session->error();
    EXPECT_EQ(edge().field("showEnd"), "0");
    EXPECT_EQ(edge().field("singleIndex"), "7");
    EXPECT_EQ(edge().field("sideDis1"), "0");
    EXPECT_EQ(edge().field("posLaenge"), objects("QZTRPosLaenge").at(2).handle);
}

// Cancel in the dialog undoes the command with every live change, the directions the user showed
// through its buttons and, for POSBORDER, the new distribution.
TEST_F(BorderCommandsEndToEndTest, CancelLeavesEveryObjectAsItWas)
{
    startWithEdgeLine();
    const std::string empty = dump();
    ASSERT_TRUE(run(posBorderOnLine() + L"dialog 110\nset 222 45\nclick 254\ncancel\n")) << session->error();
    EXPECT_EQ(changedSince(empty), "");
    EXPECT_TRUE(objects("QZTRAusRandLinear").empty());

    ASSERT_TRUE(run(posBorderOnLine() + L"dialog 110\nok\n")) << session->error();
    const std::wstring edit = L"_EDITBORDER\nhandle " + edgeHandle() + L"\n";
    const std::wstring cancelled[] = {
        L"dialog 110\nset 222 -20\nuncheck 251\nclick 233\nset 225 3\nclick 235\ncancel\n",
        L"dialog 110\nset 223 120\nset 229 1\nclick 253\nclick 236\nset 228 40\ncancel\n",
        L"dialog 110\nclick 245\nok\n30\ndialog 110\nclick 246\nok\n-20\ndialog 110\ncancel\n",
    };
    for (const std::wstring& dialog : cancelled) {
        const std::string before = dump();
        ASSERT_TRUE(run(edit + dialog)) << session->error() << text();
        EXPECT_EQ(changedSince(before), "") << std::string(dialog.begin(), dialog.end());
    }
}

// A bar may lean at most 75 degrees from the square to the edge (here the y axis); 100 degrees
// from it is 80 the other way.
TEST_F(BorderCommandsEndToEndTest, EndDirectionsLeanAtMost75DegreesAndNormalSquaresThemAgain)
{
    startWithEdgeLine();
    ASSERT_TRUE(run(posBorderOnLine() + L"dialog 110\nclick 245\nok\n190\n120\ndialog 110\nok\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"höchstens 75°"), 1) << text();
    EXPECT_EQ(edge().field("startAngle").substr(0, 6), "0.5235") << "30 degrees from the square";
    EXPECT_EQ(edge().field("endAngle"), "0");
    ASSERT_TRUE(run(L"_EDITBORDER\nhandle " + edgeHandle() + L"\ndialog 110\nclick 250\nok\n")) << session->error();
    EXPECT_EQ(edge().field("startAngle"), "0");
}

// What the dialog clamps while it is typed: the cover takes a minus sign, a count stops at its
// byte, a length at 1 (the build length can be typed while a length mode takes it).
TEST_F(BorderCommandsEndToEndTest, TypedValuesAreClampedToTheirFields)
{
    startWithEdgeLine();
    ASSERT_TRUE(run(posBorderOnLine() + L"dialog 110\nset 222 -20\nset 225 300\nset 228 0\nclick 235\nset 227 0\nok\n"))
        << session->error() << text();
    EXPECT_EQ(edge().field("mainDis"), "-20");
    EXPECT_EQ(edge().field("countVisible"), "255");
    EXPECT_EQ(edge().field("buildLength"), "1");
    EXPECT_EQ(edge().field("plotLength"), "1");
}

// A full circle: an arc edge distribution from 0 to 0 with both end bars and no side distances.
// Typing the cover keeps it within what the circle allows, worked out over the full turn.
TEST_F(BorderCommandsEndToEndTest, ACircleGivesAClosedArcEdgeWhoseCoverStaysWithinTheCircle)
{
    startPlace();
    ASSERT_TRUE(createPositionOne()) << session->error() << text();
    ASSERT_TRUE(run(L"CIRCLE\n0,-500\n100\n")) << session->error();
    ASSERT_TRUE(run(L"_POSBORDER\npick 100,-500\n0,-500\nhandle " + wide(objects("QZTRPosLaenge").at(2).handle) +
                    L"\ndialog 110\nset 222 99999\nok\n"))
        << session->error() << text();
    const BarRowRecord circle = edge("QZTRAusRandRadial");
    EXPECT_EQ(circle.field("startAngle"), "0");
    EXPECT_EQ(circle.field("endAngle"), "0");
    EXPECT_EQ(circle.field("sideDis1"), "0");
    EXPECT_EQ(circle.field("showStart"), "1");
    EXPECT_EQ(circle.field("showEnd"), "1");
    EXPECT_EQ(circle.field("radius"), "100");
    const int cover = std::stoi(circle.field("mainDis"));
    EXPECT_GT(cover, 0);
    EXPECT_LT(cover, 1000) << "inside a circle of 1000 mm radius";
    // A circle has no ends and no direction to choose: the script that tries stops there.
    EXPECT_FALSE(run(L"_EDITBORDER\nhandle " + edgeHandle("QZTRAusRandRadial") + L"\ndialog 110\nclick 250\nok\n"));
    EXPECT_EQ(session->error(),
              L"script:4: dialog 110 could not take the step (control 250 is disabled), and was cancelled");
    EXPECT_EQ(count(L"step failed"), 1) << text();
}

// An arc picked in the drawing, its start moved along its circle.
TEST_F(BorderCommandsEndToEndTest, AnArcGivesAnArcEdgeWhoseEndsTheUserMayMove)
{
    startPlace();
    ASSERT_TRUE(createPositionOne()) << session->error() << text();
    ASSERT_TRUE(run(L"ARC\n100,-500\n0,-400\n-100,-500\n")) << session->error();
    ASSERT_TRUE(run(L"_POSBORDER\npick 0,-400\n0,0\n\n0,-450\nhandle " + wide(objects("QZTRPosLaenge").at(2).handle) +
                    L"\ndialog 110\nok\n"))
        << session->error() << text();
    const BarRowRecord arc = edge("QZTRAusRandRadial");
    EXPECT_EQ(arc.field("startAngle").substr(0, 6), "1.5707") << "moved to the top of the circle";
    EXPECT_EQ(arc.field("endAngle").substr(0, 6), "3.1415");
    EXPECT_EQ(arc.field("side"), "0") << "inside the arc";
    EXPECT_EQ(arc.field("sideDis1"), "50");
    EXPECT_EQ(objects("AcDbArc").size(), 1u) << "the construction arc is gone";
}

// The position button takes another segment label: the distribution moves to that label's
// position, whose list takes it over; Enter at the label prompt would take the last label.
TEST_F(BorderCommandsEndToEndTest, ThePositionButtonMovesTheDistributionToAnotherPosition)
{
    startWithEdgeLine();
    ASSERT_TRUE(run(posBorderOnLine() + L"dialog 110\nok\n")) << session->error() << text();
    ASSERT_TRUE(run(L"LINE\n0,-2000\n500,-2000\n\n_POSMAIN\npick 250,-2000\ndialog 110\nok\n0,-1500\n1200,-1400\n\n"))
        << session->error() << text();
    const std::vector<FiledObject> positions = objects("QZTRPosHeraus");
    ASSERT_EQ(positions.size(), 2u);
    const std::vector<FiledObject> labels = objects("QZTRPosLaenge");
    const std::string secondLabel = labels.at(labels.size() - 3).handle;
    ASSERT_TRUE(run(L"_EDITBORDER\nhandle " + edgeHandle() + L"\ndialog 110\nclick 243\nok\nhandle " +
                    wide(secondLabel) + L"\ndialog 110\nok\n"))
        << session->error() << text();
    EXPECT_EQ(edge().field("posLaenge"), secondLabel);
    EXPECT_EQ(edge().field("posHeraus"), positions[1].handle);
    const std::vector<FiledObject> links = objects("QZTRPosHerausReact");
    const std::string listed = "SoftPointerId " + objects("QZTRAusRandLinear").at(0).handle;
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(std::count(links[0].values.begin(), links[0].values.end(), listed), 0) << "the first position lets it go";
    EXPECT_EQ(std::count(links[1].values.begin(), links[1].values.end(), listed), 1);
}

// Parallel bars need an arc of at most a half circle: on three quarters the box is refused with a
// note, on a quarter it turns the bars parallel and shows both end bars.
TEST_F(BorderCommandsEndToEndTest, ParallelBarsOnlyOnAnArcOfAtMostAHalfCircle)
{
    startPlace();
    ASSERT_TRUE(createPositionOne()) << session->error() << text();
    ASSERT_TRUE(run(L"ARC\n100,-500\n0,-400\n0,-600\n")) << session->error();
    ASSERT_TRUE(run(L"_POSBORDER\npick 0,-400\n\n\n0,-450\nhandle " + wide(objects("QZTRPosLaenge").at(2).handle) +
                    L"\ndialog 110\ncheck 250\nok\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"Parallele Stäbe sind auf einem Bogen über einem Halbkreis nicht möglich."), 1) << text();
    EXPECT_EQ(edge("QZTRAusRandRadial").field("normal"), "0");

    ASSERT_TRUE(run(L"_POSBORDER\nhandle " + edgeHandle("QZTRAusRandRadial") + L"\ndialog 110\nuncheck 252\nok\n"))
        << session->error() << text();
    ASSERT_TRUE(
        run(L"ARC\n400,-500\n370.711,-429.289\n300,-400\n_POSBORDER\npick 370.711,-429.289\n\n\n300,-500\nhandle " +
            wide(objects("QZTRPosLaenge").at(2).handle) + L"\ndialog 110\ncheck 250\nok\n"))
        << session->error() << text();
    const std::vector<FiledObject> arcs = objects("QZTRAusRandRadial");
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(BarRowRecord(arcs[0]).field("showEnd"), "0") << "picking an edge distribution edits it";
    EXPECT_EQ(BarRowRecord(arcs[1]).field("normal"), "1");
    EXPECT_EQ(BarRowRecord(arcs[1]).field("showEnd"), "1");
}

// The spacing and count buttons open their dialogs with the distribution's values and limits.
TEST_F(BorderCommandsEndToEndTest, SpacingAndCountComeFromTheirDialogs)
{
    startWithEdgeLine();
    ASSERT_TRUE(run(posBorderOnLine() + L"dialog 110\ndialog 111\nset 221 200\nok\nclick 247\nok\n"))
        << session->error() << text();
    EXPECT_EQ(edge().field("grid"), "200");
    ASSERT_TRUE(run(L"_EDITBORDER\nhandle " + edgeHandle() +
                    L"\ndialog 110\nclick 233\ndialog 115\nset 221 5\nok\nclick 248\nok\n"))
        << session->error() << text();
    EXPECT_EQ(edge().field("mode"), "1");
    EXPECT_EQ(edge().field("pieces"), "5");
}

// Every early end of POSBORDER takes the construction path with it; a pick that hits nothing asks
// again, and the loop ends when the input does.
TEST_F(BorderCommandsEndToEndTest, AnEarlyEndLeavesNothingBehind)
{
    startWithEdgeLine();
    const std::wstring ends[] = {
        L"_POSBORDER\npick 50,-500\n\n\n*CANCEL*\n",
        L"_POSBORDER\npick 50,-500\n\n\n50,-450\n*CANCEL*\n",
        L"_POSBORDER\npick 50,-500\n*CANCEL*\n",
        L"_POSBORDER\n_Points\n0,-700\n*CANCEL*\n",
        L"_POSBORDER\npick 50,-500\n\n\n50,-450\npick 500,-3000\n*CANCEL*\n",
        // Last: a script that runs out ends the session's run.
        L"_POSBORDER\npick 500,-3000\n",
    };
    for (const std::wstring& script : ends) {
        const std::string before = dump();
        run(script);
        EXPECT_EQ(changedSince(before), "") << std::string(script.begin(), script.end());
    }
    EXPECT_EQ(count(L"Es wurde nichts gewählt."), 2) << text();
}

TEST_F(BorderCommandsEndToEndTest, TwoPointsAndAnotherObjectAtThePathPick)
{
    startWithEdgeLine();
    ASSERT_TRUE(run(L"_POSBORDER\nhandle " + wide(onlyHandle("QZTRBezHeraus")) +
                    L"\n_Points\n0,-700\n100,-700\n0,-800\nhandle " + barLabel() + L"\ndialog 110\nok\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"Bitte eine Linie, einen Bogen, einen Kreis oder eine Polylinie wählen."), 1) << text();
    EXPECT_EQ(edge().field("startPoint"), "0 -700 0");
    EXPECT_EQ(edge().field("side"), "1") << "right of the direction from the first to the second point";
}

TEST_F(BorderCommandsEndToEndTest, SelectionCommandsSetCoverIndentAndVariant)
{
    startWithEdgeLine();
    ASSERT_TRUE(run(posBorderOnLine() + L"dialog 110\nok\n")) << session->error() << text();
    const std::wstring selectEdge = L"handle " + edgeHandle() + L"\n\n";
    ASSERT_TRUE(run(L"_BORDERCOVER\n45\n" + selectEdge)) << session->error() << text();
    EXPECT_EQ(edge().field("mainDis"), "45");
    ASSERT_TRUE(run(L"_BORDERCOVER\n\n" + selectEdge)) << session->error();
    EXPECT_EQ(edge().field("mainDis"), "30") << "Enter takes the drawing's cover";
    EXPECT_EQ(count(L"Betondeckung in mm <30>:"), 2) << text();

    ASSERT_TRUE(run(L"_BORDEROFFSET\n_Indented\n" + selectEdge)) << session->error() << text();
    EXPECT_EQ(edge().field("offsetDiam"), "1");
    ASSERT_TRUE(run(L"_BORDEROFFSET\n\n" + selectEdge)) << session->error();
    EXPECT_EQ(edge().field("offsetDiam"), "0");

    ASSERT_TRUE(run(L"_CHANGEVARIANT\n" + selectEdge + L"_MIRRORVARIANT\n" + selectEdge)) << session->error();
    EXPECT_EQ(edge().field("deltaSide"), "1");
    EXPECT_EQ(edge().field("deltaMode"), "1");
    ASSERT_TRUE(run(L"_CHANGEVARIANT\n" + selectEdge)) << session->error();
    EXPECT_EQ(edge().field("deltaSide"), "0");
    ASSERT_TRUE(run(L"_CHANGEVARIANT\n\n")) << session->error();
    EXPECT_EQ(count(L"Es wurde nichts gewählt."), 1) << text();
}

} // namespace
