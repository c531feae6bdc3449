// U and REDO of the commands that make and change Kobar's objects, whose modules' reactors write to
// the drawing while the commands run: U gives the drawing from before the command, REDO exactly the
// drawing the command left and U again the one from before; saved and read again, the redone
// drawing is the one the command left. So after every command of the example, one by one.
#include "BvbsChecker.h"
#include "DumpDifference.h"
#include "HostFixture.h"
#include "KobarDrawing.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct UndoRedoCase {
    const char* name;
    // What the drawing holds before the command, beside every kind.
    const char* setUp;
    const char* command;
};

// The dump without the record of the layer of the name.
std::string withoutLayer(const std::string& dump, const std::string& name)
{
    std::istringstream in(dump);
    std::string kept;
    std::string object;
    auto keep = [&] {
        if (object.find(" AcDbLayerTableRecord ") == std::string::npos ||
            object.find("\n  String \"" + name + "\"\n") == std::string::npos)
            kept += object;
        object.clear();
    };
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("OBJECT", 0) == 0)
            keep();
        object += line + "\n";
    }
    keep();
    return kept;
}

// One step of a script: a command with the answers that follow it, or a host line.
struct ScriptStep {
    std::string name;
    bool command = false;
    std::string text;
};

// The script's steps, its comments left out. A command is a line of capitals (with its "_", "." or
// "-"), as the example writes each one and none of its answers.
std::vector<ScriptStep> stepsOf(const fs::path& script)
{
    static const std::regex commandName("[_.]?-?[A-Z][A-Z0-9_]*");
    std::ifstream in(script);
    std::vector<ScriptStep> steps;
    for (std::string line; std::getline(in, line);) {
        const size_t first = line.find_first_not_of(" \t");
        if (first != std::string::npos && line[first] == ';')
            continue;
        const bool command = std::regex_match(line, commandName);
        const bool hostLine = line.size() > 1 && line[0] == '.' && std::islower(static_cast<unsigned char>(line[1]));
        if (command || hostLine || steps.empty())
            steps.push_back({line, command, ""});
        steps.back().text += line + "\n";
    }
    return steps;
}

class UndoRedoScripts : public HostFixture {
protected:
    bool runScript(const std::string& name, const std::string& script, std::string& output)
    {
        const fs::path file = path(name + ".scr");
        std::ofstream(file) << script;
        return cadhostInWorkFolder({"--script", file.string()}, output) == 0;
    }

    std::string dumped(const std::string& name) { return contentOf(path("out/" + name + ".dump")); }
};

class KobarUndoRedoEndToEndTest : public UndoRedoScripts {
protected:
    void SetUp() override
    {
        UndoRedoScripts::SetUp();
        std::string output;
        ASSERT_TRUE(runDemo(output)) << output;
        ASSERT_TRUE(runScript(
            "every", std::string(kKobarModules) + ".open out/demo.kdw\n" + kMoreKobarKinds + "SAVEAS\nout/every\n",
            output))
            << output;
    }
};

TEST_F(KobarUndoRedoEndToEndTest, RedoGivesExactlyTheDrawingTheCommandsLeft)
{
    // The drawing space is the one below the slab (its edge at 600,-2000), holding two inscription
    // texts (the first at -700,-3100) and a leader text; position 1's placed bar lies along the
    // frame's bottom edge, its line distribution inside the left edge, each with its label. The
    // drawing was saved with its space active, in the space's coordinate system: the cases give
    // world points. Right of the frame, from x 2000 on, the drawing is empty.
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
        // A position, with its extension dictionary and link object, made from a bar, from three
        // edges and as a helix; pasted and inserted with the frame's positions.
        {"posmain", "LINE\n2010,8\n2190,8\n\n", "_POSMAIN\npick 2100,8\ndialog 110\nok\n2000,330\n2095,270\n\n"},
        {"newform", "LINE\n2000,0\n2200,0\n2200,120\n2000,120\nClose\n",
         "_NEWFORM\npick 2000,60\n\npick 2150,120\n\npick 2200,60\n\n\ndialog 115\nok\ndialog 115\nok\ndialog 110\nok\n"
         "2360,250\n2420,210\n\n"},
        {"posspecial", "", "_POSSPECIAL\ndialog 118\nclick 280\nok\ndialog 119\nok\n2620,150\n2680,250\n\n"},
        {"pasteclip", "COPYCLIP\ncrossing -20,-20 210,130\n\n", "PASTECLIP\n2000,0\n"},
        {"pasteclip-labels-locked",
         "-LAYER\nLOck\nKOBAR_Verlegt_Bezeichnung\n\nCOPYCLIP\ncrossing -20,-20 210,130\n\n", "PASTECLIP\n2000,0\n"},
        {"insert-drawing", "", "-INSERT\nout/demo\n2000,0\n\n\n\n"},
        // A free label and one linked to it, each with its record in its extension dictionary:
        // the erase of the first makes the second free, its record written anew, before it goes.
        {"erase-free-labels",
         "_DESCRPLACED\n_Free\ndialog 111\nok\n2000,0\n\n_DESCRPLACED\n_Linked\nlast\ndialog 111\nok\n2000,-300\n\n",
         "ERASE\ncrossing 1900,-400 2100,100\n\n"},
    };
    for (const UndoRedoCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        std::string output;
        if (!runScript(name,
                       std::string(kKobarModules) + ".open out/every.kdw\nUCS\n_W\n" + c.setUp + ".dump out/" + name +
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
    // A lock keeps the drawing's labels from change, not the pasted ones: they land at their bars
    // as they do on a layer that is not locked.
    const std::string labelLayer = "KOBAR_Verlegt_Bezeichnung";
    EXPECT_EQ(firstDifference(withoutLayer(dumped("pasteclip-made"), labelLayer),
                              withoutLayer(dumped("pasteclip-labels-locked-made"), labelLayer)),
              "");
}

using DemoUndoRedoEndToEndTest = UndoRedoScripts;

// The example run with U and REDO after each of its commands: U gives the drawing from before the
// command and REDO the one it left; what the example hands out at its end counts every piece.
TEST_F(DemoUndoRedoEndToEndTest, EachCommandOfTheExampleIsTakenBackAndMadeAgain)
{
    struct Swept {
        std::string name;
        // The dump of the drawing before the command.
        std::string before;
    };
    std::string output;
    ASSERT_TRUE(prepareApplication(output)) << output;
    fs::create_directories(path("out/steps"));
    std::string script;
    std::vector<Swept> swept;
    std::string previous;
    for (const ScriptStep& step : stepsOf(sourceDir() / "examples" / "demo.scr")) {
        script += step.text;
        // CLOSE ends the drawing that U would take back in.
        if (!step.command || step.name == "CLOSE") {
            previous.clear();
            continue;
        }
        const std::string name = "steps/" + std::to_string(swept.size() + 1) + "-" + step.name;
        if (previous.empty()) {
            previous = name + "-before";
            script.insert(script.size() - step.text.size(), ".dump out/" + previous + ".dump\n");
        }
        script += ".dump out/" + name + "-made.dump\nU\n.dump out/" + name + "-undone.dump\nREDO\n.dump out/" + name +
                  "-redone.dump\n";
        swept.push_back({name, previous});
        previous = name + "-redone";
    }
    ASSERT_GT(swept.size(), 50u);
    ASSERT_TRUE(runScript("swept", script, output)) << output;

    for (const Swept& step : swept) {
        SCOPED_TRACE(step.name);
        const std::string made = dumped(step.name + "-made");
        ASSERT_FALSE(made.empty());
        EXPECT_EQ(firstDifference(dumped(step.before), dumped(step.name + "-undone")), "") << "U";
        EXPECT_EQ(firstDifference(made, dumped(step.name + "-redone")), "") << "REDO";
    }
    // The check finds every position with its pieces, and the bending data count them.
    EXPECT_NE(output.find("Keine Position ohne Stückzahl."), std::string::npos) << output;
    const BvbsFile bvbs = readBvbsFile(path("out/demo_Biegeliste.abs").string());
    ASSERT_EQ(bvbs.records.size(), 4u);
    const char* pieces[] = {"24", "4", "2", "1"};
    for (size_t i = 0; i < bvbs.records.size(); ++i)
        EXPECT_EQ(bvbs.records[i].value('n'), pieces[i]) << "position " << i + 1;
}

} // namespace
