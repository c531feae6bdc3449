// U and REDO of the host's editing commands on Kobar's objects, whose modules' reactors write to
// the drawing while the commands run: in the demo drawing with every kind added, U gives the
// drawing from before the command, REDO exactly the drawing the command left and U again the one
// from before; saved and read again, the redone drawing is the one the command left.
#include "HostFixture.h"
#include "KobarDrawing.h"

#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct UndoRedoCase {
    const char* name;
    // What the drawing holds before the command, beside every kind.
    const char* setUp;
    const char* command;
};

// The first line in which the dumps differ, with the object it belongs to; empty when none does.
std::string firstDifference(const std::string& expected, const std::string& actual)
{
    std::istringstream was(expected);
    std::istringstream now(actual);
    std::string object;
    for (std::string wasLine, nowLine;;) {
        const bool moreWas = static_cast<bool>(std::getline(was, wasLine));
        const bool moreNow = static_cast<bool>(std::getline(now, nowLine));
        if (!moreWas && !moreNow)
            return "";
        if (nowLine.rfind("OBJECT", 0) == 0)
            object = nowLine;
        if (!moreWas || !moreNow || wasLine != nowLine)
            return object + ": was \"" + (moreWas ? wasLine : "(end)") + "\", is \"" + (moreNow ? nowLine : "(end)") +
                   "\"";
    }
}

class KobarUndoRedoEndToEndTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        std::string output;
        ASSERT_TRUE(runDemo(output)) << output;
        ASSERT_TRUE(
            runScript("every", std::string(".open out/demo.kdw\n") + kMoreKobarKinds + "SAVEAS\nout/every\n", output))
            << output;
    }

    bool runScript(const std::string& name, const std::string& script, std::string& output)
    {
        const fs::path file = path(name + ".scr");
        std::ofstream(file) << kKobarModules << script;
        return cadhostInWorkFolder({"--script", file.string()}, output) == 0;
    }

    std::string dumped(const std::string& name) { return contentOf(path("out/" + name + ".dump")); }
};

TEST_F(KobarUndoRedoEndToEndTest, RedoGivesExactlyTheDrawingTheHostsEditingCommandsLeft)
{
    // The drawing space is the one below the slab (its edge at 600,-2000), holding two inscription
    // texts (the first at -700,-3100) and a leader text; position 1's placed bar lies along the
    // frame's bottom edge, its line distribution inside the left edge, each with its label. The
    // drawing was saved with its space active, in the space's coordinate system: the cases give
    // world points.
    const UndoRedoCase cases[] = {
        {"drawspace-add", "_DRAWSPACE\n600,-2000\ndialog 110\nclick 215\nok\ncrossing -710,-3110 -690,-3090\n\n",
         "_DRAWSPACE\n600,-2000\ndialog 110\nclick 214\nok\ncrossing -710,-3110 -690,-3090\n\n"},
        {"drawspace-remove", "",
         "_DRAWSPACE\n600,-2000\ndialog 110\nclick 215\nok\ncrossing -710,-3110 -690,-3090\n\n"},
        {"copy-placed-bars", "", "COPY\ncrossing 185,6 188,10\n\n0,0\n0,-40\n\n"},
        {"copy-distribution", "", "COPY\npick 5,50\n\n0,0\n-30,0\n\n"},
        {"copy-drawspace-member", "", "COPY\ncrossing -710,-3110 -690,-3090\n\n0,0\n0,-300\n\n"},
        {"explode", "-BLOCK\nSpace\n0,-2000\ncrossing -750,-3350 -350,-2950\n\n\n-INSERT\nSpace\n0,-2000\n\n\n\n",
         "EXPLODE\nlast\n\n"},
        {"erase", "", "ERASE\ncrossing -20,-20 210,130\n\n"},
        {"erase-drawspace", "", "ERASE\npick 600,-2000\n\n"},
        {"block-convert", "", "-BLOCK\nFrame\n0,0\ncrossing -20,-20 210,130\n\nConvert\n"},
        {"move-labelled-distribution", "", "MOVE\npick 5,50\n\n0,0\n-20,0\n"},
    };
    for (const UndoRedoCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        std::string output;
        if (!runScript(name,
                       ".open out/every.kdw\nUCS\n_W\n" + std::string(c.setUp) + ".dump out/" + name +
                           "-before.dump\n" + c.command + ".dump out/" + name + "-made.dump\nU\n.dump out/" + name +
                           "-undone.dump\nREDO\n.dump out/" + name + "-redone.dump\nU\n.dump out/" + name +
                           "-undone-again.dump\nREDO\nSAVEAS\nout/" + name + "\nCLOSE\n.open out/" + name +
                           ".kdw\n.dump out/" + name + "-reopened.dump\n",
                       output)) {
            ADD_FAILURE() << output;
            continue;
        }
        const std::string before = dumped(name + "-before");
        const std::string made = dumped(name + "-made");
        ASSERT_FALSE(before.empty());
        EXPECT_NE(made, before) << "the command changed nothing\n" << output;
        EXPECT_EQ(firstDifference(before, dumped(name + "-undone")), "") << "U";
        EXPECT_EQ(firstDifference(made, dumped(name + "-redone")), "") << "REDO";
        EXPECT_EQ(firstDifference(before, dumped(name + "-undone-again")), "") << "U after REDO";
        EXPECT_EQ(firstDifference(made, dumped(name + "-reopened")), "") << "REDO, saved and read again";
    }
}

} // namespace
