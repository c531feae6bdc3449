// What the edit commands report on the example's drawing, where bar shapes take their segment
// lengths along and bars their labels: what went with its owner was edited with it and is not
// reported as not edited; a line on a locked layer is left out of the selection, and said so.
#include "HostFixture.h"
#include "KobarDrawing.h"

#include <fstream>
#include <string>

namespace {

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
        // Only the distribution is selected, or the stretch takes other objects along.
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
        EXPECT_EQ(occurrences(output, "A distribution would hold more than 50000 bars after this edit and stays as it "
                                      "was.\n1 was not able to be " +
                                          name + ".\n"),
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

} // namespace
