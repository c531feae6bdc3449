// The values of a program dimension style: the installation's defaults, the host style and the
// style's record, read and written on a drawing of the data module's service.
#include "KOBAR_DimStyleData.h"
#include "ResbufItems.h"
#include "ServiceFixture.h"

#include "db/AcDbDictionary.h"
#include "db/AcDbDimStyleTable.h"
#include "db/AcDbDimStyleTableRecord.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbLayerTableRecord.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbXrecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Moves dimension values between KOBAR_DimStyleData objects and three stores: the table
// tbl_Appl_Dimstyle behind the service, the fields of a host dimension style, and a record in that
// style's extension dictionary. SetUp adds a new host style to the drawing and keeps its id in
// style_, which the helpers and most tests work on. A test usually writes with one object and
// reads with a new one, so a value can arrive only through the drawing. Objects are opened in
// short scopes, because a style still open here could not be opened for writing by the code under
// test.
class DimStyleData : public ServiceFixture {
protected:
    void SetUp() override
    {
        ServiceFixture::SetUp();
        // The table owns the record once add succeeds, so the record is closed below and not
        // deleted. The table itself closes when this pointer leaves SetUp.
        AcDbObjectPointer<AcDbDimStyleTable> table(db->dimStyleTableId(), AcDb::kForWrite);
        auto* record = new AcDbDimStyleTableRecord();
        record->setName(L"Kobar_Test");
        ASSERT_EQ(table->add(style_, record), Acad::eOk);
        record->close();
    }

    AcDbObjectId addLayer(const wchar_t* name)
    {
        AcDbObjectPointer<AcDbLayerTable> table(db->layerTableId(), AcDb::kForWrite);
        auto* layer = new AcDbLayerTableRecord();
        layer->setName(name);
        AcDbObjectId id;
        // EXPECT and not ASSERT, because ASSERT returns without a value and this helper has to
        // return the id.
        EXPECT_EQ(table->add(id, layer), Acad::eOk);
        layer->close();
        return id;
    }

    // The style's records under the key (there must be only one) and its items.
    int recordCount()
    {
        AcDbObjectPointer<AcDbDimStyleTableRecord> style(style_, AcDb::kForRead);
        AcDbObjectPointer<AcDbDictionary> dictionary(style->extensionDictionary(), AcDb::kForRead);
        // Counts the entries of the whole dictionary, whatever their keys, so a second record
        // under another name would show too. A style without an extension dictionary cannot have
        // one opened and counts as 0.
        return dictionary.openStatus() == Acad::eOk ? static_cast<int>(dictionary->numEntries()) : 0;
    }

    // Overwrites the items of a record that is already there, so writeStyleRecord must have run on
    // the style before. An ASSERT that fails here ends only this helper, not the calling test.
    void replaceRecord(resbuf* chain)
    {
        AcDbObjectPointer<AcDbDimStyleTableRecord> style(style_, AcDb::kForRead);
        AcDbObjectPointer<AcDbDictionary> dictionary(style->extensionDictionary(), AcDb::kForRead);
        AcDbObjectId recordId;
        ASSERT_EQ(dictionary->getAt(L"QZTR_Bemlin", recordId), Acad::eOk);
        AcDbObjectPointer<AcDbXrecord> record(recordId, AcDb::kForWrite);
        const ResbufItems items(chain, 1);
        ASSERT_EQ(record->setFromRbChain(*items.chain()), Acad::eOk);
    }

    AcDbObjectId style_;
};

TEST_F(DimStyleData, TheShippedDefaultsAreTheBuiltInOnesAndTheTableOverridesThem)
{
    KOBAR_DimStyleData builtIn;
    KOBAR_DimStyleData shipped;
    shipped.loadDefaults(*service);
    EXPECT_EQ(shipped.dimClrt, builtIn.dimClrt);
    EXPECT_EQ(shipped.dimDec, builtIn.dimDec);
    EXPECT_EQ(shipped.dimSup, builtIn.dimSup);
    EXPECT_DOUBLE_EQ(shipped.dimAsz, builtIn.dimAsz);
    EXPECT_DOUBLE_EQ(shipped.dimLeex, builtIn.dimLeex);

    ASSERT_EQ(service->executeSqlString(L"UPDATE tbl_Appl_Dimstyle SET dataValue = '1.75' WHERE dataName = 'dimTxt'"), 101);
    ASSERT_EQ(service->executeSqlString(L"UPDATE tbl_Appl_Dimstyle SET dataValue = '1' WHERE dataName = 'dimCunit'"), 101);
    // A row whose name belongs to no field must not stop the load or disturb the other values.
    ASSERT_EQ(service->executeSqlString(L"INSERT INTO tbl_Appl_Dimstyle VALUES ('dimUnknown', '99')"), 101);
    KOBAR_DimStyleData changed;
    changed.loadDefaults(*service);
    EXPECT_DOUBLE_EQ(changed.dimTxt, 1.75);
    EXPECT_EQ(changed.dimCunit, 1);
    EXPECT_EQ(changed.dimDec, builtIn.dimDec);

    ASSERT_EQ(service->executeSqlString(L"DROP TABLE tbl_Appl_Dimstyle"), 101);
    KOBAR_DimStyleData missing;
    // Set before the load to show that a table that cannot be read leaves the field as it was.
    missing.dimTxt = 4.0;
    missing.loadDefaults(*service);
    EXPECT_DOUBLE_EQ(missing.dimTxt, 4.0);
}

TEST_F(DimStyleData, TheRecordReadsBackWhatWasWrittenAndASecondWriteReplacesIt)
{
    KOBAR_DimStyleData plain;
    EXPECT_FALSE(plain.readStyleRecord(style_)) << "a style without a record is a plain host style";

    KOBAR_DimStyleData written;
    written.layerId = addLayer(L"Bemassung");
    written.dimCunit = 1;
    written.dimAtype = 1;
    written.dimLeex = 4.5;
    written.dimAsz = 0.8;
    written.dimHmod = 1;
    ASSERT_TRUE(written.writeStyleRecord(style_));
    // The same object is written again with two values changed, so the one remaining record has to
    // hold both these and the values set before the first write.
    written.dimDec = 5;
    written.dimZin = 0;
    ASSERT_TRUE(written.writeStyleRecord(style_));
    EXPECT_EQ(recordCount(), 1);

    KOBAR_DimStyleData read;
    ASSERT_TRUE(read.readStyleRecord(style_));
    EXPECT_EQ(read.layerId, written.layerId);
    EXPECT_EQ(read.dimCunit, 1);
    EXPECT_EQ(read.dimAtype, 1);
    EXPECT_DOUBLE_EQ(read.dimLeex, 4.5);
    EXPECT_DOUBLE_EQ(read.dimAsz, 0.8);
    EXPECT_EQ(read.dimDec, 5);
    EXPECT_EQ(read.dimZin, 0);
    EXPECT_EQ(read.dimHmod, 1);
    EXPECT_FALSE(read.readStyleRecord(AcDbObjectId::kNull));
}

TEST_F(DimStyleData, ARecordTooShortOrOfOtherGroupsMakesAPlainStyle)
{
    // Makes the record whose items replaceRecord exchanges below.
    ASSERT_TRUE(KOBAR_DimStyleData().writeStyleRecord(style_));
    replaceRecord(acutBuildList(1, L"QZTR_BEMLIN", 40, 6.0, 90, 1, 0));
    KOBAR_DimStyleData shortRecord;
    EXPECT_FALSE(shortRecord.readStyleRecord(style_));

    // Group 340 takes an ads_name, so the null layer id is converted before it goes into the list.
    ads_name none;
    acdbGetAdsName(none, AcDbObjectId::kNull);
    replaceRecord(acutBuildList(1, L"QZTR_BEMLIN", 340, none, 40, 6.0, 1, L"1", 90, 0, 90, 0, 90, 256, 40, 0.6, 90, 1,
                                90, 0, 90, 3, 90, 2, 90, 1, 90, 0, 0));
    KOBAR_DimStyleData otherGroups;
    // Set beforehand to show that a refused record leaves this field alone.
    otherGroups.dimCunit = 10;
    EXPECT_FALSE(otherGroups.readStyleRecord(style_));
    EXPECT_EQ(otherGroups.dimCunit, 10);
}

TEST_F(DimStyleData, TheHostStyleTakesColoursSizesAndTheArrowOfTheRecord)
{
    KOBAR_DimStyleData data;
    data.dimClrt = 3;
    data.dimTxt = 3.5;
    data.dimExo = 2.0;
    data.dimAtype = 1;
    data.dimAsz = 0.6;
    ASSERT_TRUE(data.writeToStyle(style_));
    KOBAR_DimStyleData read;
    ASSERT_TRUE(read.readFromStyle(style_));
    EXPECT_EQ(read.dimClrt, 3);
    EXPECT_DOUBLE_EQ(read.dimTxt, 3.5);
    EXPECT_DOUBLE_EQ(read.dimExo, 2.0);
    EXPECT_DOUBLE_EQ(read.dimDle, 1.2);

    AcDbObjectPointer<AcDbDimStyleTableRecord> style(style_, AcDb::kForRead);
    EXPECT_EQ(std::wstring(style->dimblkName()), L"_oblique");
    // The size is 0.6 divided by the square root of 2, which is 0.42426; the tolerance covers the
    // rounding to four places.
    EXPECT_NEAR(style->dimasz(), 0.4243, 1e-4);
    EXPECT_FALSE(style->dimtol());
    EXPECT_EQ(style->dimlunit(), 2);
}

TEST_F(DimStyleData, ArrowsDecimalsAndRoundingFollowTypeUnitAndPrecision)
{
    struct Case {
        int arrowType;
        int unit;
        int precision;
        const wchar_t* block;
        double arrowSize;
        double lineExtension;
        int decimals;
        double rounding;
    };
    // dimDec is a code and not a count of decimals: 4 gives one decimal and 5 gives three. The
    // rounding of code 0 depends on the unit, 1000 for unit 1 and 100 for unit 0. No row sets
    // dimAsz, so the sizes 2.4, 0.6 and 0 follow from the arrow type alone.
    const Case cases[] = {
        {0, 1, 0, L"_small", 2.4, 1.2, 0, 1000}, {0, 1, 4, L"_small", 2.4, 1.2, 1, 0},
        {2, 10, 2, L"", 0.6, 0.0, 0, 0},         {2, 0, 0, L"", 0.6, 0.0, 0, 100},
        {3, 10, 5, L"_none", 0.0, 1.2, 3, 0},    {7, 1000, 1, L"_none", 0.0, 1.2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "arrow " << c.arrowType << " unit " << c.unit << " code " << c.precision);
        KOBAR_DimStyleData data;
        data.dimAtype = c.arrowType;
        data.dimCunit = c.unit;
        data.dimDec = c.precision;
        ASSERT_TRUE(data.writeToStyle(style_));
        // Closes at the end of each pass, so that the next writeToStyle can open the style for
        // writing.
        AcDbObjectPointer<AcDbDimStyleTableRecord> style(style_, AcDb::kForRead);
        EXPECT_EQ(std::wstring(style->dimblkName()), c.block);
        EXPECT_NEAR(style->dimasz(), c.arrowSize, 1e-9);
        EXPECT_NEAR(style->dimdle(), c.lineExtension, 1e-9);
        EXPECT_EQ(style->dimdec(), c.decimals);
        EXPECT_DOUBLE_EQ(style->dimrnd(), c.rounding);
    }

    // A code outside 0 to 5 leaves decimals and rounding as they were.
    KOBAR_DimStyleData unknown;
    unknown.dimDec = 9;
    ASSERT_TRUE(unknown.writeToStyle(style_));
    AcDbObjectPointer<AcDbDimStyleTableRecord> style(style_, AcDb::kForRead);
    // The one decimal is left over from the last row of the table above (code 1), so reordering or
    // extending the rows changes the value expected here.
    EXPECT_EQ(style->dimdec(), 1);
}

} // namespace
