// What the edit commands report on the example's drawing, where bar shapes take their segment
// lengths along and bars their labels: what went with its owner was edited with it and is not
// reported as not edited; a line on a locked layer is left out of the selection, and said so;
// meshes an edit makes of another size are numbered in the session as when the drawing is read, and
// a dash stays with its bar when the bar refuses an edit and with its label after every edit.
#include "DumpDifference.h"
#include "HostFixture.h"
#include "KobarDrawing.h"

#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

// The numbers of a dump's Q257A meshes by their length in millimetres, in the dump's order.
std::map<std::string, std::vector<int>> q257aNumbersByLength(const std::string& dump)
{
    const std::regex mesh("OBJECT [0-9A-F]+ QZTRMatte owner [0-9A-F]+\\n(?:  [^\\n]*\\n)*?  Point3d [^\\n]*\\n"
                          "  Vector3d [^\\n]*\\n  Double ([0-9.e]+)\\n  Double [0-9.e]+\\n  UInt32 ([0-9]+)\\n"
                          "  UInt32 [0-9]+\\n  String \"Q\"\\n  String \"257A\"\\n");
    std::map<std::string, std::vector<int>> numbers;
    for (auto found = std::sregex_iterator(dump.begin(), dump.end(), mesh); found != std::sregex_iterator(); ++found)
        numbers[(*found)[1]].push_back(std::stoi((*found)[2]));
    return numbers;
}

class ExampleEditReportsEndToEndTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        std::string output;
        ASSERT_TRUE(runDemo(output)) << output;
    }

    // What the host says while it runs the lines on the example's drawing.
    std::string edited(const std::string& name, const std::string& lines)
    {
        const std::filesystem::path script = path(name + ".scr");
        std::ofstream(script) << kKobarModules << ".open out/demo.kdw\n" << lines;
        std::string output;
        EXPECT_EQ(cadhostInWorkFolder({"--script", script.string()}, output), 0) << output;
        return output;
    }

    // The first point of the object's record in a dump: a marker's or label's base point.
    static std::string firstPointOf(const std::string& dump, const std::string& handle)
    {
        const size_t object = dump.find("OBJECT " + handle + " ");
        const size_t point = dump.find("  Point3d ", object);
        if (object == std::string::npos || point == std::string::npos)
            return "";
        const size_t start = point + std::string("  Point3d ").size();
        return dump.substr(start, dump.find('\n', start) - start);
    }

    // Every dash marker of a dump that stands apart from its label, one line each; empty when all
    // stand where their labels stand.
    static std::string dashesApartFromTheirLabels(const std::string& dump)
    {
        const std::regex dash("OBJECT ([0-9A-F]+) QZTRMarkStrich owner [0-9A-F]+\\n(?:  [^\\n]*\\n)*?"
                              "  Point3d ([^\\n]*)\\n  SoftPointerId ([0-9A-F]+)\\n");
        std::string apart;
        for (auto found = std::sregex_iterator(dump.begin(), dump.end(), dash); found != std::sregex_iterator();
             ++found) {
            const std::string label = firstPointOf(dump, (*found)[3]);
            if (label != (*found)[2])
                apart += "dash " + (*found)[1].str() + " at " + (*found)[2].str() + ", its label at " + label + "\n";
        }
        return apart;
    }
};

TEST_F(ExampleEditReportsEndToEndTest, OnlyWhatStayedAsItWasIsReportedAsNotEdited)
{
    const std::string lockedLine = "-LAYER\nMake\nFixed\n\nLINE\n-500,-500\n-400,-500\n\n-LAYER\nLOck\nFixed\n\n";
    struct Edit {
        const char* script;
        const char* participle;
        // What stays as it was: the bending schedule takes its size from the drawing's scale and
        // refuses one of its own.
        int staying;
    };
    const Edit edits[] = {
        {"ERASE\nall\n\n", "erased", 0},
        {"MOVE\nall\n\n0,0\n100,0\n", "moved", 0},
        {"ROTATE\nall\n\n0,0\n90\n", "rotated", 0},
        {"SCALE\nall\n\n0,0\n2\n", "scaled", 1},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.script);
        const std::string notEdited = std::string(" not able to be ") + edit.participle + ".\n";
        const std::string unlocked = edited(edit.participle, edit.script);
        EXPECT_EQ(occurrences(unlocked, notEdited), edit.staying == 0 ? 0 : 1) << unlocked;
        EXPECT_EQ(occurrences(unlocked, "\n1 was" + notEdited), edit.staying) << unlocked;

        // The selection leaves the locked line out and says so; nothing else is counted.
        const std::string locked = edited(std::string(edit.participle) + "-locked", lockedLine + edit.script);
        EXPECT_EQ(occurrences(locked, " found, 1 was on a locked layer.\n"), 1) << locked;
        EXPECT_EQ(occurrences(locked, notEdited), edit.staying == 0 ? 0 : 1) << locked;
        EXPECT_EQ(occurrences(locked, "\n1 was" + notEdited), edit.staying) << locked;
    }
    // Everything erased is gone: a second selection of everything finds only the locked line.
    const std::string erased = edited("erased-twice", lockedLine + "ERASE\nall\n\nERASE\nall\n\n");
    EXPECT_EQ(occurrences(erased, "\n1 found, 1 was on a locked layer.\n"), 1) << erased;
}

// An edit after which the example's section of position 1 would lay more bars than any member has
// is refused before the memory is taken: the distribution stays as it was, the edit says why and
// counts it as not edited, and U gives the drawing back.
TEST_F(ExampleEditReportsEndToEndTest, AnEditThatWouldLayBarsBeyondAnyMemberLeavesTheDistribution)
{
    const long peakOfTheExample = peakKilobytesOfHosts();
    struct Edit {
        const char* participle;
        const char* script;
        // Only the distribution is selected, or the stretch takes other objects along: the placed
        // bar of position 3 too, which would make its shape longer than any bar and stays as well.
        bool alone;
    };
    const Edit edits[] = {
        {"scaled", "SCALE\n4.8,115.2\n\n0,0\n1e6\n", true},
        {"stretched", "STRETCH\ncrossing 190,110 200,120\n\n0,0\n1e7,0\n", false},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.script);
        const std::string name = edit.participle;
        const std::string output = edited(name, ".dump " + name + "-before.dump\n" + edit.script + ".dump " + name +
                                                    "-edited.dump\nU\n.dump " + name + "-undone.dump\n");
        const std::string alsoStaying =
            edit.alone ? "1 was" : "A bar would be longer than 1000 m after this edit and stays as it was.\n2 were";
        EXPECT_EQ(occurrences(output, "A distribution would hold more than 50000 bars after this edit and stays as it "
                                      "was.\n" +
                                          alsoStaying + " not able to be " + name + ".\n"),
                  1)
            << output;
        const std::string before = contentOf(path(name + "-before.dump"));
        ASSERT_FALSE(before.empty());
        if (edit.alone) {
            EXPECT_EQ(contentOf(path(name + "-edited.dump")), before);
        }
        EXPECT_EQ(contentOf(path(name + "-undone.dump")), before);
    }
    constexpr long kMostMoreKilobytes = 100 * 1024;
    EXPECT_LT(peakKilobytesOfHosts(), peakOfTheExample + kMostMoreKilobytes);
}

// An edit after which the stirrup of position 2 (bar shape 43, placed around the opening) would be
// longer than any bar built, a kilometre and more, is refused before anything changes: the edit
// says why and counts it as not edited, the schedules' recount at its end meets no length beyond
// what they hold, and the drawing, as it was, saves and reads back. A stretch of some metres is
// taken.
TEST_F(ExampleEditReportsEndToEndTest, AnEditThatWouldMakeABarLongerThanAnyBuiltLeavesTheShape)
{
    struct Edit {
        const char* name;
        const char* participle;
        const char* script;
    };
    const Edit edits[] = {
        {"stretched", "stretched", "STRETCH\ncrossing 15,90 105,100\n\n0,0\n0,1e9\n"},
        {"scaled", "scaled", "SCALE\nhandle 43\n\n0,0\n1e6\n"},
        {"gripped", "stretched", "GRIP_STRETCH\nhandle 43\ngrip 1\n@0,1e9\n"},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.script);
        const std::string name = edit.name;
        const std::string output = edited(name, ".dump " + name + "-before.dump\n" + edit.script + ".dump " + name +
                                                    "-edited.dump\n.save out/" + name + ".kdw\nCLOSE\n.open out/" +
                                                    name + ".kdw\n.dump " + name + "-read.dump\n");
        EXPECT_EQ(occurrences(output, std::string("A bar would be longer than 1000 m after this edit and stays as it "
                                                  "was.\n1 was not able to be ") +
                                          edit.participle + ".\n"),
                  1)
            << output;
        const std::string before = contentOf(path(name + "-before.dump"));
        ASSERT_FALSE(before.empty());
        EXPECT_EQ(contentOf(path(name + "-edited.dump")), before);
        EXPECT_EQ(contentOf(path(name + "-read.dump")), before);
    }

    const std::string taken = edited("taken", "STRETCH\ncrossing 15,90 105,100\n\n0,0\n0,500\n");
    EXPECT_EQ(occurrences(taken, "A bar would be longer"), 0) << taken;
    EXPECT_EQ(occurrences(taken, " not able to be stretched."), 0) << taken;
}

// Nine sheets of Q257A, 6.00 m long: the example's and those of eight copies. A stretch over the
// left edge of five makes them 5.50 m, and they take a number of their own, in the session as the
// saved drawing reads back.
TEST_F(ExampleEditReportsEndToEndTest, MeshesAnEditResizesAreNumberedAsTheDrawingReadsBack)
{
    std::string script = "COPY\nall\n\n0,0\n";
    for (int copy = 1; copy <= 8; ++copy)
        script += std::to_string(10000 * copy) + ",0\n";
    script += "\nSTRETCH\n";
    for (int copy = 0; copy < 5; ++copy)
        script += "crossing " + std::to_string(10000 * copy + 295) + ",-725 " + std::to_string(10000 * copy + 305) +
                  ",-485\n";
    edited("resized", script + "\n0,0\n50,0\n.dump session.dump\n.save out/resized.kdw\nCLOSE\n"
                               ".open out/resized.kdw\n.dump read.dump\n");
    const std::string session = contentOf(path("session.dump"));
    ASSERT_FALSE(session.empty());
    EXPECT_EQ(firstDifference(contentOf(path("read.dump")), session), "");

    // Sorted by name, the longer sheet first: Q188A is 1.
    const std::map<std::string, std::vector<int>> numbersByLength{{"5500", {3, 3, 3, 3, 3}}, {"6000", {2, 2, 2, 2}}};
    EXPECT_EQ(q257aNumbersByLength(session), numbersByLength);
}

// A stretch round the example's origin takes the frame's corner, the lower ends of the placed bars
// of positions 1 and 3, the stirrup of position 2 and the level dash on position 1's bar (marker 9C
// at 60,-25) with its label (9D) along. By 1 m the bars' ends rise and the dash with them; by 1 km
// or 1 000 km the two bars would be longer than any built and stay, and the dash and its label stay
// with theirs while the rest moves. Either way the drawing the session holds is the one its file
// reads back as, and U gives back the drawing from before.
TEST_F(ExampleEditReportsEndToEndTest, AStretchOfABarAndItsDashLeavesTheDrawingAsItReadsBack)
{
    struct Stretch {
        const char* name;
        const char* displacement;
        // The bars that stay as they were.
        int refused;
        // Where the dash and its label stand after it.
        const char* dashPoint;
    };
    const Stretch stretches[] = {
        {"by-a-metre", "0,100", 0, "60 75 0"},
        {"by-a-kilometre", "0,1e5", 2, "60 -25 0"},
        {"by-a-thousand-kilometres", "0,1e9", 2, "60 -25 0"},
    };
    for (const Stretch& stretch : stretches) {
        SCOPED_TRACE(stretch.name);
        const std::string name = stretch.name;
        const std::string output =
            edited(name, ".dump " + name + "-before.dump\nSTRETCH\ncrossing -100,-100 100,100\n\n0,0\n" +
                             stretch.displacement + "\n.dump " + name + "-edited.dump\nU\n.dump " + name +
                             "-undone.dump\nREDO\n.save out/" + name + ".kdw\nCLOSE\n.open out/" + name +
                             ".kdw\n.dump " + name + "-read.dump\n");
        EXPECT_EQ(occurrences(output, "A bar would be longer than 1000 m"), stretch.refused) << output;
        const std::string edited = contentOf(path(name + "-edited.dump"));
        ASSERT_FALSE(edited.empty());
        EXPECT_EQ(firstDifference(edited, contentOf(path(name + "-read.dump"))), "") << "read back";
        EXPECT_EQ(firstDifference(contentOf(path(name + "-before.dump")), contentOf(path(name + "-undone.dump"))), "")
            << "U";
        EXPECT_EQ(firstPointOf(edited, "9C"), stretch.dashPoint);
        EXPECT_EQ(firstPointOf(edited, "9D"), stretch.dashPoint);
    }
}

// A dash marker stands where its label stands, in the session as the saved drawing reads back,
// after every edit: whatever the edit selects of a label, its dashes and the bars they mark, with
// the labels' or the placed bars' layer locked, when a bar refuses the edit, and for a label of
// two or three dashes. Label 9D (at 60,-25) gets its second and third dash on copies of position
// 1's placed bar (42, its first dash 9C) 60 and 120 below it; the labels AF and B5 at the right
// keep one dash each.
TEST_F(ExampleEditReportsEndToEndTest, ADashStandsWhereItsLabelStandsAfterEveryEdit)
{
    const auto joinedDash = [](int below) {
        return "COPY\nhandle 42\n\n0,0\n0," + std::to_string(-below) + "\n\n_MARKDASH\npick 100," +
               std::to_string(8 - below) + "\n_Join\nhandle 9D\n";
    };
    const std::string twoDashes = joinedDash(60);
    const std::string labelsLocked = twoDashes + "-LAYER\nLOck\nKOBAR_Verlegt_Bezeichnung\n\n";
    const std::string barsLocked = twoDashes + "-LAYER\nLOck\nKOBAR_Verlegt\n\n";
    struct Selection {
        const char* name;
        std::string before;
        const char* objects;
    };
    const Selection selections[] = {
        {"first-bar-and-label", twoDashes, "handle 42\nhandle 9D\n"},
        {"first-bar-dash-and-label", twoDashes, "handle 42\nhandle 9C\nhandle 9D\n"},
        {"round-the-origin", twoDashes, "crossing -100,-100 100,100\n"},
        {"label-window-labels-locked", labelsLocked, "crossing 40,-45 80,-5\n"},
        {"round-the-origin-labels-locked", labelsLocked, "crossing -100,-100 100,100\n"},
        {"right-labels-bars-locked", barsLocked, "crossing 190,45 310,165\n"},
    };
    struct Edit {
        std::string name;
        std::string script;
    };
    const Edit commands[] = {
        {"MOVE", "0,0\n0,50\n"},         {"ROTATE", "0,0\n30\n"},     {"SCALE", "0,0\n2\n"},
        {"MIRROR", "0,0\n0,100\nYes\n"}, {"STRETCH", "0,0\n0,100\n"}, {"COPY", "0,0\n300,0\n\n"},
    };
    std::vector<Edit> edits;
    for (const Selection& selection : selections)
        for (const Edit& command : commands)
            edits.push_back({command.name + "-" + selection.name,
                             selection.before + command.name + "\n" + selection.objects + "\n" + command.script});
    // Bar 42 would be longer than any bar built and stays, and its dash and the label with it; the
    // copy moves a kilometre.
    edits.push_back(
        {"stretch-refused", twoDashes + "STRETCH\ncrossing 5,5 15,10\ncrossing -100,-100 200,-20\n\n0,0\n0,1e5\n"});
    edits.push_back({"moved-of-three", twoDashes + joinedDash(120) + "MOVE\nhandle 42\nhandle 9D\n\n0,0\n0,50\n"});
    edits.push_back({"label-gripped", twoDashes + "GRIP_STRETCH\nhandle 9D\ngrip 0\n60,25\n"});
    edits.push_back({"bar-gripped", twoDashes + "GRIP_STRETCH\nhandle 42\ngrip 1\n190,58\n"});

    std::string script = kKobarModules;
    for (const Edit& edit : edits)
        script += ".open out/demo.kdw\n" + edit.script + ".dump " + edit.name + ".dump\n.save out/" + edit.name +
                  ".kdw\nCLOSE\n.open out/" + edit.name + ".kdw\n.dump " + edit.name + "-read.dump\nCLOSE\n";
    std::ofstream(path("edits.scr")) << script;
    std::string output;
    EXPECT_EQ(cadhostInWorkFolder({"--script", path("edits.scr").string()}, output), 0) << output;
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        const std::string session = contentOf(path(edit.name + ".dump"));
        ASSERT_NE(occurrences(session, " QZTRMarkStrich "), 0);
        EXPECT_EQ(dashesApartFromTheirLabels(session), "");
        EXPECT_EQ(firstDifference(session, contentOf(path(edit.name + "-read.dump"))), "") << "read back";
    }
}

} // namespace
