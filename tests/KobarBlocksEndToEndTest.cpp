// BLOCK, WBLOCK and INSERT on a drawing of every kind of Kobar's objects, as an engineer uses them:
// the demo drawing, with a height point, leader and inscription texts, a block mark, slope lines
// and a drawing space added. Made a block with Delete, inserted and exploded, it holds what it held
// (objects that never go into a block stay where they were); written to a file and inserted into a
// new drawing, every object that a written drawing carries is there, the positions numbered as the
// copy of another drawing is and nothing naming the drawing it came from. Drawings open after
// their modules, so that what they hold is live.
#include "HostFixture.h"
#include "KobarDrawing.h"

#include "win/Utf8.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// One object of a dump: its handle, class, owner and lines.
struct DumpedObject {
    std::string handle;
    std::string className;
    std::string owner;
    std::vector<std::string> lines;
};

std::vector<DumpedObject> objectsOf(const std::string& dump)
{
    std::vector<DumpedObject> objects;
    for (const std::string& line : linesOf(dump)) {
        if (line.rfind("OBJECT ", 0) == 0) {
            std::istringstream words(line.substr(7));
            DumpedObject object;
            std::string ownerWord;
            words >> object.handle >> object.className >> ownerWord >> object.owner;
            objects.push_back(object);
        } else if (!objects.empty()) {
            objects.back().lines.push_back(line);
        }
    }
    return objects;
}

// The line with its handle left out: a value of a pointer or ownership id.
std::string withoutHandle(const std::string& line)
{
    std::istringstream words(line);
    std::string word;
    std::string result;
    bool idComes = false;
    while (words >> word) {
        if (idComes && word != "null")
            word = "#";
        idComes = word.size() > 2 && word.compare(word.size() - 2, 2, "Id") == 0;
        result += (result.empty() ? "" : " ") + word;
    }
    return result;
}

// The objects of a dump by their content, each as its class and lines with every handle left out,
// so that two drawings holding the same objects compare equal whatever handles they got. The block
// definitions of the names, what they own, and the block table that lists them are left out.
std::multiset<std::string> objectsByContent(const std::string& dump, const std::set<std::string>& leftOutBlocks = {})
{
    const std::vector<DumpedObject> objects = objectsOf(dump);
    std::set<std::string> leftOut;
    for (const DumpedObject& object : objects)
        for (const std::string& name : leftOutBlocks)
            if (object.className == "AcDbBlockTableRecord" &&
                std::find(object.lines.begin(), object.lines.end(), "  String \"" + name + "\"") != object.lines.end())
                leftOut.insert(object.handle);
    for (size_t before = 0; before != leftOut.size();) {
        before = leftOut.size();
        for (const DumpedObject& object : objects)
            if (leftOut.count(object.owner) != 0)
                leftOut.insert(object.handle);
    }
    std::multiset<std::string> content;
    for (const DumpedObject& object : objects) {
        if (leftOut.count(object.handle) != 0 || (!leftOutBlocks.empty() && object.className == "AcDbBlockTable"))
            continue;
        std::string text = object.className;
        for (const std::string& line : object.lines)
            text += "\n" + withoutHandle(line);
        content.insert(text);
    }
    return content;
}

// The objects that only one side holds, for the failure message.
std::string differences(const std::multiset<std::string>& expected, const std::multiset<std::string>& actual)
{
    std::vector<std::string> missing;
    std::vector<std::string> extra;
    std::set_difference(expected.begin(), expected.end(), actual.begin(), actual.end(), std::back_inserter(missing));
    std::set_difference(actual.begin(), actual.end(), expected.begin(), expected.end(), std::back_inserter(extra));
    std::string text;
    for (const std::string& object : missing)
        text += "missing: " + object.substr(0, object.find('\n')) + "\n";
    for (const std::string& object : extra)
        text += "extra: " + object.substr(0, object.find('\n')) + "\n";
    return text;
}

int countOf(const std::vector<DumpedObject>& objects, const std::string& className,
            const std::set<std::string>& owners = {})
{
    return static_cast<int>(std::count_if(objects.begin(), objects.end(), [&](const DumpedObject& object) {
        return object.className == className && (owners.empty() || owners.count(object.owner) != 0);
    }));
}

// The handle of the block table record of that name; empty when there is none.
std::string blockHandle(const std::vector<DumpedObject>& objects, const std::string& name)
{
    for (const DumpedObject& object : objects)
        if (object.className == "AcDbBlockTableRecord" &&
            std::find(object.lines.begin(), object.lines.end(), "  String \"" + name + "\"") != object.lines.end())
            return object.handle;
    return {};
}

// Every handle a dump's objects point to names one of its objects: nothing names another drawing.
std::string danglingReferences(const std::string& dump)
{
    const std::vector<DumpedObject> objects = objectsOf(dump);
    std::set<std::string> handles;
    for (const DumpedObject& object : objects)
        handles.insert(object.handle);
    std::string dangling;
    for (const DumpedObject& object : objects)
        for (const std::string& line : object.lines) {
            const std::string kept = withoutHandle(line);
            if (kept == line || kept.find('#') == std::string::npos)
                continue;
            const std::string handle = line.substr(line.find_last_of(' ') + 1);
            if (handles.count(handle) == 0)
                dangling += object.className + " " + object.handle + ": " + line + "\n";
        }
    return dangling;
}

// The position numbers of the bar shapes and special shapes among the objects (their number is
// the record's Int32 after its version), in dump order.
std::vector<int> positionNumbers(const std::vector<DumpedObject>& objects, const std::set<std::string>& owners)
{
    std::vector<int> numbers;
    for (const DumpedObject& object : objects)
        if ((object.className == "QZTRPosHeraus" || object.className == "QZTRDivHeraus") &&
            owners.count(object.owner) != 0)
            for (const std::string& line : object.lines)
                if (line.rfind("  Int32 ", 0) == 0) {
                    numbers.push_back(std::stoi(line.substr(8)));
                    break;
                }
    return numbers;
}

class KobarBlocksEndToEndTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        std::string output;
        ASSERT_TRUE(runDemo(output)) << output;
    }

    // Runs the script with the modules in a session of its own; its output on failure.
    bool runScript(const std::string& name, const std::string& script, std::string& output)
    {
        const fs::path file = path(name + ".scr");
        std::ofstream(file) << kKobarModules << script;
        return cadhostInWorkFolder({"--script", file.string()}, output) == 0;
    }

    std::string dumped(const std::string& name) { return contentOf(path("out/" + name + ".dump")); }
};

TEST_F(KobarBlocksEndToEndTest, BlockInsertAndExplodeGiveBackEveryObjectAndEachUndoesAlone)
{
    std::string output;
    ASSERT_TRUE(runScript("block",
                          std::string(".open out/demo.kdw\n") + kMoreKobarKinds +
                              "SAVEAS\nout/every\n.dump out/before.dump\n"
                              "-BLOCK\nKobar\n0,0\ncrossing -5000,-5000 5000,5000\n\n\n.dump out/block.dump\n"
                              "U\n.dump out/block-undone.dump\nREDO\n.dump out/block-redone.dump\nU\n"
                              "-BLOCK\nKobar\n0,0\ncrossing -5000,-5000 5000,5000\n\n\n.dump out/block-again.dump\n"
                              "-INSERT\nKobar\n0,0\n\n\n\n.dump out/insert.dump\n"
                              "U\n.dump out/insert-undone.dump\nREDO\n.dump out/insert-redone.dump\nU\n"
                              "-INSERT\nKobar\n0,0\n\n\n\n.dump out/insert-again.dump\n"
                              "EXPLODE\nlast\n\n.dump out/explode.dump\n"
                              "U\n.dump out/explode-undone.dump\nREDO\n.dump out/explode-redone.dump\nU\n"
                              "EXPLODE\nlast\n\n"
                              "SAVEAS\nout/exploded\nCLOSE\n.open out/exploded.kdw\n.dump out/exploded.dump\nCLOSE\n"
                              ".open out/every.kdw\n.dump out/every.dump\n",
                          output))
        << output;
    // What belongs to the drawing alone (positions, their labels, lists, meshes...) stayed out of
    // the block and in the drawing.
    EXPECT_NE(output.find(" objects were not added to the block."), std::string::npos) << output;
    // Each U gives the drawing of the step before and REDO the step's own; each step is made again
    // after it.
    EXPECT_EQ(dumped("block-undone"), dumped("before"));
    EXPECT_EQ(dumped("block-redone"), dumped("block"));
    EXPECT_EQ(dumped("insert-undone"), dumped("block-again"));
    EXPECT_EQ(dumped("insert-redone"), dumped("insert"));
    EXPECT_EQ(dumped("explode-undone"), dumped("insert-again"));
    EXPECT_EQ(dumped("explode-redone"), dumped("explode"));
    EXPECT_EQ(objectsByContent(dumped("block-again")), objectsByContent(dumped("block")));

    // The drawing holds every kind it is to hold.
    const std::vector<DumpedObject> every = objectsOf(dumped("every"));
    for (const char* kind :
         {"QZTRPosHeraus", "QZTRDivHeraus", "QZTRPosVerlegt", "QZTRAusSchnittLinear", "QZTRBezVerlegt", "QZTRMarkKamm",
          "QZTRBiegeListe", "QZTRStabListe", "QZTRMatte", "QZTRMatteMark", "QZTRMatteListe", "QZTRCoordPoint",
          "QZTRCoordPointList", "QZTRHkote", "QZTRHpoint", "QZTRLtext", "QZTRBlockMark", "QZTRDrawSpace", "AcDbText"})
        EXPECT_GT(countOf(every, kind), 0) << kind;

    // Made a block, inserted and exploded, the drawing holds what it held: the block's definition
    // stays in the drawing, as a CAD host keeps it.
    const std::multiset<std::string> before = objectsByContent(dumped("every"), {"Kobar"});
    const std::multiset<std::string> after = objectsByContent(dumped("exploded"), {"Kobar"});
    EXPECT_EQ(after.size(), before.size()) << differences(before, after);
    EXPECT_TRUE(after == before) << differences(before, after);
}

TEST_F(KobarBlocksEndToEndTest, AWrittenDrawingInsertedElsewhereHoldsEveryObjectAndNothingOfItsSource)
{
    std::string output;
    ASSERT_TRUE(runScript("wblock",
                          std::string(".open out/demo.kdw\n") + kMoreKobarKinds +
                              "SAVEAS\nout/every\n.dump out/every.dump\n"
                              "-WBLOCK\nout/whole\n*\n.new\n-INSERT\nout/whole\n0,0\n\n\n\n.dump out/inserted.dump\n"
                              "EXPLODE\nlast\n\n.dump out/exploded.dump\n",
                          output))
        << output;
    const std::vector<DumpedObject> every = objectsOf(dumped("every"));
    const std::vector<DumpedObject> inserted = objectsOf(dumped("inserted"));
    const std::string source = blockHandle(every, "*Model_Space");
    const std::string block = blockHandle(inserted, "whole");
    ASSERT_FALSE(block.empty());
    // Every kind that a written drawing carries is in the block as often as in the source; the
    // drawing spaces, the coordinate lists, the schedules and lists belong to their drawing alone.
    for (const char* kind :
         {"QZTRPosHeraus", "QZTRDivHeraus", "QZTRPosVerlegt", "QZTRPosLaenge", "QZTRBezHeraus", "QZTRAusSchnittLinear",
          "QZTRBezVerlegt", "QZTRMarkKamm", "QZTRMarkStrich", "QZTRMatte", "QZTRMatteMark", "QZTRCoordPoint",
          "QZTRHkote", "QZTRHpoint", "QZTRLtext", "QZTRBlockMark", "AcDbText", "AcDbLine", "AcDbPolyline"})
        EXPECT_EQ(countOf(inserted, kind, {block}), countOf(every, kind, {source})) << kind;
    for (const char* kind :
         {"QZTRDrawSpace", "QZTRCoordPointList", "QZTRBiegeListe", "QZTRStabListe", "QZTRMatteListe"})
        EXPECT_EQ(countOf(inserted, kind), 0) << kind;
    // The block's positions carry their numbers negated, as a written copy does; exploded into the
    // drawing they are numbered anew.
    std::vector<int> numbers = positionNumbers(every, {source});
    std::vector<int> negated = positionNumbers(inserted, {block});
    std::sort(numbers.begin(), numbers.end());
    std::sort(negated.begin(), negated.end(), std::greater<>());
    ASSERT_FALSE(numbers.empty());
    ASSERT_EQ(negated.size(), numbers.size());
    for (size_t i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(negated[i], -numbers[i]);
    const std::vector<DumpedObject> exploded = objectsOf(dumped("exploded"));
    std::vector<int> renumbered = positionNumbers(exploded, {blockHandle(exploded, "*Model_Space")});
    std::sort(renumbered.begin(), renumbered.end());
    EXPECT_EQ(renumbered, numbers);
    // Nothing names an object of the source: every handle names an object of the drawing, and no
    // text's record names the source's drawing space by its handle.
    EXPECT_EQ(danglingReferences(dumped("inserted")), "");
    for (const DumpedObject& space : every) {
        if (space.className != "QZTRDrawSpace")
            continue;
        for (const DumpedObject& text : inserted) {
            if (text.className != "AcDbText")
                continue;
            const std::string named = "  String \"" + space.handle + "\"";
            EXPECT_EQ(std::find(text.lines.begin(), text.lines.end(), named), text.lines.end()) << text.handle;
        }
    }
}

// A drawing named on the command line is opened once the modules are loaded: its objects are live,
// none a proxy. The written drawing opens on its own the same way.
TEST_F(KobarBlocksEndToEndTest, ADrawingOpenedAfterItsModulesHoldsNoProxy)
{
    std::string output;
    ASSERT_TRUE(runScript(
        "write", std::string(".open out/demo.kdw\n") + kMoreKobarKinds + "SAVEAS\nout/plan\n-WBLOCK\nout/whole\n*\n",
        output))
        << output;
    // The sheet and the drawing spaces, which belong to their drawing alone, are not written, and
    // the command line says so.
    EXPECT_NE(output.find("objects were not written to the file."), std::string::npos) << output;
    const fs::path script = path("dump.scr");
    for (const char* drawing : {"plan", "whole"}) {
        std::ofstream(script) << ".dump out/" << drawing << ".dump\n";
        const fs::path bare = path(std::string("bare-") + drawing);
        fs::create_directories(bare);
        ASSERT_EQ(
            cadhostInWorkFolder({"--profile", bare.string(), "--load", "KOBAR_DataDB", "--load", "KOBAR_ObjectsDB",
                                 "--script", script.string(), "out/" + std::string(drawing) + ".kdw"},
                                output),
            0)
            << output;
        const std::string dump = dumped(drawing);
        EXPECT_NE(dump.find(" QZTRPosHeraus owner"), std::string::npos) << drawing;
        EXPECT_EQ(dump.find("AcDbProxy"), std::string::npos) << drawing;
        EXPECT_NE(dump.find("  String \"Plan\"\n  Int32 2\n"), std::string::npos) << "the plan's layout, " << drawing;
        EXPECT_NE(dump.find("  String \"kobar_brics_pdf.pc3\""), std::string::npos) << "its page set-up, " << drawing;
    }
}

} // namespace
