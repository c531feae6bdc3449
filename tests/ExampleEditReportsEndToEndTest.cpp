// What the edit commands report on the example's drawing, where bar shapes take their segment
// lengths along and bars their labels: what went with its owner was edited with it and is not
// reported as not edited; a line on a locked layer is left out of the selection, and said so;
// meshes an edit makes of another size are numbered in the session as when the drawing is read, and
// a dash stays with its bar when the bar refuses an edit.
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

} // namespace
