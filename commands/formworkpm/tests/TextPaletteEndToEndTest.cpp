// Host texts in the palette: the scale and unit of "QZTR_Itext" and the height of the text on
// paper, which the palette sets by the text's scale and unit.
#include "PaletteSessionTest.h"

#include "db/AcDbObjectPointer.h"
#include "db/AcDbText.h"
#include "db/resbuf.h"

namespace {

class TextPaletteEndToEndTest : public PaletteSessionTest {
protected:
    double heightOf(AcDbObjectId id)
    {
        AcDbObjectPointer<AcDbText> text(id, AcDb::kForRead);
        return text.openStatus() == Acad::eOk ? text->height() : -1.0;
    }
    // The items of the text's "QZTR_Itext", blank-separated.
    std::wstring xdataOf(AcDbObjectId id)
    {
        AcDbObjectPointer<AcDbText> text(id, AcDb::kForRead);
        resbuf* chain = text->xData(L"QZTR_Itext");
        std::wstring items;
        for (const resbuf* item = chain; item != nullptr; item = item->rbnext)
            items += (items.empty() ? L"" : L" ") +
                     (item->restype == 1071 ? std::to_wstring(item->resval.rlong) : std::wstring(item->resval.rstring));
        acutRelRb(chain);
        return items;
    }
};

TEST_F(TextPaletteEndToEndTest, PaperHeightFollowsScaleAndUnit)
{
    startPalette();
    const AcDbObjectId text = addText(125.0, 50, 1);
    const AcDbObjectId inCentimetres = addText(12.5, 50, 10);
    EXPECT_EQ(shown(handleOf(text), L"Papiertexthöhe"), L"2.5");
    EXPECT_EQ(shown(handleOf(text), L"Maßstab"), L"1:50");
    EXPECT_EQ(shown(handleOf(text), L"Einheit"), L"mm");
    EXPECT_EQ(shown(handleOf(inCentimetres), L"Papiertexthöhe"), L"2.5");

    EXPECT_EQ(set(handleOf(text), L"Papiertexthöhe", L"3.5"), L"");
    EXPECT_DOUBLE_EQ(heightOf(text), 175.0);
    EXPECT_NE(set(handleOf(text), L"Papiertexthöhe", L"-1"), L"") << "a text has a height above 0";
    EXPECT_DOUBLE_EQ(heightOf(text), 175.0);

    const std::wstring handle = handleOf(text);
    const std::string before = dump();
    ASSERT_TRUE(saveAndReopen("text-height")) << session->error();
    EXPECT_EQ(changedSince(before), "");
    EXPECT_EQ(shown(handle, L"Papiertexthöhe"), L"3.5");
}

// A new scale or unit keeps the text's size on paper; its data then names no drawing space.
TEST_F(TextPaletteEndToEndTest, ScaleAndUnitKeepTheSizeOnPaper)
{
    startPalette();
    const AcDbObjectId text = addText(125.0, 50, 1);
    EXPECT_EQ(set(handleOf(text), L"Maßstab", L"1:100"), L"");
    EXPECT_DOUBLE_EQ(heightOf(text), 250.0);
    EXPECT_EQ(xdataOf(text), L"QZTR_Itext 100 1 0");
    EXPECT_EQ(shown(handleOf(text), L"Papiertexthöhe"), L"2.5");

    const AcDbObjectId again = addText(125.0, 50, 1);
    EXPECT_EQ(set(handleOf(again), L"Einheit", L"cm"), L"");
    EXPECT_DOUBLE_EQ(heightOf(again), 12.5);
    EXPECT_EQ(xdataOf(again), L"QZTR_Itext 50 10 0");
    EXPECT_NE(set(handleOf(again), L"Maßstab", L"1:7"), L"") << "a scale of the list only";
}

TEST_F(TextPaletteEndToEndTest, APlainTextShowsNoneOfThem)
{
    startPalette();
    const AcDbObjectId text = addText(125.0, 0, 0);
    const std::wstring rows = palette(handleOf(text));
    EXPECT_NE(rows.find(L"(none)"), std::wstring::npos) << rows;
}

} // namespace
