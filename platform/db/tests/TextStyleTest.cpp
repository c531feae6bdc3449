/*
 * Tests the text style record in two ways: a style with non-default values is saved, read into a
 * second database and compared, and the setters are given values at or beyond their limits. The
 * first test needs the folder of DrawingRoundTrip and recordIdIn to find the style again; the
 * second works in memory on the database's current text style.
 */
#include "SymbolTableTestSupport.h"

#include "db/AcDbTextStyleTable.h"
#include "db/resbuf.h"

#include <cmath>
#include <limits>
#include <numbers>

TEST(TextStyle, KeepsItsFontAndSizesThroughSaveAndOpen)
{
    DrawingRoundTrip files;
    AcDbDatabase db;
    {
        // The inner scope closes the table and the new style before the drawing is saved.
        AcDbObjectPointer<AcDbTextStyleTable> table(db.textStyleTableId(), AcDb::kForWrite);
        AcDbObjectPointer<AcDbTextStyleTableRecord> style;
        style.create();
        style->setName(L"Positionsnummer");
        EXPECT_EQ(style->setFileName(L"isocp.shx"), Acad::eOk);
        EXPECT_EQ(style->setBigFontFileName(L"bigfont.shx"), Acad::eOk);
        EXPECT_EQ(style->setTextSize(3.5), Acad::eOk);
        EXPECT_EQ(style->setXScale(0.8), Acad::eOk);
        EXPECT_EQ(style->setObliquingAngle(15.0 * std::numbers::pi / 180.0), Acad::eOk);
        EXPECT_EQ(style->setPriorSize(5.0), Acad::eOk);
        style->setFlagBits(AcDbTextStyleTableRecord::kBackwards | AcDbTextStyleTableRecord::kUpsideDown);
        style->setIsShapeFile(false);
        style->setIsVertical(true);
        ASSERT_EQ(table->add(style.object()), Acad::eOk);
    }

    std::unique_ptr<AcDbDatabase> reopened = files.reopen(db);
    // Stored in mixed case and looked up in capitals, so the lookup also relies on names matching
    // without regard to case. A failed lookup gives a null id, which the open status check below
    // catches before the style is used.
    AcDbObjectPointer<AcDbTextStyleTableRecord> style(recordIdIn(reopened->textStyleTableId(), L"POSITIONSNUMMER"),
                                                      AcDb::kForRead);
    ASSERT_EQ(style.openStatus(), Acad::eOk);
    const ACHAR* text = nullptr;
    style->fileName(text);
    EXPECT_STREQ(text, L"isocp.shx");
    ACHAR* copy = nullptr;
    style->bigFontFileName(copy);
    EXPECT_STREQ(copy, L"bigfont.shx");
    // This overload hands out a string that the caller frees, unlike the const one used for the
    // font file above.
    acutDelString(copy);
    EXPECT_DOUBLE_EQ(style->textSize(), 3.5);
    EXPECT_DOUBLE_EQ(style->xScale(), 0.8);
    EXPECT_DOUBLE_EQ(style->obliquingAngle(), 15.0 * std::numbers::pi / 180.0);
    EXPECT_DOUBLE_EQ(style->priorSize(), 5.0);
    // Only the backwards (0x2) and upside-down (0x4) bits appear; the vertical setting is on as
    // well but is reported separately.
    EXPECT_EQ(style->flagBits(), 0x6);
    EXPECT_TRUE(style->isVertical());
    EXPECT_FALSE(style->isShapeFile());
}

TEST(TextStyle, RefusesSizesAndAnglesOutOfRange)
{
    AcDbDatabase db;
    AcDbObjectPointer<AcDbTextStyleTableRecord> style(db.textstyle(), AcDb::kForWrite);
    ASSERT_EQ(style.openStatus(), Acad::eOk);
    const double tooSteep = 86.0 * std::numbers::pi / 180.0;
    struct Case {
        Acad::ErrorStatus (AcDbTextStyleTableRecord::*setter)(double);
        double value;
        Acad::ErrorStatus expected;
    };
    // Zero is a valid text size but not a valid prior size or width scale. The slant is refused at
    // 86 degrees to either side, and infinity and NaN are refused too.
    const Case cases[] = {
        {&AcDbTextStyleTableRecord::setTextSize, -1.0, Acad::eInvalidInput},
        {&AcDbTextStyleTableRecord::setTextSize, 0.0, Acad::eOk},
        {&AcDbTextStyleTableRecord::setXScale, 0.0, Acad::eInvalidInput},
        {&AcDbTextStyleTableRecord::setXScale, std::numeric_limits<double>::infinity(), Acad::eInvalidInput},
        {&AcDbTextStyleTableRecord::setObliquingAngle, tooSteep, Acad::eInvalidInput},
        {&AcDbTextStyleTableRecord::setObliquingAngle, -tooSteep, Acad::eInvalidInput},
        {&AcDbTextStyleTableRecord::setObliquingAngle, std::nan(""), Acad::eInvalidInput},
        {&AcDbTextStyleTableRecord::setPriorSize, 0.0, Acad::eInvalidInput},
    };
    for (const Case& c : cases)
        EXPECT_EQ((style.object()->*c.setter)(c.value), c.expected) << c.value;
    // A refused value leaves the old one standing: the scale is still 1 and the slant still 0
    // after the failed calls.
    EXPECT_DOUBLE_EQ(style->xScale(), 1.0);
    EXPECT_DOUBLE_EQ(style->obliquingAngle(), 0.0);
    EXPECT_EQ(style->setFileName(nullptr), Acad::eInvalidInput);
}
