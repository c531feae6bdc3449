// A height mark in the host's palette: every value shown as the palette lists it, changed through
// the palette, stored in the mark and read back from the saved drawing.
#include "PaletteSessionTest.h"

#include "win/Utf8.h"

namespace {

class HeightMarkPaletteEndToEndTest : public PaletteSessionTest {};

// The mark's fields counted from the end of its record (no height points linked).
enum MarkField : size_t {
    kShowUnitField = 5,
    kKoteFillField = 8,
    kTextUnitField = 10,
    kDimDecField = 12,
    kTextStyleField = 16,
    kKoteColorField = 17,
    kKoteTypeField = 19,
    kKoteAlignField = 20,
    kTextOverField = 3,
};

std::string field(const std::vector<FiledObject>& marks, size_t fromEnd)
{
    return marks.empty() ? "" : marks.front().fromEnd(fromEnd);
}

TEST_F(HeightMarkPaletteEndToEndTest, ShowsEveryValueOfTheMark)
{
    startPalette();
    const std::wstring mark = placeHeightMark();
    const std::wstring rows = palette(mark);
    for (const wchar_t* row :
         {L"[Kobar] Maßstab: 1:50", L"[Kobar] Einheit: cm", L"[Kobar Höhenkote] Typ Symbol: 3",
          L"[Kobar Höhenkote] Ecke: Oben rechts", L"[Kobar Höhenkote] Dezimalstellen: 0.000",
          L"[Kobar Höhenkote] Einheit Text: m", L"[Kobar Höhenkote] Symbol gefüllt: Yes",
          L"[Kobar Höhenkote] Höhe Symbol: 2.5", L"[Kobar Höhenkote] Vorzeichen bei Null: Yes",
          L"[Kobar Höhenkote] Textstil: Standard", L"[Kobar Höhenkote] Text oben: "})
        EXPECT_NE(rows.find(row), std::wstring::npos) << row << "\n" << rows;
}

// List values go in by their names and are stored as the mark counts them.
TEST_F(HeightMarkPaletteEndToEndTest, ListValuesAreStoredAsTheMarkCountsThem)
{
    startPalette();
    const std::wstring mark = placeHeightMark();
    EXPECT_EQ(set(mark, L"Typ Symbol", L"2"), L"");
    EXPECT_EQ(shown(mark, L"Typ Symbol"), L"2");
    EXPECT_EQ(field(objects("QZTRHkote"), kKoteTypeField), "Int16 2");
    EXPECT_EQ(set(mark, L"Typ Symbol", L"5"), L"");
    EXPECT_EQ(field(objects("QZTRHkote"), kKoteTypeField), "Int16 5");

    EXPECT_EQ(set(mark, L"Ecke", L"Unten links"), L"");
    EXPECT_EQ(field(objects("QZTRHkote"), kKoteAlignField), "Int16 4");
    EXPECT_EQ(set(mark, L"Dezimalstellen", L"0.00000000"), L"");
    EXPECT_EQ(field(objects("QZTRHkote"), kDimDecField), "Int16 8");
    EXPECT_EQ(set(mark, L"Einheit Text", L"cm"), L"");
    EXPECT_EQ(field(objects("QZTRHkote"), kTextUnitField), "Int16 10");
    EXPECT_EQ(set(mark, L"Farbe Symbol", L"Red"), L"");
    EXPECT_EQ(field(objects("QZTRHkote"), kKoteColorField), "Int16 1");
    EXPECT_EQ(shown(mark, L"Farbe Symbol"), L"Red");

    const std::string before = dump();
    ASSERT_TRUE(saveAndReopen("mark-lists")) << session->error();
    EXPECT_EQ(changedSince(before), "");
    EXPECT_EQ(shown(mark, L"Ecke"), L"Unten links");
}

// A change in the palette is one step that U takes back.
TEST_F(HeightMarkPaletteEndToEndTest, UTakesAPaletteChangeBack)
{
    startPalette();
    const std::wstring mark = placeHeightMark();
    const std::string before = dump();
    EXPECT_EQ(set(mark, L"Höhe Symbol", L"5"), L"");
    EXPECT_EQ(shown(mark, L"Höhe Symbol"), L"5");
    ASSERT_TRUE(run(L"U\n")) << session->error();
    EXPECT_EQ(changedSince(before), "");
    EXPECT_EQ(shown(mark, L"Höhe Symbol"), L"2.5");
    EXPECT_NE(set(mark, L"Höhe Symbol", L"0"), L"") << "a symbol of no height is refused";
    EXPECT_EQ(changedSince(before), "");
}

// A switch reads true as -1 and stores 1; the fill switch too, though the mark answers it as an
// integer.
TEST_F(HeightMarkPaletteEndToEndTest, SwitchesStoreOneAndZero)
{
    startPalette();
    const std::wstring mark = placeHeightMark();
    EXPECT_EQ(set(mark, L"Einheit anzeigen", L"Yes"), L"");
    EXPECT_EQ(field(objects("QZTRHkote"), kShowUnitField), "Int32 1");
    EXPECT_EQ(shown(mark, L"Einheit anzeigen"), L"Yes");
    EXPECT_EQ(set(mark, L"Symbol gefüllt", L"No"), L"");
    EXPECT_EQ(field(objects("QZTRHkote"), kKoteFillField), "Int32 0");
    EXPECT_EQ(shown(mark, L"Symbol gefüllt"), L"No");
    EXPECT_EQ(set(mark, L"Symbol gefüllt", L"Yes"), L"");
    EXPECT_EQ(field(objects("QZTRHkote"), kKoteFillField), "Int32 1");
    EXPECT_EQ(set(mark, L"Einheit anzeigen", L"No"), L"");
    EXPECT_EQ(field(objects("QZTRHkote"), kShowUnitField), "Int32 0");
}

// The style list is the drawing's text-style table; the third style is position 2.
TEST_F(HeightMarkPaletteEndToEndTest, TextStylesAreListedByTheirPlaceInTheTable)
{
    startPalette();
    const std::wstring mark = placeHeightMark();
    addTextStyle(L"Zweiter");
    const AcDbObjectId third = addTextStyle(L"Dritter");
    EXPECT_EQ(set(mark, L"Textstil", L"Dritter"), L"");
    EXPECT_EQ(field(objects("QZTRHkote"), kTextStyleField), "HardPointerId " + toUtf8(handleOf(third)));
    EXPECT_EQ(shown(mark, L"Textstil"), L"Dritter");
    EXPECT_NE(set(mark, L"Textstil", L"Vierter"), L"") << "a style the drawing does not have is no value";
}

TEST_F(HeightMarkPaletteEndToEndTest, TheFreeTextCanBeEmptied)
{
    startPalette();
    const std::wstring mark = placeHeightMark();
    EXPECT_EQ(set(mark, L"Text oben", L"OK Decke"), L"");
    EXPECT_EQ(shown(mark, L"Text oben"), L"OK Decke");
    EXPECT_EQ(set(mark, L"Text oben", L""), L"");
    EXPECT_EQ(shown(mark, L"Text oben"), L"");
    EXPECT_EQ(field(objects("QZTRHkote"), kTextOverField), "String \"\"");
}

// A mark the user may not change (on a locked layer) keeps its value, and the palette says so.
TEST_F(HeightMarkPaletteEndToEndTest, AMarkThatCannotBeChangedKeepsItsValue)
{
    startPalette();
    const std::wstring mark = placeHeightMark();
    moveToLockedLayer(mark);
    const std::string before = dump();
    EXPECT_EQ(set(mark, L"Typ Symbol", L"4"), L"The palette: Typ Symbol did not take the value \"4\".");
    EXPECT_EQ(changedSince(before), "");
    EXPECT_EQ(shown(mark, L"Typ Symbol"), L"3");
}

// A base level or a unit after which the mark could not show the level of its apex (10 m above its
// base) is refused, and the user told which levels it shows; the mark keeps its own. One just
// within the limit shows whole.
TEST_F(HeightMarkPaletteEndToEndTest, ALevelTheMarkCannotShowIsRefused)
{
    startPalette();
    const std::wstring mark = placeHeightMark();
    const std::string before = dump();
    for (const wchar_t* level : {L"1000000000000000", L"-1000000000011", L"1e54", L"999999999999.999"}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(set(mark, L"Basishöhe", level),
                  std::wstring(L"The palette: Basishöhe did not take the value \"") + level + L"\".");
        EXPECT_EQ(changedSince(before), "");
    }
    const std::wstring note = L"Die Höhe muss zwischen -1000000000000 m und 1000000000000 m liegen; eine größere kann "
                              L"die Höhenkote nicht zeigen.";
    EXPECT_EQ(count(note), 4) << text();
    EXPECT_EQ(set(mark, L"Basishöhe", L"-999999999999.5"), L"");
    EXPECT_EQ(shown(mark, L"Basishöhe"), L"-999999999999.5");

    // In metres the apex's 1000 units lie 1000 m above the base: past the limit from this base.
    EXPECT_EQ(set(mark, L"Basishöhe", L"999999999500"), L"");
    const std::string within = dump();
    EXPECT_EQ(set(mark, L"Einheit", L"m"), L"The palette: Einheit did not take the value \"m\".");
    EXPECT_EQ(changedSince(within), "");
    EXPECT_EQ(count(note), 5) << text();
    EXPECT_EQ(set(mark, L"Einheit Text", L"mm"), L"");
}

// A mark of an older drawing may hold a level of any size: the palette shows it whole.
TEST_F(HeightMarkPaletteEndToEndTest, ShowsALevelOfAnySizeWhole)
{
    startPalette();
    ASSERT_TRUE(run(L"TESTHKOTE\n0,0\n0,-1000\n1e60\n3\n")) << session->error();
    EXPECT_EQ(shown(madeHandle(L"Height mark"), L"Basishöhe"), L"1" + std::wstring(60, L'0'));
}

// Unloaded, the module leaves no property behind in the host.
TEST_F(HeightMarkPaletteEndToEndTest, UnloadingTakesTheProperties)
{
    startPalette();
    const std::wstring mark = placeHeightMark();
    ASSERT_TRUE(run(L".unload KOBAR_FormworkPM\n")) << session->error();
    const std::wstring rows = palette(mark);
    EXPECT_NE(rows.find(L"(none)"), std::wstring::npos) << rows;
}

TEST_F(HeightMarkPaletteEndToEndTest, WithoutTheDataModuleNothingIsRegistered)
{
    start({L"KOBAR_FormworkPM"});
    EXPECT_EQ(count(L"the property palette shows no Kobar property"), 1) << text();
}

} // namespace
