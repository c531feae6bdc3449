// The block manager and the block change in a 1:50 drawing in centimetres: symbols of the shipped
// library placed at the scale their mode asks for, in model and paper space, the pages of a
// category, the dialog's settings, and references given another block.
#include "FormworkSessionTest.h"

#include "db/AcDbBlockReference.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbObjectPointer.h"
#include "db/resbuf.h"

#include <filesystem>
#include <fstream>

namespace {

// The category as the dialog lists it; it equals the folder's name because that name begins with a
// digit.
constexpr const wchar_t* kDoorCategory = L"01_Türen";
// The same category as a path below the test folder, in narrow characters for the file operations.
constexpr const char* kDoorFolder = "Symbols/01_Türen";

// The values of the extended data "QZTR_Block": mode, user scale, drawing scale, unit, handle.
struct SymbolXData {
    // Starts at -1, which is neither of the modes the tests expect (1 and 3), so data that was not
    // read cannot pass for a mode.
    int scaleMode = -1;
    // The scale the user typed, not the one the reference ends up with: 1.2 here can stand beside
    // a reference scaled by 6.0.
    double blockScale = 0.0;
    int scale = 0;
    int unit = 0;
    std::wstring spaceHandle;
};

// Returns false both when the entity has no such data and when the number of values is not five.
// In either case the caller's data keeps its defaults, since the fields are written only after the
// count is checked.
bool readSymbolXData(const AcDbEntity& entity, SymbolXData& data)
{
    resbuf* chain = entity.xData(L"QZTR_Block");
    if (chain == nullptr)
        return false;
    // The first node of the chain names the application, so collecting starts at the node behind
    // it.
    std::vector<const resbuf*> items;
    for (const resbuf* item = chain->rbnext; item != nullptr; item = item->rbnext)
        items.push_back(item);
    // Exactly five, not at least five: a value too many is as much a failure as a missing one, and
    // the fixed indexes below rely on the count.
    const bool complete = items.size() == 5;
    if (complete) {
        data.scaleMode = items[0]->resval.rlong;
        data.blockScale = items[1]->resval.rreal;
        data.scale = items[2]->resval.rlong;
        data.unit = items[3]->resval.rlong;
        data.spaceHandle = items[4]->resval.rstring;
    }
    // The chain belongs to the caller of xData and is released whether or not it was complete. The
    // handle was copied into a std::wstring before, so nothing in data points into the freed
    // nodes.
    acutRelRb(chain);
    return complete;
}

// What the tests compare of one reference. If the reference cannot be opened the defaults remain,
// an empty block name and scale 0, and the expectations fail instead of the test crashing.
struct PlacedSymbol {
    std::wstring block;
    double scale = 0.0;
    double rotation = 0.0;
    double x = 0.0;
    double y = 0.0;
    SymbolXData xdata;
    bool tagged = false;
};

class BlockSymbolEndToEndTest : public FormworkSessionTest {
protected:
    // The base set-up runs first and startFormwork after it, so a test body can begin with its
    // first command.
    void SetUp() override
    {
        FormworkSessionTest::SetUp();
        startFormwork();
    }

    // The block references that are no module objects, in handle order.
    std::vector<std::wstring> references() const
    {
        std::vector<std::wstring> handles;
        // The handle is widened character by character, which is enough because handles are
        // hexadecimal digits in plain ASCII.
        for (const FiledObject& object : objects("AcDbBlockReference"))
            handles.emplace_back(object.handle.begin(), object.handle.end());
        return handles;
    }

    // Turns a handle into an id, opens the reference, then opens the block definition it refers to
    // for the name. A failure on the way to the reference returns the defaults; an unreadable
    // definition leaves only the name empty.
    PlacedSymbol placed(const std::wstring& handle) const
    {
        PlacedSymbol symbol;
        AcDbObjectId id;
        // The false asks for an existing object only: an unknown handle gives an error, not a
        // newly made id.
        if (drawing()->getAcDbObjectId(id, false, AcDbHandle(handle.c_str())) != Acad::eOk)
            return symbol;
        AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
        if (reference.openStatus() != Acad::eOk)
            return symbol;
        AcDbObjectPointer<AcDbBlockTableRecord> block(reference->blockTableRecord(), AcDb::kForRead);
        const ACHAR* name = nullptr;
        if (block.openStatus() == Acad::eOk && block->getName(name) == Acad::eOk)
            symbol.block = name;
        // Only the x factor is read, so a reference scaled unevenly would not be noticed here.
        symbol.scale = reference->scaleFactors().sx;
        symbol.rotation = reference->rotation();
        symbol.x = reference->position().x;
        symbol.y = reference->position().y;
        // Tells a reference with complete symbol data from one without; the xdata fields mean
        // something only when this is true.
        symbol.tagged = readSymbolXData(*reference.object(), symbol.xdata);
        return symbol;
    }

    // The door hinged on the left, the second symbol of the doors, with a user scale of 1.2.
    bool placeLeftDoor(const std::wstring& placement)
    {
        // Slots are numbered from control 260, so 261 is the second symbol. Control 342 takes
        // tenths: 12 is a scale of 1.2. The placement text answers the prompts after the dialog,
        // first the insertion point and then the angle.
        return run(L"_BLOCKMAN\ndialog 116\nchoose 290 " + std::wstring(kDoorCategory) + L"\nclick 261\nset 342 12\nok\n" +
                   placement);
    }

    // The category folder holds copies of the left door named 01.dwg, 02.dwg, ...
    void fillCategory(const std::string& category, int count)
    {
        // The folder may exist already, but copy_file throws if a target file does, so a test
        // fills a category once. Numbers below ten get a leading zero, so that 02 sorts before 10
        // by name.
        std::filesystem::create_directories(folder.file("Symbols/" + category));
        for (int i = 1; i <= count; ++i)
            std::filesystem::copy_file(folder.file(std::string(kDoorFolder) + "/Tür_S_Flügel_links.dwg"),
                                       folder.file("Symbols/" + category + "/" + (i < 10 ? "0" : "") +
                                                   std::to_string(i) + ".dwg"));
    }
};

TEST_F(BlockSymbolEndToEndTest, ASymbolFollowingTheDrawingIsScaledForModelAndPaperSpace)
{
    // The empty line after the point is Enter at the angle prompt.
    ASSERT_TRUE(placeLeftDoor(L"100,200\n\n")) << session->error() << text();
    std::vector<std::wstring> placedReferences = references();
    ASSERT_EQ(placedReferences.size(), 1u) << text();
    const std::wstring modelDoor = placedReferences.back();
    PlacedSymbol door = placed(modelDoor);
    EXPECT_EQ(door.block, L"KOBAR_S_Flügel_links");
    // 1.2 from the user times the drawing scale 50, divided by the unit value 10, gives 6.0. On
    // paper further down, the same symbol keeps the plain 1.2.
    EXPECT_DOUBLE_EQ(door.scale, 6.0);
    EXPECT_DOUBLE_EQ(door.rotation, 0.0) << "Enter at the angle keeps the UCS x axis";
    EXPECT_DOUBLE_EQ(door.x, 100.0);
    EXPECT_DOUBLE_EQ(door.y, 200.0);
    ASSERT_TRUE(door.tagged);
    EXPECT_EQ(door.xdata.scaleMode, 1);
    EXPECT_DOUBLE_EQ(door.xdata.blockScale, 1.2) << "the user's scale, not the effective one";
    EXPECT_EQ(door.xdata.scale, 50);
    EXPECT_EQ(door.xdata.unit, 10);
    // The scale is stored as text with four decimals, and the chosen slot counts from zero, so
    // control 261 is stored as 1.
    EXPECT_EQ(setting(L"blkmanLastScale"), L"1.2000");
    EXPECT_EQ(setting(L"blkmanLastBlock"), L"1");

    // The dialog opens on the stored symbol: Insert alone places it again, here on paper.
    ASSERT_TRUE(run(L"SETVAR\nTILEMODE\n0\n")) << session->error() << text();
    ASSERT_TRUE(run(L"_BLOCKMAN\ndialog 116\nlook 240\nok\n10,10\n90\n")) << session->error() << text();
    EXPECT_TRUE(shows(L"dialog 116 control 240: \"Maßstab: 1.2\"")) << text();
    placedReferences = references();
    ASSERT_EQ(placedReferences.size(), 2u) << text();
    // References come in handle order and a new object gets a higher handle, so the last one is
    // the symbol just placed.
    const std::wstring paperDoor = placedReferences.back();
    door = placed(paperDoor);
    EXPECT_EQ(door.block, L"KOBAR_S_Flügel_links");
    EXPECT_DOUBLE_EQ(door.scale, 1.2);
    // The arc cosine of 0 is half of pi, the 90 degrees typed at the prompt in radians. The
    // tolerance allows for the conversion.
    EXPECT_NEAR(door.rotation, std::acos(0.0), 1e-12);

    // The dump is taken before saving, so an empty difference afterwards shows that the file kept
    // both references with their data.
    const std::string before = dump();
    ASSERT_TRUE(saveAndReopen("symbols")) << session->error();
    EXPECT_EQ(changedSince(before), "");
    EXPECT_DOUBLE_EQ(placed(modelDoor).scale, 6.0);
    EXPECT_DOUBLE_EQ(placed(paperDoor).xdata.blockScale, 1.2);
}

// The counterpart of the 1.2 door: in mode 3 neither the user's scale nor the drawing scale
// counts. The scale field is disabled and the reference gets 1.0 in the same 1:50 drawing.
TEST_F(BlockSymbolEndToEndTest, ASymbolOfFixedSizeIgnoresTheUserScale)
{
    // The sleeve pipe is drawn in centimetres, the drawing's unit.
    ASSERT_TRUE(run(L"_BLOCKMAN\ndialog 116\nchoose 290 03_Einbauteile\nclick 261\nlook 240\nlook 342\nok\n0,0\n\n"))
        << session->error() << text();
    EXPECT_TRUE(shows(L"dialog 116 control 240: \"Maßstab: 1.0\"")) << text();
    EXPECT_TRUE(shows(L"dialog 116 control 342: \"\", disabled")) << text();
    ASSERT_EQ(references().size(), 1u) << text();
    const PlacedSymbol sleeve = placed(references().back());
    EXPECT_EQ(sleeve.block, L"KOBAR_B2_DN100");
    EXPECT_DOUBLE_EQ(sleeve.scale, 1.0);
    EXPECT_EQ(sleeve.xdata.scaleMode, 3);
}

TEST_F(BlockSymbolEndToEndTest, CancelAndEscapeLeaveTheDrawingAsItWas)
{
    ASSERT_TRUE(placeLeftDoor(L"0,0\n\n")) << session->error() << text();
    const std::string before = dump();
    // Picks another slot and types 1.5 before cancelling. If Cancel stored its fields, the
    // settings below would read 1.5000 and 2 instead of the door's values.
    ASSERT_TRUE(run(L"_BLOCKMAN\ndialog 116\nclick 262\nset 342 15\ncancel\n")) << session->error() << text();
    EXPECT_EQ(changedSince(before), "");
    EXPECT_EQ(setting(L"blkmanLastScale"), L"1.2000") << "Cancel takes the dialog's changes back";
    EXPECT_EQ(setting(L"blkmanLastBlock"), L"1");

    // The definition is in the drawing already: Escape at either prompt places nothing.
    ASSERT_TRUE(placeLeftDoor(L"10,10\n*CANCEL*\n")) << session->error() << text();
    // The count stays at the one door from the start of the test, although the insertion point had
    // been given already.
    EXPECT_EQ(references().size(), 1u) << "Escape at the angle prompt discards the reference";
    ASSERT_TRUE(placeLeftDoor(L"*CANCEL*\n")) << session->error() << text();
    EXPECT_EQ(references().size(), 1u);
}

TEST_F(BlockSymbolEndToEndTest, ACategoryOfThirteenSymbolsShowsPagesOfTwelveAndOne)
{
    // Thirteen is one more than a page holds: 01 to 12 fill the slots 260 to 271 on the first
    // page, and 13 is alone on the second. The captions run alongside in 330 to 341, so slot 271
    // belongs with caption 341.
    fillCategory("05_Dreizehn", 13);
    ASSERT_TRUE(run(L"_BLOCKMAN\ndialog 116\nchoose 290 05_Dreizehn\nlook 271\nlook 341\nlook 250\nlook 252\n"
                    L"click 252\nlook 260\nlook 330\nlook 261\nlook 250\nlook 252\nok\n0,0\n\n"))
        << session->error() << text();
    EXPECT_TRUE(shows(L"dialog 116 control 271: \"\", unchecked, picture preview of 12.dwg 54x54")) << text();
    EXPECT_TRUE(shows(L"dialog 116 control 341: \"12\"")) << text();
    EXPECT_TRUE(shows(L"dialog 116 control 250: \"<\", disabled")) << text();
    // The line break in the expected text matters: a disabled button goes on with ", disabled"
    // there, so the match proves that the button is enabled.
    EXPECT_TRUE(shows(L"dialog 116 control 252: \">\"\n")) << text();
    EXPECT_TRUE(shows(L"dialog 116 control 260: \"\", checked, picture preview of 13.dwg 54x54")) << text();
    EXPECT_TRUE(shows(L"dialog 116 control 330: \"13\"")) << text();
    EXPECT_TRUE(shows(L"dialog 116 control 261: \"\", unchecked, disabled")) << text();
    EXPECT_TRUE(shows(L"dialog 116 control 250: \"<\"\n")) << text();
    EXPECT_TRUE(shows(L"dialog 116 control 252: \">\", disabled")) << text();
    ASSERT_EQ(references().size(), 1u);
    EXPECT_EQ(placed(references().back()).block, L"KOBAR_13");
    // Pages count from zero like slots, so the second page is stored as 1.
    EXPECT_EQ(setting(L"blkmanLastRegister"), L"1");
}

TEST_F(BlockSymbolEndToEndTest, AStoredPageBeyondTheFilesStartsOnTheFirstPage)
{
    fillCategory("05_Dreizehn", 13);
    // This run exists to store page 1 and slot 0, the state that the removal below makes invalid.
    ASSERT_TRUE(run(L"_BLOCKMAN\ndialog 116\nchoose 290 05_Dreizehn\nclick 252\nok\n0,0\n\n")) << session->error();
    // Files removed since: the stored page 1 and slot 0 lie beyond the twelve left.
    std::filesystem::remove(folder.file("Symbols/05_Dreizehn/13.dwg"));
    ASSERT_TRUE(run(L"_BLOCKMAN\ndialog 116\nlook 260\nlook 252\nok\n0,0\n\n")) << session->error() << text();
    EXPECT_TRUE(shows(L"dialog 116 control 260: \"\", checked, picture preview of 01.dwg 54x54")) << text();
    EXPECT_TRUE(shows(L"dialog 116 control 252: \">\", disabled")) << text();
    EXPECT_EQ(placed(references().back()).block, L"KOBAR_01");
    // The fallback is stored as well: after OK the setting holds the page really used, not the old
    // 1.
    EXPECT_EQ(setting(L"blkmanLastRegister"), L"0");
}

TEST_F(BlockSymbolEndToEndTest, AFileWithoutAPreviewKeepsItsSlotAndOneThatIsNoDrawingPlacesNothing)
{
    std::filesystem::create_directories(folder.file("Symbols/06_Kaputt"));
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the dialog reads the folder.
    std::ofstream(folder.file("Symbols/06_Kaputt/Kaputt.dwg")) << "no drawing";
    // The script ends at OK and holds no insertion point, because the command has to stop before
    // it asks for one; the prompt's absence is checked below.
    ASSERT_TRUE(run(L"_BLOCKMAN\ndialog 116\nchoose 290 06_Kaputt\nlook 260\nok\n")) << session->error() << text();
    EXPECT_TRUE(shows(L"dialog 116 control 260: \"\", checked, picture (blank) 54x54")) << text();
    EXPECT_FALSE(shows(L"Einfügepunkt des Symbols")) << text();
    EXPECT_TRUE(references().empty());
}

TEST_F(BlockSymbolEndToEndTest, TheCategoriesAreListedInAStableOrderAndAnEmptyOneSaysSo)
{
    std::filesystem::create_directories(folder.file("Symbols/Leer"));
    std::filesystem::create_directories(folder.file("Symbols/+Neu"));
    ASSERT_TRUE(run(L"_BLOCKMAN\ndialog 116\nlook 290\nanswer ok\nchoose 290 _Leer\nlook 1\ncancel\n"))
        << session->error() << text();
    // Folders without leading digits are shown with an underscore, yet the order is that of the
    // bare folder names: + comes before 0, and L after the digits. Sorting by the shown text would
    // put _+Neu next to _Leer.
    EXPECT_TRUE(shows(L"dialog 116 control 290: items \"_+Neu\", \"01_Türen\", \"02_Aussparungen\", "
                      L"\"03_Einbauteile\", \"04_Hinweise\", \"_Leer\"; selected \"_+Neu\""))
        << text();
    EXPECT_TRUE(shows(L"Die Kategorie enthält keine Symbole.")) << text();
    EXPECT_TRUE(shows(L"dialog 116 control 1: \"Einfügen\", disabled")) << text();
}

TEST_F(BlockSymbolEndToEndTest, AMissingLibrarySaysSoAndInsertsNothing)
{
    // Removes the whole symbol folder before the dialog opens, so there is not even a category to
    // list and Insert stays disabled.
    std::filesystem::remove_all(folder.file("Symbols"));
    ASSERT_TRUE(run(L"_BLOCKMAN\ndialog 116\nlook 1\ncancel\n")) << session->error() << text();
    EXPECT_TRUE(shows(L"Der Ordner der Symbolbibliothek wurde nicht gefunden.")) << text();
    EXPECT_TRUE(shows(L"dialog 116 control 1: \"Einfügen\", disabled")) << text();
}

TEST_F(BlockSymbolEndToEndTest, TheLayerAndColourChoicesGoToTheReference)
{
    ASSERT_TRUE(run(L"-LAYER\nMake\nTüren\n\n")) << session->error() << text();
    // Making a layer also makes it current. Layer 0 is set again so that Türen on the reference
    // can only come from the dialog's choice.
    ASSERT_TRUE(run(L"-LAYER\nSet\n0\n\n")) << session->error() << text();
    // Both boxes are unchecked before the matching choice is made. The colour answer stands ahead
    // of the click on 251, since it has to be waiting when the colour selection opens.
    ASSERT_TRUE(run(L"_BLOCKMAN\ndialog 116\nchoose 290 01_Türen\nuncheck 300\nchoose 280 Türen\nuncheck 301\n"
                    L"answer color 3\nclick 251\nlook 291\nok\n0,0\n\n"))
        << session->error() << text();
    EXPECT_TRUE(shows(L"dialog 116 control 291: items \" Grün\"")) << text();
    ASSERT_EQ(references().size(), 1u) << text();
    AcDbObjectId id;
    ASSERT_EQ(drawing()->getAcDbObjectId(id, false, AcDbHandle(references().back().c_str())), Acad::eOk);
    AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
    ASSERT_EQ(reference.openStatus(), Acad::eOk);
    ACHAR* layer = reference->layer();
    EXPECT_EQ(std::wstring(layer), L"Türen");
    // The layer() call returns a string that the caller owns, so it is freed here, after the
    // comparison has copied it.
    acutDelString(layer);
    EXPECT_EQ(reference->colorIndex(), 3);
    reference.close();
    EXPECT_EQ(setting(L"blkmanLastLayer"), L"Türen");
    // The colour goes to two settings, the block manager's own and the general lastColor.
    EXPECT_EQ(setting(L"blkmanLastColor"), L"3");
    EXPECT_EQ(setting(L"lastColor"), L"3");
}

TEST_F(BlockSymbolEndToEndTest, BlockChangeGivesTheSelectedReferencesAnotherBlock)
{
    ASSERT_TRUE(placeLeftDoor(L"0,0\n\n")) << session->error() << text();
    // Slot 262 is the door hinged on the right, so the drawing holds two references to two
    // different blocks.
    ASSERT_TRUE(run(L"_BLOCKMAN\ndialog 116\nclick 262\nok\n100,0\n\n")) << session->error() << text();
    const std::vector<std::wstring> doors = references();
    ASSERT_EQ(doors.size(), 2u);
    const std::string before = dump();
    // The empty line ends the selection. The list then opens on the block of the selected
    // reference, not simply on its first entry by chance, and Cancel must leave no trace.
    ASSERT_TRUE(run(L"_BLOCKCHANGE\nhandles " + doors[0] + L"\n\ndialog 120\nlook 290\ncancel\n"))
        << session->error() << text();
    EXPECT_TRUE(shows(L"dialog 120 control 290: items \"KOBAR_S_Flügel_links\", \"KOBAR_S_Flügel_rechts\"; "
                      L"selected \"KOBAR_S_Flügel_links\""))
        << text();
    EXPECT_EQ(changedSince(before), "");

    ASSERT_TRUE(run(L"_BLOCKCHANGE\nhandles " + doors[0] + L"\n\ndialog 120\nchoose 290 KOBAR_S_Flügel_rechts\nok\n"))
        << session->error() << text();
    // Only the first door was selected. The second used this block from the start, so its line
    // checks that it was left alone.
    EXPECT_EQ(placed(doors[0]).block, L"KOBAR_S_Flügel_rechts");
    EXPECT_EQ(placed(doors[1]).block, L"KOBAR_S_Flügel_rechts");
    // A single U has to take back the whole change: the drawing must equal the dump made before
    // the command, not just show the old block name.
    ASSERT_TRUE(run(L"U\n")) << session->error();
    EXPECT_EQ(placed(doors[0]).block, L"KOBAR_S_Flügel_links");
    EXPECT_EQ(changedSince(before), "");
}

} // namespace
