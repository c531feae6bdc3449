/*
 * Checks how a bar run turns its entered length into the length to order, and how its record is
 * read back. A table of runs goes through the setters of a fresh object and then through
 * calculateLaufmeter and checkLaps, so a row states both the length and whether the laps can cover
 * the run. The record test writes an object into a memory filer, rewinds and reads it, then builds
 * records of two other versions by hand. No drawing database takes part.
 */
#include "QZTRPosLaufmeter.h"

#include "db/MemoryFiler.h"
#include "rx/AcRxClass.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

class PosLaufmeter : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        AcDbObject::desc();
        QZTRPosLaufmeter::rxInit();
        // The hierarchy is built last because it links the classes registered up to then.
        acrxBuildClassHierarchy();
    }
};

struct RunCase {
    std::string name;
    Adesk::Int32 meter;
    Adesk::UInt32 basis;
    Adesk::UInt32 stoss;
    Adesk::UInt32 zuschlag;
    Adesk::Int16 type;
    Adesk::Int32 ordered;
    bool lapsCover;
};

TEST_F(PosLaufmeter, OrderedLengthOfARun)
{
    // Worked for 25000 from bars of 12500 with a lap of 600: a further bar gains 11900, so two
    // bars reach 24400 and a third is needed. Its two laps give 25000 + 1200 = 26200. The last row
    // would pass INT_MAX and is held there.
    const RunCase cases[] = {
        {"as entered", 8000, 12000, 600, 200, kLfmTypeAsEntered, 8000, true},
        {"equal to the base needs no lap", 12000, 12000, 600, 200, 0, 12200, true},
        {"two laps", 25000, 12500, 600, 0, 0, 26200, true},
        {"one lap", 12001, 12000, 600, 0, 0, 12601, true},
        // Laps that gain nothing, or no stock bar, can never cover the run: it is ordered without
        // laps and reported, instead of counting laps for ever.
        {"lap as long as the base", 25000, 12000, 12000, 100, 0, 25100, false},
        {"lap longer than the base", 25000, 12000, 13000, 0, 0, 25000, false},
        {"no base length", 25000, 0, 600, 0, 0, 25000, false},
        {"no base length and no run", 0, 0, 600, 50, 0, 50, true},
        {"gain of one millimetre per lap stays bounded", INT_MAX - 1, 12000, 11999, 0, 0, INT_MAX, true},
    };
    for (const RunCase& c : cases) {
        QZTRPosLaufmeter run;
        run.setLfmMeter(c.meter);
        run.setLfmBasis(c.basis);
        run.setLfmStoss(c.stoss);
        run.setLfmZuschlag(c.zuschlag);
        run.setLfmType(c.type);
        EXPECT_EQ(run.calculateLaufmeter(), c.ordered) << c.name;
        EXPECT_EQ(run.checkLaps(), c.lapsCover ? Acad::eOk : Acad::eInvalidInput) << c.name;
    }
}

TEST_F(PosLaufmeter, RecordRoundTripsAndOlderAndNewerVersions)
{
    QZTRPosLaufmeter written;
    written.setLfmMeter(25000);
    written.setLfmBasis(12500);
    written.setLfmStoss(600);
    written.setLfmZuschlag(150);
    written.setLfmType(1);
    MemoryFiler filer(AcDb::kFileFiler);
    ASSERT_EQ(written.dwgOutFields(&filer), Acad::eOk);
    filer.rewind();
    QZTRPosLaufmeter read;
    ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(read.lfmMeter(), 25000);
    EXPECT_EQ(read.lfmBasis(), 12500u);
    EXPECT_EQ(read.lfmStoss(), 600u);
    EXPECT_EQ(read.lfmZuschlag(), 150u);
    EXPECT_EQ(read.lfmType(), 1);

    for (Adesk::UInt16 version : {Adesk::UInt16(1), Adesk::UInt16(3)}) {
        MemoryFiler record(AcDb::kFileFiler);
        written.AcDbObject::dwgOutFields(&record);
        record.writeItem(version);
        record.writeItem(Adesk::Int32(8000));
        record.writeItem(Adesk::UInt32(12000));
        record.writeItem(Adesk::UInt32(500));
        record.writeItem(Adesk::UInt32(0));
        record.rewind();
        QZTRPosLaufmeter old;
        // Preset to 1, so the 0 expected for version 1, whose record ends before the type, has to
        // come from the reader.
        old.setLfmType(1);
        if (version == 1) {
            ASSERT_EQ(old.dwgInFields(&record), Acad::eOk);
            EXPECT_EQ(old.lfmMeter(), 8000);
            EXPECT_EQ(old.lfmType(), 0);
        } else {
            EXPECT_EQ(old.dwgInFields(&record), Acad::eMakeMeProxy);
        }
    }
}

} // namespace
