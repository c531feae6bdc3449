// LAYOUTPAPER as the engineer uses it: a sheet placed on a layout snaps to the paper list, its
// dialog writes every change into the sheet at once, stores defaults for this drawing and for new
// ones and copies the settings to the other sheets; Cancel takes the whole command back.
#include "InitSessionTest.h"

namespace {

// Starts the session in SetUp(), so changes to the database or profile in a test body come after
// the start. Each test finds two layouts without sheets, EG and OG, with EG current.
class LayoutPaperEndToEndTest : public InitSessionTest {
protected:
    void SetUp() override
    {
        InitSessionTest::SetUp();
        startInit();
        // The last command makes EG current. newSheet() and editSheet() name no layout and work on
        // the current one.
        ASSERT_TRUE(run(L"LAYOUT\nNew\nEG\nLAYOUT\nNew\nOG\nLAYOUT\nSet\nEG\n")) << session->error();
    }

    // A new sheet of the current layout, dragged from the corner to the point, and its dialog.
    bool newSheet(const std::wstring& corner, const std::wstring& point, const std::wstring& steps = L"",
                  bool ok = true)
    {
        // Corner and point answer the prompts for placing a sheet, then the steps run in the
        // dialog. Each step has to end with a line break, since the closing "ok" or "cancel" is
        // appended directly.
        return run(L"LAYOUTPAPER\n" + corner + L"\n" + point + L"\ndialog 109\n" + steps + (ok ? L"ok\n" : L"cancel\n"));
    }
    // The dialog of the current layout's sheet.
    bool editSheet(const std::wstring& steps, bool ok = true)
    {
        // A layout that already has a sheet asks for no points; the command goes straight to its
        // dialog.
        return run(L"LAYOUTPAPER\ndialog 109\n" + steps + (ok ? L"ok\n" : L"cancel\n"));
    }
    // The name of the symbol table record a sheet's value points at.
    std::string recordName(const std::string& sheetLine) const
    {
        // The handle is the last word of the value. A value without a space is taken whole,
        // because npos + 1 is 0.
        const std::string handle = sheetLine.substr(sheetLine.rfind(' ') + 1);
        const std::string drawing = dump();
        // The space after the handle keeps it from matching the beginning of a longer one.
        const size_t at = drawing.find("OBJECT " + handle + " ");
        // The first string after the object's header line is taken as its name, so the handle must
        // belong to a record in the dump that files its name first.
        const size_t name = drawing.find("String \"", at);
        // 8 is the length of the text String, a space and the opening quote; the name runs from
        // there to the next quote.
        return drawing.substr(name + 8, drawing.find('"', name + 8) - name - 8);
    }
    std::string sheetValue(const std::string& layout, const std::string& name) const
    {
        return valueIn(sheetOf(layout), name);
    }
};

TEST_F(LayoutPaperEndToEndTest, InModelSpaceTheCommandOnlySaysSo)
{
    // The command runs with Model current and must end after its message; no sheet may appear on
    // any layout.
    ASSERT_TRUE(run(L"LAYOUT\nSet\nModel\nLAYOUTPAPER\n")) << session->error();
    EXPECT_TRUE(shows(L"Dieser Befehl arbeitet in einem Layout. Bitte wechseln Sie in den Papierbereich. (008/001)"))
        << text();
    EXPECT_EQ(objects("QZTRPaper").size(), 0u);
}

TEST_F(LayoutPaperEndToEndTest, ANewSheetTakesThePaperThatHoldsTheDraggedCornerAndTheDrawingsDefaults)
{
    // The dragged corner 420,297 is exactly the size of Kobar_A3, so a paper that just fits counts
    // as holding it. The sizes are disabled because they follow from the paper.
    ASSERT_TRUE(newSheet(L"0,0", L"420,297", L"look 310\nlook 311\nlook 312\nlook 330\n")) << session->error();
    // Without a plot configuration the sheet is made all the same.
    EXPECT_TRUE(shows(L"(008/022)")) << text();
    EXPECT_TRUE(looked(L"dialog 109 control 310: \"Kobar_A3\"")) << text();
    EXPECT_TRUE(looked(L"dialog 109 control 311: \"420\", disabled")) << text();
    EXPECT_TRUE(looked(L"dialog 109 control 312: \"297\", disabled")) << text();
    EXPECT_TRUE(looked(L"dialog 109 control 330: \"Automatisch\", checked")) << text();
    const std::string expected = "name Kobar_A3\nwidth 420\nbase 0 0 0\nheight 297\nleft 20\nright 5\ntop 5\n"
                                 "bottom 5\nbinding 20\nbindingType 0\nshowBinding 1\nshowBorder 1\nshowMarker 1\n"
                                 "showCross 1\nshowCutting 1\nsystemPaper 1\nfoldNorm 0\n";
    // Only the beginning is compared. What follows are handles of layers and of the dimension
    // style, which are resolved to names below.
    EXPECT_EQ(sheetOf("EG").substr(0, expected.size()), expected);
    EXPECT_EQ(sheetOf("OG"), "");
    // The expected names are read from the application's own table, so renaming a layer there does
    // not break the test.
    auto layerName = [&](int number) {
        return folder.cell("databases/Appldata.db3", "SELECT name FROM tbl_Appl_Layers WHERE Id = " + std::to_string(number));
    };
    EXPECT_EQ(recordName(sheetValue("EG", "layerCutting")), layerName(44));
    EXPECT_EQ(recordName(sheetValue("EG", "layerBorder")), layerName(45));
    EXPECT_EQ(recordName(sheetValue("EG", "layerMarker")), layerName(46));
    EXPECT_EQ(recordName(sheetValue("EG", "layerDimension")), layerName(47));
    EXPECT_EQ(recordName(sheetValue("EG", "styleDimension")),
              folder.cell("databases/Appldata.db3", "SELECT name FROM tbl_Appl_Styles WHERE Id = 20"));

    // Taken before saving, as the text that the reopened drawing has to give again, handles
    // included.
    const std::string sheet = sheetOf("EG");
    ASSERT_TRUE(saveAndReopen("a3")) << session->error();
    EXPECT_EQ(sheetOf("EG"), sheet);
}

TEST_F(LayoutPaperEndToEndTest, DraggedLeftOfOrBelowTheCornerTheSheetKeepsItsSize)
{
    // The point lies 50 to the left of the corner and 300 above it. A height of 300 would no
    // longer fit the 297 of Kobar_A4, so the A4 result shows that the drag was not used for the
    // size.
    ASSERT_TRUE(newSheet(L"100,100", L"50,400")) << session->error();
    EXPECT_EQ(sheetValue("EG", "name"), "Kobar_A4");
    EXPECT_EQ(sheetValue("EG", "width"), "210");
    EXPECT_EQ(sheetValue("EG", "height"), "297");
    // The base stays at the corner first shown and does not move to the left end of the drag.
    EXPECT_EQ(sheetValue("EG", "base"), "100 100 0");
}

TEST_F(LayoutPaperEndToEndTest, EscapeAtTheCornerOrWhileDraggingMakesNoSheet)
{
    const std::string before = dump();
    // The first cancel answers the corner prompt, the second comes after the corner, while the
    // sheet is being dragged.
    ASSERT_TRUE(run(L"LAYOUTPAPER\n*CANCEL*\nLAYOUTPAPER\n0,0\n*CANCEL*\n")) << session->error();
    EXPECT_FALSE(shows(L"dialog 109")) << text();
    EXPECT_EQ(changedSince(before), "");
}

TEST_F(LayoutPaperEndToEndTest, CancelTakesTheNewSheetAndEveryChangeBack)
{
    const std::string before = dump();
    // Cancel on a new sheet undoes its placing as well as the dialog's changes, so the dump equals
    // that of the drawing without a sheet.
    ASSERT_TRUE(newSheet(L"0,0", L"420,297", L"click 253\nuncheck 333\n", false)) << session->error();
    EXPECT_EQ(changedSince(before), "");
    ASSERT_TRUE(newSheet(L"0,0", L"420,297")) << session->error();
    const std::string placed = dump();
    // On a sheet confirmed earlier, Cancel goes back only to the state this command found: the
    // sheet stays, with its old values.
    ASSERT_TRUE(editSheet(L"click 250\nclick 253\nuncheck 333\n", false)) << session->error();
    EXPECT_EQ(changedSince(placed), "");
}

TEST_F(LayoutPaperEndToEndTest, TheDialogsStepsWriteIntoTheSheetAtOnce)
{
    ASSERT_TRUE(newSheet(L"0,0", L"420,297")) << session->error();
    // One opening of the dialog, closed with OK. The rows build on each other: each starts from
    // the sheet that the row before left, so they cannot be reordered or removed singly.
    struct Step {
        const wchar_t* steps;
        // What the dialog shows during the steps, without the "dialog 109 " that the loop puts in
        // front.
        std::vector<std::wstring> looks;
        // What the sheet holds after OK. A refused entry is listed with the old value: 60 for the
        // left margin is over the limit of 50, so "5" remains.
        std::vector<std::pair<std::string, std::string>> values;
    } table[] = {
        // The binding goes to the top, and the wide margin with it; again changes nothing.
        {L"click 250\nlook 314\nlook 316\n",
         {L"control 314: \"5\"", L"control 316: \"20\""},
         {{"left", "5"}, {"top", "20"}, {"bindingType", "1"}}},
        {L"click 250\n", {}, {{"left", "5"}, {"top", "20"}, {"bindingType", "1"}}},
        // DIN 824-C folds without a binding strip.
        {L"click 253\nlook 313\nlook 249\nlook 250\nlook 335\n",
         {L"control 313: \"0\", disabled", L"control 249: \"Links\", unchecked, disabled",
          L"control 250: \"Oben\", checked, disabled", L"control 335: \"Heftmarke\", unchecked, disabled"},
         {{"foldNorm", "2"}, {"top", "5"}, {"binding", "0"}, {"showBinding", "0"}}},
        {L"click 252\nlook 313\nlook 335\n",
         {L"control 313: \"20\"", L"control 335: \"Heftmarke\", checked"},
         {{"foldNorm", "1"}, {"top", "5"}, {"binding", "20"}, {"showBinding", "1"}}},
        // A margin beyond its limit is refused with the limits.
        {L"answer ok\nset 314 60\n", {}, {{"left", "5"}}},
        {L"set 314 45\n", {}, {{"left", "45"}}},
        {L"set 314 5\nuncheck 333\nlook 315\n", {L"control 315: \"5\", disabled"}, {{"left", "5"}, {"showBorder", "0"}}},
        {L"check 333\nuncheck 332\nuncheck 334\n", {}, {{"showBorder", "1"}, {"showMarker", "0"}, {"showCross", "0"}}},
        // A free size: the sizes can be typed, within the installation's limits.
        {L"uncheck 330\nlook 310\nlook 311\n",
         {L"control 310: \"Benutzerdefiniert\"", L"control 311: \"420\""},
         {{"name", "Benutzerdefiniert"}, {"systemPaper", "0"}}},
        {L"answer ok\nset 311 100\n", {}, {{"width", "420"}}},
        {L"set 311 400\n", {}, {{"width", "400"}}},
        // Back to the paper list: the paper that holds the sheet.
        {L"check 330\nlook 310\nlook 311\nlook 312\n",
         {L"control 310: \"Kobar_A3\"", L"control 311: \"420\", disabled", L"control 312: \"297\", disabled"},
         {{"name", "Kobar_A3"}, {"width", "420"}, {"systemPaper", "1"}}},
    };
    for (const Step& step : table) {
        SCOPED_TRACE(::testing::Message() << std::wstring(step.steps));
        // The session's text keeps growing, so a refusal in this row can only be told by comparing
        // counts, not by searching for the message.
        const int refusals = count(L"(008/016)");
        ASSERT_TRUE(editSheet(step.steps)) << session->error();
        for (const std::wstring& look : step.looks)
            EXPECT_TRUE(looked(L"dialog 109 " + look)) << text();
        for (const auto& [name, value] : step.values)
            EXPECT_EQ(sheetValue("EG", name), value) << name;
        // A row expects exactly one refusal if its steps contain "answer ok". Do not use that
        // answer in a row for any other message box.
        const bool refused = std::wstring(step.steps).find(L"answer ok") != std::wstring::npos;
        EXPECT_EQ(count(L"(008/016)"), refusals + (refused ? 1 : 0)) << text();
    }
    EXPECT_TRUE(shows(L"Bitte geben Sie einen Wert von 0 bis 50 ein. (008/016)")) << text();
    EXPECT_TRUE(shows(L"Bitte geben Sie einen Wert von 148 bis 5000 ein. (008/016)")) << text();
    const std::string sheet = sheetOf("EG");
    ASSERT_TRUE(saveAndReopen("steps")) << session->error();
    EXPECT_EQ(sheetOf("EG"), sheet);
}

TEST_F(LayoutPaperEndToEndTest, TheSheetsSettingsBecomeDefaultsAndGoToTheOtherSheets)
{
    // OG gets its sheet first, because the copying from EG's dialog needs another sheet to receive
    // the values.
    ASSERT_TRUE(run(L"LAYOUT\nSet\nOG\n")) << session->error();
    ASSERT_TRUE(newSheet(L"0,0", L"594,420")) << session->error();
    ASSERT_TRUE(run(L"LAYOUT\nSet\nEG\n")) << session->error();
    // Click 250 moves the wide margin from left to top, and click 252 sets the top back to 5, so
    // all four margins end at 5 while the binding stays at 20. Each message box has its answer
    // placed before the click that raises it.
    ASSERT_TRUE(newSheet(L"0,0", L"420,297", L"click 250\nclick 252\nuncheck 330\nuncheck 331\n"
                                             L"answer ok\nclick 341\nanswer ok\nclick 342\nanswer ok\nclick 343\n"))
        << session->error();
    EXPECT_TRUE(shows(L"Die Blatteinstellungen wurden als Vorgabe für diese Zeichnung gespeichert. (008/017)")) << text();
    EXPECT_TRUE(shows(L"Die Blatteinstellungen wurden als Vorgabe für neue Zeichnungen gespeichert. (008/018)"))
        << text();
    EXPECT_TRUE(shows(L"Die Blatteinstellungen wurden auf die anderen Blätter der Zeichnung übertragen. (008/020)"))
        << text();

    // This drawing's defaults.
    EXPECT_EQ(drawingSetting("leftBorder"), "5.00");
    // The drawing keeps margins as text with two decimals, "5.00", whereas the database rows
    // checked below hold a plain "5".
    EXPECT_EQ(drawingSetting("topBorder"), "5.00");
    EXPECT_EQ(drawingSetting("bindingType"), "1");
    EXPECT_EQ(drawingSetting("foldNorm"), "1");
    EXPECT_EQ(drawingSetting("systemPaper"), "0");
    EXPECT_EQ(drawingSetting("showCutting"), "0");
    // New drawings' defaults: all thirteen rows.
    const std::vector<std::pair<std::string, std::string>> defaults = {
        {"leftBorder", "5"}, {"rightBorder", "5"}, {"topBorder", "5"},  {"bottomBorder", "5"},
        {"bindingSize", "20"}, {"bindingType", "1"}, {"showBinding", "1"}, {"showBorder", "1"},
        {"showMarker", "1"}, {"showCross", "1"},    {"showCutting", "0"}, {"systemPaper", "0"},
        {"foldNorm", "1"}};
    // Every key is checked, including those the steps did not touch, since saving writes the
    // dialog's full set.
    for (const auto& [key, value] : defaults)
        EXPECT_EQ(storedSetting("tbl_Dwg_Paper", key), value) << key;
    // The other sheet takes the twelve values and keeps its name, size and paper mode.
    const std::string expectedOg = "name Kobar_A2\nwidth 594\nbase 0 0 0\nheight 420\nleft 5\nright 5\ntop 5\n"
                                   "bottom 5\nbinding 20\nbindingType 1\nshowBinding 1\nshowBorder 1\nshowMarker 1\n"
                                   "showCross 1\nshowCutting 0\nsystemPaper 1\nfoldNorm 1\n";
    // EG has a free size by now, with systemPaper 0. The 1 expected here shows that the paper mode
    // did not travel with the margins and switches.
    EXPECT_EQ(sheetOf("OG").substr(0, expectedOg.size()), expectedOg);

    const std::string eg = sheetOf("EG");
    const std::string og = sheetOf("OG");
    // Both sheets and the drawing's own defaults have to survive saving, not just the sheet whose
    // dialog was used.
    ASSERT_TRUE(saveAndReopen("copied")) << session->error();
    EXPECT_EQ(sheetOf("EG"), eg);
    EXPECT_EQ(sheetOf("OG"), og);
    EXPECT_EQ(drawingSetting("leftBorder"), "5.00");
}

} // namespace
