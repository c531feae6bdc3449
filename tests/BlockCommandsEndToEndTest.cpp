// BLOCK, WBLOCK and INSERT of a drawing file, 3DPOLY and CONVERTPOLY, and long answers, as a user
// types them at the host's command line: what they make is read back from the drawing's dump and
// from the files they write.
#include "DrawOrder.h"
#include "HostFixture.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbLayerStateManager.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbLayerTableRecord.h"
#include "db/AcDbLayout.h"
#include "db/AcDbLayoutManager.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPlotSettingsValidator.h"
#include "db/AcDbSortentsTable.h"
#include "db/BlockEntities.h"
#include "rx/AcRxEventReactor.h"
#include "win/Utf8.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One object of a dump: its handle and the lines of its filed values.
struct DumpedObject {
    std::string handle;
    std::vector<std::string> lines;
};

std::vector<DumpedObject> dumpedObjects(const std::string& dump, const std::string& className)
{
    std::vector<DumpedObject> objects;
    std::istringstream in(dump);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("OBJECT ", 0) == 0) {
            std::istringstream header(line.substr(7));
            std::string handle;
            std::string name;
            header >> handle >> name;
            inside = name == className;
            if (inside)
                objects.push_back({handle, {}});
        } else if (inside) {
            objects.back().lines.push_back(line);
        }
    }
    return objects;
}

// The objects of the class as the drawing files them without their ids, which differ from one
// drawing to another: equal when the objects are.
std::vector<std::string> valuesOf(const std::string& dump, const std::string& className)
{
    std::vector<std::string> values;
    for (const DumpedObject& object : dumpedObjects(dump, className)) {
        std::string text;
        for (const std::string& line : object.lines)
            if (line.find("Id ") == std::string::npos)
                text += line + "\n";
        values.push_back(text);
    }
    std::sort(values.begin(), values.end());
    return values;
}

// The handle of the text style of that name.
std::string textStyleNamed(const std::string& dump, const std::string& name)
{
    for (const DumpedObject& style : dumpedObjects(dump, "AcDbTextStyleTableRecord"))
        if (std::find(style.lines.begin(), style.lines.end(), "  String \"" + name + "\"") != style.lines.end())
            return style.handle;
    return "";
}

// The text style of each mtext, the last id it files.
std::vector<std::string> mtextStyles(const std::string& dump)
{
    std::vector<std::string> styles;
    for (const DumpedObject& text : dumpedObjects(dump, "AcDbMText")) {
        const auto last = std::find_if(text.lines.rbegin(), text.lines.rend(), [](const std::string& line) {
            return line.find("HardPointerId ") != std::string::npos;
        });
        styles.push_back(last == text.lines.rend() ? "" : last->substr(last->rfind(' ') + 1));
    }
    return styles;
}

// A module's reactor that stops every clone at its translation, while it lives.
struct StopAtTranslation : AcRxEventReactor {
    StopAtTranslation() { acrxEvent->addReactor(this); }
    ~StopAtTranslation() override { acrxEvent->removeReactor(this); }
    void beginDeepCloneXlation(AcDbIdMapping&, Acad::ErrorStatus* status) override { *status = Acad::eInvalidInput; }
};

class BlockCommandsEndToEndTest : public HostFixture {
protected:
    // The current drawing's dump.
    std::string dump(const std::string& name)
    {
        const fs::path file = path(name + ".dump");
        EXPECT_TRUE(run(L".dump " + wide(file) + L"\n")) << toUtf8(error());
        return contentOf(file);
    }
    // How many objects of the class the current drawing holds.
    int objectsOf(const std::string& className) { return occurrences(dump("count"), " " + className + " owner"); }

    // The layout as the host renders it.
    std::string render(const std::string& name, const std::wstring& layout)
    {
        const fs::path file = path(name + ".svg");
        EXPECT_TRUE(run(L".svg " + wide(file) + L" " + layout + L"\n")) << toUtf8(error());
        return contentOf(file);
    }

    // A frame of two lines and a circle.
    bool drawFrame() { return run(L"LINE\n0,0\n10,0\n10,10\n\nCIRCLE\n5,5\n2\n"); }
};

// BLOCK takes the objects into a block and deletes them; INSERT places the block and EXPLODE
// gives them back where the reference puts them. U takes each step back, REDO makes it again.
TEST_F(BlockCommandsEndToEndTest, ABlockOfTheDrawingComesBackWhereItsReferenceIsExploded)
{
    start();
    ASSERT_TRUE(drawFrame()) << toUtf8(error());
    const std::string before = dump("before");
    ASSERT_TRUE(run(L"-BLOCK\nFRAME\n0,0\ncrossing -100,-100 100,100\n\n\n")) << toUtf8(error());
    EXPECT_EQ(objectsOf("AcDbLine"), 2) << "the block's own lines";
    EXPECT_EQ(occurrences(dump("block"), " AcDbBlockTableRecord owner"), 3);
    ASSERT_TRUE(run(L"U\n")) << toUtf8(error());
    EXPECT_EQ(dump("undone"), before);
    ASSERT_TRUE(run(L"REDO\n-INSERT\nFRAME\n100,0\n\n\n\n")) << toUtf8(error());
    EXPECT_EQ(objectsOf("AcDbBlockReference"), 1);
    ASSERT_TRUE(run(L"EXPLODE\nlast\n\n")) << toUtf8(error());
    EXPECT_EQ(objectsOf("AcDbLine"), 4) << "two in the block, two in model space";
    EXPECT_EQ(objectsOf("AcDbBlockReference"), 0);
    // The circle came back round its centre moved with the reference.
    ASSERT_TRUE(run(L"ERASE\npick 107,5\n\n")) << toUtf8(error());
    EXPECT_EQ(objectsOf("AcDbCircle"), 1) << "only the block's own circle is left";
}

// A lock keeps what the drawing holds from change; what PASTECLIP and EXPLODE make lands on a
// locked layer where the command puts it, and nothing else appears.
TEST_F(BlockCommandsEndToEndTest, PastedAndExplodedObjectsLandOnALockedLayerWhereTheCommandPutsThem)
{
    start();
    ASSERT_TRUE(run(L"-LAYER\nNew\nFIXED\nSet\nFIXED\n\nLINE\n0,0\n10,0\n\nCIRCLE\n5,30\n2\n-LAYER\nSet\n0\n\n"
                    L"-BLOCK\nRING\n0,30\npick 7,30\n\nDelete\n-INSERT\nRING\n100,0\n\n\n\n-LAYER\nLOck\nFIXED\n\n"))
        << toUtf8(error());
    ASSERT_TRUE(run(L"COPYCLIP\npick 5,0\n\nPASTECLIP\n0,50\nEXPLODE\npick 107,0\n\n")) << toUtf8(error());
    EXPECT_EQ(count(L"was not able to be"), 0) << toUtf8(transcript());
    EXPECT_EQ(objectsOf("AcDbLine"), 2);
    EXPECT_EQ(objectsOf("AcDbCircle"), 2) << "the block's own and the exploded one";
    EXPECT_EQ(objectsOf("AcDbBlockReference"), 0);

    // Each lies where the command put it: the original line, the pasted one, the exploded circle.
    const int found = count(L"\n1 found");
    ASSERT_TRUE(run(L"-LAYER\nUnlock\nFIXED\n\nERASE\npick 5,0\n\nERASE\npick 5,50\n\nERASE\npick 107,0\n\n"))
        << toUtf8(error());
    EXPECT_EQ(count(L"\n1 found"), found + 3) << toUtf8(transcript());
    EXPECT_EQ(objectsOf("AcDbLine"), 0);
    EXPECT_EQ(objectsOf("AcDbCircle"), 1) << "only the block's own circle is left";
}

// A block is found by the name the drawing gives it, dots and all; only a name that is no block is a file.
TEST_F(BlockCommandsEndToEndTest, ABlockNamedWithDotsIsPlacedByItsName)
{
    start();
    for (const std::wstring name : {L"A.B", L"Detail.1", L"v1.2.3"}) {
        SCOPED_TRACE(toUtf8(name));
        ASSERT_TRUE(drawFrame()) << toUtf8(error());
        ASSERT_TRUE(run(L"-BLOCK\n" + name + L"\n0,0\ncrossing -100,-100 100,100\n\n\n-INSERT\n" + name +
                        L"\n500,0\n\n\n\n"))
            << toUtf8(error());
    }
    EXPECT_EQ(objectsOf("AcDbBlockReference"), 3);
    EXPECT_EQ(occurrences(dump("blocks"), " AcDbBlockTableRecord owner"), 5) << "two spaces and the three blocks";
}

// Convert puts a reference where the objects were; a block of the same name is redefined only
// when the user says so, and never with itself inside.
TEST_F(BlockCommandsEndToEndTest, ConvertLeavesAReferenceAndARedefinitionChangesEveryReference)
{
    start();
    ASSERT_TRUE(drawFrame()) << toUtf8(error());
    ASSERT_TRUE(run(L"BLOCK\nFRAME\n0,0\ncrossing -100,-100 100,100\n\nConvert\n")) << toUtf8(error());
    EXPECT_EQ(objectsOf("AcDbBlockReference"), 1);
    EXPECT_EQ(objectsOf("AcDbLine"), 2);
    ASSERT_TRUE(run(L"-BLOCK\nFRAME\nNo\n")) << toUtf8(error());
    ASSERT_TRUE(run(L"-BLOCK\nFRAME\nYes\n0,0\nall\n\n")) << toUtf8(error());
    EXPECT_NE(transcript().find(L"Block \"FRAME\" references itself."), std::wstring::npos) << toUtf8(transcript());
    ASSERT_TRUE(run(L"CIRCLE\n50,50\n1\n-BLOCK\nFRAME\nYes\n0,0\npick 51,50\n\nDelete\n")) << toUtf8(error());
    EXPECT_EQ(objectsOf("AcDbLine"), 0) << "the old contents are gone";
    EXPECT_EQ(objectsOf("AcDbCircle"), 1) << "the circle is the block now";
    EXPECT_EQ(objectsOf("AcDbBlockReference"), 1);
}

// A module that stops the clone of a redefinition leaves the block as it was: its old content and
// its base point stay, and every reference still shows them.
TEST_F(BlockCommandsEndToEndTest, ARedefinitionThatCannotCloneLeavesTheBlockAsItWas)
{
    start();
    ASSERT_TRUE(drawFrame()) << toUtf8(error());
    ASSERT_TRUE(run(L"-BLOCK\nFRAME\n0,0\ncrossing -100,-100 100,100\n\nConvert\nCIRCLE\n50,50\n1\n"))
        << toUtf8(error());
    const std::string before = dump("before");
    {
        const StopAtTranslation stop;
        run(L"-BLOCK\nFRAME\nYes\n40,40\npick 51,50\n\nDelete\n");
    }
    EXPECT_NE(transcript().find(L"could not be added to the block"), std::wstring::npos) << toUtf8(transcript());
    EXPECT_EQ(dump("after"), before);
}

// WBLOCK writes a selection, a block and the whole drawing to files that open on their own; an
// existing file is replaced only when the user says so.
TEST_F(BlockCommandsEndToEndTest, WblockWritesDrawingsThatOpenOnTheirOwn)
{
    start();
    ASSERT_TRUE(drawFrame()) << toUtf8(error());
    ASSERT_TRUE(run(L"-LAYER\nNew\nUNUSED\n\n-BLOCK\nMARK\n0,0\npick 7,5\n\nRetain\n")) << toUtf8(error());
    const std::wstring selection = wide(path("selection"));
    const std::wstring mark = wide(path("MARK"));
    const std::wstring whole = wide(path("whole"));
    ASSERT_TRUE(run(L"WBLOCK\n" + selection + L"\n\n5,5\npick 5,0\n\nRetain\n-WBLOCK\n" + mark + L"\n=\n-WBLOCK\n" +
                    whole + L"\n*\n"))
        << toUtf8(error());
    ASSERT_TRUE(run(L"-WBLOCK\n" + whole + L"\nNo\n")) << toUtf8(error());
    EXPECT_EQ(objectsOf("AcDbLine"), 2) << "Retain keeps the objects";

    ASSERT_TRUE(run(L".open " + selection + L".kdw\n")) << toUtf8(error());
    EXPECT_EQ(objectsOf("AcDbLine"), 1);
    EXPECT_NE(dump("selection").find("INSBASE Point3d 5 5 0"), std::string::npos);
    ASSERT_TRUE(run(L".open " + mark + L".kdw\n")) << toUtf8(error());
    EXPECT_EQ(objectsOf("AcDbCircle"), 1);
    ASSERT_TRUE(run(L".open " + whole + L".kdw\n")) << toUtf8(error());
    const std::string all = dump("whole");
    EXPECT_EQ(occurrences(all, " AcDbLine owner"), 2);
    EXPECT_EQ(occurrences(all, " AcDbCircle owner"), 2) << "the drawing's circle and the block's";
    EXPECT_NE(all.find("\"UNUSED\""), std::string::npos) << "an unused layer comes along";

    // INSERT of the written drawing, then EXPLODE: the drawing's lines in another drawing.
    ASSERT_TRUE(run(L".new\n-INSERT\n" + whole + L"\n0,0\n\n\n\nEXPLODE\nlast\n\n")) << toUtf8(error());
    EXPECT_EQ(objectsOf("AcDbLine"), 4) << "two in the inserted block, two exploded";
}

// A dimension of a drawing inserted into another one is drawn with the text style of the drawing it
// lands in, also what it builds of itself there while it is cloned: the dump names that style, and
// so does the drawing saved and read again. U takes the INSERT back, REDO gives it again.
TEST_F(BlockCommandsEndToEndTest, AnInsertedDimensionNamesTheTextStyleOfTheDrawingItLandsIn)
{
    start();
    const std::wstring dimensioned = wide(path("dimensioned"));
    ASSERT_TRUE(run(L"DIMLINEAR\n0,0\n30,0\n15,10\n-WBLOCK\n" + dimensioned + L"\n*\n.new\n")) << toUtf8(error());
    const std::string before = dump("before");
    ASSERT_TRUE(run(L"-INSERT\n" + dimensioned + L"\n0,0\n\n\n\n.select pick 15,10\n")) << toUtf8(error());
    const std::string inserted = dump("inserted");
    const std::string standard = textStyleNamed(inserted, "Standard");
    ASSERT_FALSE(standard.empty());
    EXPECT_EQ(mtextStyles(inserted), std::vector<std::string>(2, standard))
        << "the file's dimension block and the one the dimension built of itself";

    ASSERT_TRUE(run(L"U\n")) << toUtf8(error());
    EXPECT_EQ(dump("undone"), before);
    ASSERT_TRUE(run(L"REDO\n")) << toUtf8(error());
    EXPECT_EQ(dump("redone"), inserted);

    const std::wstring saved = wide(path("saved.kdw"));
    ASSERT_TRUE(run(L".save " + saved + L"\nCLOSE\n.open " + saved + L"\n")) << toUtf8(error());
    const std::string reread = dump("reread");
    EXPECT_EQ(mtextStyles(reread), std::vector<std::string>(2, textStyleNamed(reread, "Standard")));
}

// An INSERT that a module stops at the translation leaves the drawing as it was: nothing of the
// file stays, not even the block a dimension built of itself while it was cloned.
TEST_F(BlockCommandsEndToEndTest, AStoppedInsertLeavesNothingOfTheFileBehind)
{
    start();
    const std::wstring dimensioned = wide(path("dimensioned"));
    ASSERT_TRUE(run(L"DIMLINEAR\n0,0\n30,0\n15,10\n-WBLOCK\n" + dimensioned + L"\n*\n.new\n")) << toUtf8(error());
    const std::string before = dump("before");
    {
        const StopAtTranslation stop;
        run(L"-INSERT\n" + dimensioned + L"\n");
    }
    EXPECT_NE(transcript().find(L"Cannot insert"), std::wstring::npos) << toUtf8(transcript());
    EXPECT_EQ(dump("after"), before);
}

// WBLOCK of the whole drawing writes every layout as the drawing has it: its page set-up, its
// paper-space objects and its viewport, which shows the model as before; no layout of a new
// drawing's own is left beside them.
TEST_F(BlockCommandsEndToEndTest, WblockOfTheWholeDrawingWritesEveryLayout)
{
    start();
    ASSERT_TRUE(run(L"LINE\n0,0\n100,0\n\nCIRCLE\n50,50\n20\nLAYOUT\nNew\nSheet2\nLAYOUT\nSet\nLayout1\n"
                    L"LINE\n10,10\n280,10\n\nLAYOUT\nSet\nSheet2\nCIRCLE\n150,100\n5\n"))
        << toUtf8(error());
    AcDbPlotSettingsValidator* validator = acdbHostApplicationServices()->plotSettingsValidator();
    {
        AcDbLayout* layout = nullptr;
        ASSERT_EQ(acdbLayoutManager()->getLayoutNamed(L"Sheet2", layout, AcDb::kForWrite), Acad::eOk);
        EXPECT_EQ(validator->setPlotRotation(layout, AcDbPlotSettings::k90degrees), Acad::eOk);
        EXPECT_EQ(validator->setCustomPrintScale(layout, 1.0, 50.0), Acad::eOk);
        EXPECT_EQ(validator->setPlotWindowArea(layout, 0.0, 0.0, 200.0, 150.0), Acad::eOk);
        EXPECT_EQ(validator->setPlotType(layout, AcDbPlotSettings::kWindow), Acad::eOk);
        EXPECT_EQ(validator->setPlotOrigin(layout, 5.0, 7.5), Acad::eOk);
        layout->close();
    }
    const std::string drawing = dump("drawing");
    ASSERT_EQ(valuesOf(drawing, "AcDbLayout").size(), 3u);
    const std::string layout1 = render("layout1", L"Layout1");
    const std::string sheet2 = render("sheet2", L"Sheet2");
    ASSERT_NE(layout1, sheet2);

    const std::wstring whole = wide(path("whole"));
    ASSERT_TRUE(run(L"-WBLOCK\n" + whole + L"\n*\n.open " + whole + L".kdw\n")) << toUtf8(error());
    const std::string written = dump("written");
    EXPECT_EQ(valuesOf(written, "AcDbLayout"), valuesOf(drawing, "AcDbLayout")) << "each with its page set-up";
    EXPECT_EQ(valuesOf(written, "AcDbViewport"), valuesOf(drawing, "AcDbViewport"));
    EXPECT_EQ(valuesOf(written, "AcDbBlockTableRecord"), valuesOf(drawing, "AcDbBlockTableRecord"));
    EXPECT_EQ(render("layout1-written", L"Layout1"), layout1);
    EXPECT_EQ(render("sheet2-written", L"Sheet2"), sheet2);
}

// WBLOCK of the whole drawing keeps the draw order of every space: the new drawing numbers its
// objects afresh, and the order must come through as the entities have it, not as the numbers of
// the drawing it came from. The drawing made and erased lines first, so that its numbers lie above
// those of the new drawing.
TEST_F(BlockCommandsEndToEndTest, WblockOfTheWholeDrawingKeepsTheDrawOrderOfEverySpace)
{
    start();
    std::wstring erased = L"LINE\n";
    for (int x = 0; x <= 300; x += 10)
        erased += std::to_wstring(x) + L",-500\n";
    ASSERT_TRUE(run(erased + L"\nERASE\nwindow -10,-510 310,-490\n\n")) << toUtf8(error());
    // In each space four overlapping entities: the first moved to the top before the last two are
    // drawn above it, the last moved to the bottom.
    auto fromTheEnd = [](int place) {
        const AcDbObjectIdArray entities = entitiesOfBlock(acdbLayoutManager()->getActiveLayoutBTRId());
        return place < entities.length() ? entities[entities.length() - 1 - place] : AcDbObjectId::kNull;
    };
    auto drawReordered = [&] {
        ASSERT_TRUE(run(L"LINE\n0,0\n100,0\n\nCIRCLE\n50,0\n20\n")) << toUtf8(error());
        EXPECT_TRUE(moveToTop(fromTheEnd(1)));
        ASSERT_TRUE(run(L"LINE\n0,5\n100,-5\n\nCIRCLE\n50,0\n10\n")) << toUtf8(error());
        EXPECT_TRUE(moveToBottom(fromTheEnd(0)));
    };
    drawReordered();
    ASSERT_TRUE(run(L"LAYOUT\nSet\nLayout1\n")) << toUtf8(error());
    drawReordered();

    const std::string model = render("model", L"Model");
    const std::string layout1 = render("layout1", L"Layout1");
    const std::wstring whole = wide(path("whole"));
    ASSERT_TRUE(run(L"-WBLOCK\n" + whole + L"\n*\n.open " + whole + L".kdw\n")) << toUtf8(error());
    EXPECT_EQ(render("model-written", L"Model"), model);
    EXPECT_EQ(render("layout1-written", L"Layout1"), layout1);
    // What is drawn there now is drawn above them all.
    ASSERT_TRUE(run(L"LINE\n0,-10\n100,10\n\n")) << toUtf8(error());
    EXPECT_EQ(drawOrderOfBlock(acdbLayoutManager()->getActiveLayoutBTRId()).last(), fromTheEnd(0));
}

// WBLOCK of the whole drawing keeps its layer states, which name the layers of the new drawing:
// restored there, a state gives its layers back as they were kept.
TEST_F(BlockCommandsEndToEndTest, WblockOfTheWholeDrawingKeepsItsLayerStates)
{
    start();
    ASSERT_TRUE(run(L"-LAYER\nNew\nWalls\n\n")) << toUtf8(error());
    AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase();
    ASSERT_EQ(drawing->getLayerStateManager()->saveLayerState(L"Plan", AcDbLayerStateManager::kOn), Acad::eOk);
    const std::wstring whole = wide(path("whole"));
    ASSERT_TRUE(run(L"-LAYER\nOFF\nWalls\n\n-WBLOCK\n" + whole + L"\n*\n.open " + whole + L".kdw\n"))
        << toUtf8(error());

    AcDbDatabase* written = acdbHostApplicationServices()->workingDatabase();
    ASSERT_NE(written, drawing);
    AcDbLayerStateManager* states = written->getLayerStateManager();
    ASSERT_TRUE(states->hasLayerState(L"Plan"));
    ASSERT_EQ(states->restoreLayerState(L"Plan"), Acad::eOk);
    AcDbObjectId wallsId;
    {
        AcDbObjectPointer<AcDbLayerTable> layers(written->layerTableId(), AcDb::kForRead);
        ASSERT_EQ(layers->getAt(L"Walls", wallsId), Acad::eOk);
    }
    AcDbObjectPointer<AcDbLayerTableRecord> walls(wallsId, AcDb::kForRead);
    ASSERT_EQ(walls.openStatus(), Acad::eOk);
    EXPECT_FALSE(walls->isOff());
}

// 3DPOLY draws a polyline through points in space; CONVERTPOLY turns a lightweight polyline into
// a 2D polyline of the old form and back, the same path each time, its vertices objects it owns.
TEST_F(BlockCommandsEndToEndTest, ThreeDPolyAndConvertPolyMakeTheOldForms)
{
    start();
    ASSERT_TRUE(run(L"3DPOLY\n0,0,0\n10,0,5\n10,10,5\nClose\nPLINE\n0,20\n10,20\nArc\n10,30\n\n")) << toUtf8(error());
    EXPECT_EQ(objectsOf("AcDb3dPolyline"), 1);
    EXPECT_EQ(objectsOf("AcDb3dPolylineVertex"), 3);
    ASSERT_TRUE(run(L"CONVERTPOLY\nHeavy\nall\n\n")) << toUtf8(error());
    EXPECT_NE(transcript().find(L"1 polyline converted from light weight to heavy weight."), std::wstring::npos);
    EXPECT_EQ(objectsOf("AcDbPolyline"), 0);
    EXPECT_EQ(objectsOf("AcDb2dPolyline"), 1);
    EXPECT_EQ(objectsOf("AcDb2dVertex"), 3);
    const fs::path saved = path("old.kdw");
    ASSERT_TRUE(run(L".save " + wide(saved) + L"\nCLOSE\n.open " + wide(saved) + L"\n")) << toUtf8(error());
    EXPECT_EQ(objectsOf("AcDb2dVertex"), 3);
    // The arc's top is where it was: a pick there finds the 2D polyline.
    ASSERT_TRUE(run(L"ERASE\npick 15,25\n\n")) << toUtf8(error());
    EXPECT_EQ(objectsOf("AcDb2dPolyline"), 0);
    EXPECT_EQ(objectsOf("AcDb2dVertex"), 0) << "its vertices go with it";
    ASSERT_TRUE(run(L"U\nCONVERTPOLY\nLight\nall\n\n")) << toUtf8(error());
    EXPECT_EQ(objectsOf("AcDbPolyline"), 1);
    EXPECT_EQ(objectsOf("AcDb2dPolyline"), 0);
}

// An answer is never cut: a list of 2,000 layer names in one line makes 2,000 layers, and a list
// with a name no layer can have makes none.
TEST_F(BlockCommandsEndToEndTest, ALongNameListIsTakenWholeOrRefusedWhole)
{
    start();
    std::wstring names;
    for (int i = 0; i < 2000; ++i)
        names += (i == 0 ? L"" : L",") + std::wstring(L"Bewehrung-Lage-") + std::to_wstring(i);
    ASSERT_GT(names.size(), 30000u);
    ASSERT_TRUE(run(L"-LAYER\nNew\n" + names + L"\n\n")) << toUtf8(error());
    EXPECT_EQ(objectsOf("AcDbLayerTableRecord"), 2001);
    EXPECT_NE(dump("layers").find("\"Bewehrung-Lage-1999\""), std::string::npos);
    ASSERT_TRUE(run(L"-LAYER\nNew\nA,B,C<D,E\n\n")) << toUtf8(error());
    EXPECT_NE(transcript().find(L"Invalid layer name: C<D; no layer was made."), std::wstring::npos);
    EXPECT_EQ(objectsOf("AcDbLayerTableRecord"), 2001);
}

} // namespace
