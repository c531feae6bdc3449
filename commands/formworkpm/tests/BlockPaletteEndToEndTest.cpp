// Block references with "QZTR_Block" in the palette: a new scale sizes them as the scale command
// does, by their scale mode.
#include "PaletteSessionTest.h"

#include "db/AcDbBlockReference.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbRegAppTable.h"
#include "db/resbuf.h"

namespace {

// Makes its references straight in the database and reads the X scale back from them, so the tests
// check the geometry and not only the rows the palette shows.
class BlockPaletteEndToEndTest : public PaletteSessionTest {
protected:
    // A reference of a one-line block at the X scale, carrying (mode, block scale 1, scale, unit).
    AcDbObjectId addBlock(double xScale, int mode, int scale, int unit)
    {
        // Open for write because the first call adds the block definition; the same open table
        // finds model space below.
        AcDbObjectPointer<AcDbBlockTable> table(drawing()->blockTableId(), AcDb::kForWrite);
        AcDbObjectId blockId;
        // The definition is made once per drawing, and later calls reuse the id found here.
        if (table->getAt(L"SYMBOL", blockId) != Acad::eOk) {
            auto* block = new AcDbBlockTableRecord();
            block->setName(L"SYMBOL");
            table->add(blockId, block);
            auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
            block->appendAcDbEntity(line);
            // Once appended, the line belongs to the database: it is closed, not deleted.
            line->close();
            block->close();
        }
        auto* reference = new AcDbBlockReference(AcGePoint3d(10, 10, 0), blockId);
        reference->setScaleFactors(AcGeScale3d(xScale, xScale, xScale));
        // Extended data is accepted only under a registered application name, so this comes before
        // setXData.
        acdbRegApp(L"QZTR_Block");
        resbuf* xdata = acutBuildList(1001, L"QZTR_Block", 1071, mode, 1040, 1.0, 1071, scale, 1071, unit, 0);
        reference->setXData(xdata);
        // setXData copies the list, which leaves this one to be freed here.
        acutRelRb(xdata);
        AcDbObjectId modelId;
        table->getAt(ACDB_MODEL_SPACE, modelId);
        AcDbObjectPointer<AcDbBlockTableRecord> model(modelId, AcDb::kForWrite);
        AcDbObjectId id;
        model->appendAcDbEntity(id, reference);
        reference->close();
        return id;
    }
    double xScaleOf(AcDbObjectId id)
    {
        AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
        return reference->scaleFactors().sx;
    }
};

TEST_F(BlockPaletteEndToEndTest, TheScaleModeDecidesTheSize)
{
    startPalette();
    // Both references store 1:50 in unit 1; they differ in mode, 2 against 1, and in their
    // starting X scale.
    const AcDbObjectId millimetres = addBlock(1.0, 2, 50, 1);
    const AcDbObjectId followsScale = addBlock(50.0, 1, 50, 1);
    EXPECT_EQ(shown(handleOf(followsScale), L"Maßstab"), L"1:50");
    EXPECT_EQ(shown(handleOf(followsScale), L"Einheit"), L"mm");

    EXPECT_EQ(set(handleOf(millimetres), L"Maßstab", L"1:100"), L"");
    EXPECT_DOUBLE_EQ(xScaleOf(millimetres), 1.0);
    EXPECT_EQ(set(handleOf(followsScale), L"Maßstab", L"1:100"), L"");
    // In millimetres 1:100 gives the factor 100, twice the 50 it started with, while the mode 2
    // reference above stayed at 1.0.
    EXPECT_DOUBLE_EQ(xScaleOf(followsScale), 100.0);
    const std::string before = dump();
    EXPECT_EQ(set(handleOf(followsScale), L"Maßstab", L"1:100"), L"");
    EXPECT_EQ(changedSince(before), "") << "the same scale again changes nothing";
    EXPECT_EQ(shown(handleOf(followsScale), L"Maßstab"), L"1:100");

    // Taken before the reopen because a handle is saved with the drawing, while an object id holds
    // only as long as the database is open.
    const std::wstring handle = handleOf(followsScale);
    ASSERT_TRUE(saveAndReopen("blocks")) << session->error();
    EXPECT_EQ(changedSince(before), "");
    EXPECT_EQ(shown(handle, L"Maßstab"), L"1:100");
}

// A reference without the program's data is none of the program's.
TEST_F(BlockPaletteEndToEndTest, APlainReferenceShowsNothing)
{
    startPalette();
    const AcDbObjectId plain = addBlock(1.0, 2, 50, 1);
    {
        // The inner block closes the reference again before the palette reads it.
        AcDbObjectPointer<AcDbBlockReference> reference(plain, AcDb::kForWrite);
        // A list with the application name alone removes the data stored under that name.
        resbuf* removal = acutBuildList(1001, L"QZTR_Block", 0);
        reference->setXData(removal);
        acutRelRb(removal);
    }
    EXPECT_NE(palette(handleOf(plain)).find(L"(none)"), std::wstring::npos);
}

} // namespace
