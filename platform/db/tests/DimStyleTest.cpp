/*
 * The tests check the dimension variables held by a dimension style: the values of the two
 * templates, what a save and reopen keeps, which values the setters refuse, and how one style is
 * copied into another. They work on the current style of a new database, which is ISO-25, so
 * expected values that no test set come from the metric template. The last test goes below the
 * style and feeds DimensionVariables a hand-written byte stream, to pin down how a reader treats
 * codes and kinds it does not know.
 */
#include "SymbolTableTestSupport.h"

#include "db/AcDbDimStyleTable.h"
#include "db/MemoryFiler.h"

#include <cmath>

namespace {

AcCmColor indexColor(Adesk::UInt16 index)
{
    AcCmColor color;
    color.setColorIndex(index);
    return color;
}

} // namespace

TEST(DimStyle, TheTwoTemplatesDiffer)
{
    const AcDbDimStyleTableRecord iso(DimStyleDefaults::kMetricIso25);
    const AcDbDimStyleTableRecord standard(DimStyleDefaults::kImperialStandard);
    // One row pairs a getter with the value each template must give, so another variable of type
    // double needs just one more row.
    struct Case {
        double (AcDbDimStyleTableRecord::*getter)() const;
        double metric;
        double imperial;
    };
    // The alternate factors are inverses of each other: 1/25.4 takes millimetres to inches, 25.4
    // takes inches to millimetres.
    const Case cases[] = {
        {&AcDbDimStyleTableRecord::dimtxt, 2.5, 0.18},   {&AcDbDimStyleTableRecord::dimasz, 2.5, 0.18},
        {&AcDbDimStyleTableRecord::dimexe, 1.25, 0.18},  {&AcDbDimStyleTableRecord::dimexo, 0.625, 0.0625},
        {&AcDbDimStyleTableRecord::dimgap, 0.625, 0.09}, {&AcDbDimStyleTableRecord::dimscale, 1.0, 1.0},
        {&AcDbDimStyleTableRecord::dimlfac, 1.0, 1.0},   {&AcDbDimStyleTableRecord::dimaltf, 1.0 / 25.4, 25.4},
    };
    for (const Case& c : cases) {
        // The inner parentheses are needed, because a call binds tighter than the .* operator.
        EXPECT_DOUBLE_EQ((iso.*c.getter)(), c.metric);
        EXPECT_DOUBLE_EQ((standard.*c.getter)(), c.imperial);
    }
    EXPECT_EQ(iso.dimdec(), 2);
    EXPECT_EQ(standard.dimdec(), 4);
    EXPECT_EQ(iso.dimdsep(), L',');
    EXPECT_EQ(standard.dimdsep(), L'.');
    EXPECT_EQ(iso.dimtad(), 1);
    EXPECT_EQ(iso.dimlunit(), 2);
    EXPECT_TRUE(iso.dimclrt().isByBlock());
    EXPECT_STREQ(iso.dimblkName(), L"");
    // A record made without a template starts from the metric one.
    EXPECT_TRUE(AcDbDimStyleTableRecord().dimensionVariables() == iso.dimensionVariables());
}

TEST(DimStyle, KeepsTheVariablesTheModulesSetThroughSaveAndOpen)
{
    DrawingRoundTrip files;
    AcDbDatabase db;
    {
        // The inner scope closes the style before the save, so the file gets the finished values.
        AcDbObjectPointer<AcDbDimStyleTableRecord> style(db.dimstyle(), AcDb::kForWrite);
        ASSERT_EQ(style.openStatus(), Acad::eOk);
        EXPECT_EQ(style->setDimtxsty(db.textstyle()), Acad::eOk);
        EXPECT_EQ(style->setDimclrt(indexColor(3)), Acad::eOk);
        // Colour index 256 means by layer, which is how it is checked after the reopen.
        EXPECT_EQ(style->setDimclrd(indexColor(256)), Acad::eOk);
        EXPECT_EQ(style->setDimclre(indexColor(1)), Acad::eOk);
        EXPECT_EQ(style->setDimtxt(3.5), Acad::eOk);
        EXPECT_EQ(style->setDimexo(1.0), Acad::eOk);
        EXPECT_EQ(style->setDimexe(2.0), Acad::eOk);
        EXPECT_EQ(style->setDimdle(1.2), Acad::eOk);
        EXPECT_EQ(style->setDimtol(false), Acad::eOk);
        EXPECT_EQ(style->setDimlunit(2), Acad::eOk);
        EXPECT_EQ(style->setDimblk(L"_oblique"), Acad::eOk);
        // This is about 0.42426; the check after the reopen compares it with 0.4243 to within
        // 1e-4.
        EXPECT_EQ(style->setDimasz(0.6 * std::sqrt(2.0) / 2.0), Acad::eOk);
        EXPECT_EQ(style->setDimdec(1), Acad::eOk);
        EXPECT_EQ(style->setDimrnd(10.0), Acad::eOk);
        EXPECT_EQ(style->setDimscale(5.0), Acad::eOk);
        EXPECT_EQ(style->setDimlfac(10.0), Acad::eOk);
        EXPECT_EQ(style->setDimdsep(L'.'), Acad::eOk);
        EXPECT_EQ(style->setDimpost(L"<> cm"), Acad::eOk);
        EXPECT_EQ(style->setDimapost(L"[] m"), Acad::eOk);
        EXPECT_EQ(style->setDimalt(true), Acad::eOk);
        EXPECT_EQ(style->setDimaltf(0.01), Acad::eOk);
        // Zero is a value to keep and not a sign for "unset": the metric template has 1 for this
        // variable and 0.625 for dimgap, so a zero lost on the way would come back as one of
        // those.
        EXPECT_EQ(style->setDimtad(0), Acad::eOk);
        EXPECT_EQ(style->setDimzin(12), Acad::eOk);
        EXPECT_EQ(style->setDimgap(0.0), Acad::eOk);
    }

    std::unique_ptr<AcDbDatabase> reopened = files.reopen(db);
    AcDbObjectPointer<AcDbDimStyleTableRecord> style(reopened->dimstyle(), AcDb::kForRead);
    ASSERT_EQ(style.openStatus(), Acad::eOk);
    EXPECT_EQ(recordName(reopened->dimstyle()), L"ISO-25");
    // The text style is held as an id, which has to point to the reopened drawing's own style
    // after the read.
    EXPECT_EQ(style->dimtxsty(), reopened->textstyle());
    EXPECT_EQ(style->dimclrt().colorIndex(), 3);
    EXPECT_TRUE(style->dimclrd().isByLayer());
    EXPECT_EQ(style->dimclre().colorIndex(), 1);
    EXPECT_DOUBLE_EQ(style->dimtxt(), 3.5);
    EXPECT_DOUBLE_EQ(style->dimexo(), 1.0);
    EXPECT_DOUBLE_EQ(style->dimexe(), 2.0);
    EXPECT_DOUBLE_EQ(style->dimdle(), 1.2);
    EXPECT_FALSE(style->dimtol());
    EXPECT_STREQ(style->dimblkName(), L"_oblique");
    EXPECT_NEAR(style->dimasz(), 0.4243, 1e-4);
    EXPECT_EQ(style->dimdec(), 1);
    EXPECT_DOUBLE_EQ(style->dimrnd(), 10.0);
    EXPECT_DOUBLE_EQ(style->dimscale(), 5.0);
    EXPECT_DOUBLE_EQ(style->dimlfac(), 10.0);
    EXPECT_EQ(style->dimdsep(), L'.');
    EXPECT_STREQ(style->dimpost(), L"<> cm");
    EXPECT_STREQ(style->dimapost(), L"[] m");
    EXPECT_TRUE(style->dimalt());
    EXPECT_DOUBLE_EQ(style->dimaltf(), 0.01);
    EXPECT_EQ(style->dimtad(), 0);
    EXPECT_EQ(style->dimzin(), 12);
    EXPECT_DOUBLE_EQ(style->dimgap(), 0.0);
}

TEST(DimStyle, RefusesValuesOutOfRangeAndKeepsTheOldOne)
{
    AcDbDatabase db;
    AcDbObjectPointer<AcDbDimStyleTableRecord> style(db.dimstyle(), AcDb::kForWrite);
    // 9 and -1 lie on either side of the accepted range, and 70000 does not fit into 16 bits.
    // After the three refusals the value is still the template's 2.
    EXPECT_EQ(style->setDimdec(9), Acad::eInvalidInput);
    EXPECT_EQ(style->setDimdec(-1), Acad::eInvalidInput);
    EXPECT_EQ(style->setDimdec(70000), Acad::eInvalidInput);
    EXPECT_EQ(style->dimdec(), 2);
    EXPECT_EQ(style->setDimlfac(0.0), Acad::eInvalidInput);
    // The linear factor may be negative but not zero, while the overall scale refuses a negative
    // value.
    EXPECT_EQ(style->setDimlfac(-2.0), Acad::eOk);
    EXPECT_EQ(style->setDimscale(-1.0), Acad::eInvalidInput);
    EXPECT_EQ(style->setDimtxt(std::nan("")), Acad::eInvalidInput);
    EXPECT_EQ(style->setDimtad(5), Acad::eInvalidInput);
    EXPECT_EQ(style->setDimlunit(0), Acad::eInvalidInput);
    EXPECT_EQ(style->setDimdsep(L'\0'), Acad::eInvalidInput);
    EXPECT_EQ(style->setDimpost(nullptr), Acad::eInvalidInput);
    // setDimVar takes a variant, and its type must suit the variable: a string is refused for a
    // text height even if it spells a number. Together with the NaN above it must leave 2.5 in
    // place.
    EXPECT_EQ(style->setDimVar(DimVar::kDimtxt, std::wstring(L"2.5")), Acad::eInvalidInput);
    EXPECT_DOUBLE_EQ(style->dimtxt(), 2.5);
}

TEST(DimStyle, ANewStyleCopiesAnotherAndTakesItsOwnName)
{
    AcDbDatabase db;
    {
        AcDbObjectPointer<AcDbDimStyleTableRecord> base(db.dimstyle(), AcDb::kForWrite);
        base->setDimtxt(3.0);
        base->setDimblk(L"_small");
    }
    AcDbObjectPointer<AcDbDimStyleTableRecord> base(db.dimstyle(), AcDb::kForRead);
    AcDbObjectPointer<AcDbDimStyleTableRecord> copy;
    copy.create();
    ASSERT_EQ(copy->copyFrom(base.object()), Acad::eOk);
    // The name is set after the copy, so nothing that copyFrom brings along can overwrite it.
    EXPECT_EQ(copy->setName(L"KOBAR 1-50"), Acad::eOk);
    base.close();
    AcDbObjectPointer<AcDbDimStyleTable> table(db.dimStyleTableId(), AcDb::kForWrite);
    AcDbObjectId copyId;
    ASSERT_EQ(table->add(copyId, copy.object()), Acad::eOk);
    // The table is closed before the lookup by name has to open it again. The copy itself stays
    // open through its pointer and is read below.
    table.close();
    // Symbol table names are found without regard to case.
    EXPECT_EQ(recordIdIn(db.dimStyleTableId(), L"kobar 1-50"), copyId);
    EXPECT_DOUBLE_EQ(copy->dimtxt(), 3.0);
    EXPECT_STREQ(copy->dimblkName(), L"_small");
    // Renaming the copy must not have touched the style it was taken from.
    EXPECT_EQ(recordName(db.dimstyle()), L"ISO-25");
}

TEST(DimensionVariables, AReaderPassesOverVariablesItDoesNotKnow)
{
    // The expected result of the first read: the two known variables, without a trace of the
    // unknown one.
    DimensionVariables overrides;
    ASSERT_EQ(overrides.set(DimVar::kDimscale, 20.0), Acad::eOk);
    ASSERT_EQ(overrides.set(DimVar::kDimpost, std::wstring(L"<>")), Acad::eOk);
    EXPECT_FALSE(overrides.has(DimVar::kDimtxt));

    // A later version's record: one variable with an unknown code between two known ones.
    MemoryFiler out(AcDb::kFileFiler);
    // The stream starts with the number of variables. Each then has a 16-bit code, a byte for the
    // kind of its value, and the value; here kind 1 is followed by a double and kind 4 by a
    // string. The kind lets a reader step over the value of code 900 and find the next code in the
    // right place.
    out.writeInt16(3);
    out.writeInt16(static_cast<Adesk::Int16>(DimVar::kDimscale));
    out.writeUInt8(1);
    out.writeDouble(20.0);
    out.writeInt16(900);
    out.writeUInt8(1);
    out.writeDouble(7.0);
    out.writeInt16(static_cast<Adesk::Int16>(DimVar::kDimpost));
    out.writeUInt8(4);
    out.writeString(L"<>");
    std::vector<Adesk::UInt8> bytes = out.takeBytes();

    MemoryFiler in(AcDb::kFileFiler);
    in.startReading(bytes.data(), bytes.size());
    DimensionVariables read;
    ASSERT_EQ(read.dwgInFields(&in), Acad::eOk);
    EXPECT_TRUE(read == overrides);

    // A kind this version cannot size makes the record a proxy.
    MemoryFiler newer(AcDb::kFileFiler);
    newer.writeInt16(1);
    newer.writeInt16(901);
    // Nothing tells how many bytes a value of kind 42 takes, so the reader cannot go on to
    // whatever follows and must give up the whole record.
    newer.writeUInt8(42);
    bytes = newer.takeBytes();
    MemoryFiler again(AcDb::kFileFiler);
    again.startReading(bytes.data(), bytes.size());
    EXPECT_EQ(DimensionVariables().dwgInFields(&again), Acad::eMakeMeProxy);
}
