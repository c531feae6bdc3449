/*
 * Checks reading linetype definitions from text, loading them into a drawing, and keeping them
 * through a save. LinetypeFile parses the text and collects good definitions, damaged names and
 * problem messages; acdbLoadLineTypeFile finds the file, picks entries by name or pattern and adds
 * them to the linetype table. The tests write small files into the folder of a DrawingRoundTrip,
 * load from them, and read the result back through linetypeIn, which copies a record into plain
 * values.
 */
#include "SymbolTableTestSupport.h"

#include "db/AcDbLinetypeLoader.h"
#include "db/AcDbLinetypeTable.h"
#include "db/LinetypeFile.h"
#include "db/SupportFiles.h"

#include <cstring>
#include <fstream>

namespace {

// Binary mode writes the bytes as given, with no change to line ends. The stream closes on return,
// so the file is complete before a test loads it.
void writeFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// A copy of the record's values, usable after the record is closed; an empty name and a pattern
// length of 0 mean that the linetype was not found.
struct LoadedLinetype {
    std::wstring name;
    std::wstring comments;
    std::vector<double> dashes;
    double patternLength = 0.0;
};

// Returns the defaults when the record cannot be opened, so a missing linetype shows up as failed
// comparisons in the calling test and not as a crash.
LoadedLinetype linetypeIn(AcDbDatabase& db, const ACHAR* name)
{
    LoadedLinetype loaded;
    AcDbObjectPointer<AcDbLinetypeTableRecord> record(recordIdIn(db.linetypeTableId(), name), AcDb::kForRead);
    if (record.openStatus() != Acad::eOk)
        return loaded;
    const ACHAR* text = nullptr;
    record->getName(text);
    // The text is copied at once, because the same pointer is reused for the comments and the
    // record closes on return.
    loaded.name = text;
    record->comments(text);
    loaded.comments = text;
    for (int i = 0; i < record->numDashes(); ++i)
        loaded.dashes.push_back(record->dashLengthAt(i));
    loaded.patternLength = record->patternLength();
    return loaded;
}

// Points the support folder somewhere else for one test.
class SupportFolder {
public:
    // The previous folder is read in the initializer, before the body replaces it; the destructor
    // puts it back even when an assertion leaves the test early.
    explicit SupportFolder(const std::filesystem::path& folder) : previous_(supportFolder())
    {
        setSupportFolder(folder);
    }
    ~SupportFolder() { setSupportFolder(previous_); }
    // A copy would set the folder back a second time, at the end of its own life, so copying is
    // ruled out.
    SupportFolder(const SupportFolder&) = delete;
    SupportFolder& operator=(const SupportFolder&) = delete;

private:
    std::filesystem::path previous_;
};

// Each entry is a header of name and description followed by a pattern line that starts with A.
// Positive lengths are strokes, negative ones are gaps, and 0 is a dot.
const char* const kSmallFile = ";; test definitions\n"
                               "*STRICH,Strich __ __\n"
                               "A,10,-5\n"
                               "\n"
                               "*PUNKT,Punkt . . .\n"
                               "A,0,-2.5\n";

} // namespace

TEST(LinetypeFile, ReadsEntriesAndReportsDamagedOnes)
{
    LinetypeFile file;
    // The text opens with a UTF-8 byte order mark, and the good entry has blanks around a number
    // and a carriage return at its end; none of these may count as damage.
    file.parse("\xEF\xBB\xBF;; comment\n"
               "*GOOD,Good one\n"
               "A, 12.7 ,-6.35,0,-6.35\r\n"
               "*NOPATTERN,Header only\n"
               "*BADNUMBER,Bad\n"
               "A,12,-x\n"
               "*SHAPE,Complex\n"
               "A,12,[\"T\",STANDARD],-3\n"
               "A,1,-1\n"
               "*NODESCRIPTION\n"
               "a,5,-5\n"
               "*NOALIGNMENT,Missing A\n"
               "12,-3\n"
               "*EMPTYPATTERN,No lengths\n"
               "A\n"
               "*LAST,Header at the end\n");
    // Only GOOD and NODESCRIPTION survive: a missing description and a lower-case alignment letter
    // are both tolerated.
    ASSERT_EQ(file.definitions().size(), 2u);
    const LinetypeDefinition* good = file.find(L"good");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->name, L"GOOD");
    EXPECT_EQ(good->description, L"Good one");
    EXPECT_EQ(good->dashes, (std::vector<double>{12.7, -6.35, 0.0, -6.35}));
    // Gaps count by their size: 12.7 + 6.35 + 0 + 6.35 = 25.4.
    EXPECT_DOUBLE_EQ(good->patternLength(), 25.4);
    ASSERT_NE(file.find(L"NoDescription"), nullptr);
    EXPECT_EQ(file.find(L"NoDescription")->description, L"");

    for (const ACHAR* damaged : {L"NOPATTERN", L"badnumber", L"SHAPE", L"NOALIGNMENT", L"EMPTYPATTERN", L"LAST"}) {
        EXPECT_EQ(file.find(damaged), nullptr) << damaged;
        // find returns null for damaged and unknown names alike; isDamaged tells the two apart.
        EXPECT_TRUE(file.isDamaged(damaged)) << damaged;
    }
    EXPECT_FALSE(file.isDamaged(L"GOOD"));
    EXPECT_FALSE(file.isDamaged(L"UNKNOWN"));
    // One message for each damaged entry and the stray pattern line after SHAPE, each naming its line.
    ASSERT_EQ(file.problems().size(), 7u);
    EXPECT_EQ(file.problems()[0], L"line 4: linetype \"NOPATTERN\": the header has no pattern line");
    EXPECT_EQ(file.problems()[1], L"line 6: linetype \"BADNUMBER\": \"-x\" is not a length");
}

TEST(LinetypeFile, LoadsByNameIntoADrawing)
{
    DrawingRoundTrip files;
    const std::filesystem::path path = files.folder() / "eigene.lin";
    writeFile(path, kSmallFile);
    AcDbDatabase db;

    EXPECT_EQ(acdbLoadLineTypeFile(&db, L"strich", path.wstring().c_str()), Acad::eOk);
    const LoadedLinetype loaded = linetypeIn(db, L"STRICH");
    EXPECT_EQ(loaded.name, L"STRICH");
    EXPECT_EQ(loaded.comments, L"Strich __ __");
    EXPECT_EQ(loaded.dashes, (std::vector<double>{10.0, -5.0}));
    EXPECT_DOUBLE_EQ(loaded.patternLength, 15.0);

    // The linetype is in the drawing by now, so asking for it by name is an error, again without
    // regard to case.
    EXPECT_EQ(acdbLoadLineTypeFile(&db, L"Strich", path.wstring().c_str()), Acad::eDuplicateRecord);
    EXPECT_EQ(acdbLoadLineTypeFile(&db, L"FEHLT", path.wstring().c_str()), Acad::eKeyNotFound);
    EXPECT_EQ(acdbLoadLineTypeFile(&db, L"PUNKT", (files.folder() / "fehlt.lin").wstring().c_str()),
              Acad::eFileNotFound);
    EXPECT_EQ(acdbLoadLineTypeFile(nullptr, L"PUNKT", path.wstring().c_str()), Acad::eNoDatabase);
    // None of the failed calls above may have added PUNKT as a side effect.
    EXPECT_TRUE(recordIdIn(db.linetypeTableId(), L"PUNKT").isNull());
    // The database's own entry point.
    EXPECT_EQ(db.loadLineTypeFile(L"Strich", path.wstring().c_str()), Acad::eDuplicateRecord);

    // A pattern loads what it matches and the drawing does not have yet.
    EXPECT_EQ(acdbLoadLineTypeFile(&db, L"*", path.wstring().c_str()), Acad::eOk);
    EXPECT_EQ(linetypeIn(db, L"Punkt").dashes, (std::vector<double>{0.0, -2.5}));
    EXPECT_EQ(acdbLoadLineTypeFile(&db, L"Q*", path.wstring().c_str()), Acad::eKeyNotFound);

    // The same path is overwritten, so the next load must read the file again and not rely on its
    // earlier contents.
    writeFile(path, "*KAPUTT,Damaged\nA,1,zwei\n");
    // A damaged entry is told apart from a missing one, which gives eKeyNotFound, and nothing of
    // it reaches the table.
    EXPECT_EQ(acdbLoadLineTypeFile(&db, L"KAPUTT", path.wstring().c_str()), Acad::eInvalidInput);
    EXPECT_TRUE(recordIdIn(db.linetypeTableId(), L"KAPUTT").isNull());
}

TEST(LinetypeFile, FindsABareNameInTheSupportFolder)
{
    DrawingRoundTrip files;
    writeFile(files.folder() / "Eigene.LIN", kSmallFile);
    // Declared after files and so destroyed before it: the old support folder is set again while
    // the temporary one still has its owner.
    SupportFolder support(files.folder());
    AcDbDatabase db;
    // The file on disk is "Eigene.LIN", so the search has to ignore case even where the file
    // system does not.
    EXPECT_EQ(acdbLoadLineTypeFile(&db, L"PUNKT", L"eigene.lin"), Acad::eOk);
    EXPECT_EQ(linetypeIn(db, L"punkt").dashes, (std::vector<double>{0.0, -2.5}));
    EXPECT_EQ(acdbLoadLineTypeFile(&db, L"PUNKT", L"anders.lin"), Acad::eFileNotFound);
}

TEST(LinetypeFile, TheShippedFileHasTheUsualFamilies)
{
    AcDbDatabase db;
    // Eight families in three sizes make 24 linetypes, each loaded once into the same drawing.
    for (const char* family : {"DASHED", "HIDDEN", "CENTER", "DASHDOT", "PHANTOM", "DOT", "BORDER", "DIVIDE"}) {
        for (const char* size : {"", "2", "X2"}) {
            const std::string name = std::string(family) + size;
            // Widening character by character is enough here because the names are plain ASCII.
            const std::wstring wideName(name.begin(), name.end());
            EXPECT_EQ(acdbLoadLineTypeFile(&db, wideName.c_str(), L"acadiso.lin"), Acad::eOk) << name;
            EXPECT_GT(linetypeIn(db, wideName.c_str()).patternLength, 0.0) << name;
        }
        const std::wstring base(family, family + std::strlen(family));
        const double normal = linetypeIn(db, base.c_str()).patternLength;
        // The X2 variant must be exactly twice as long, while the 2 variant only has to be
        // shorter. DASHED, for example, measures 12.7 + 6.35 = 19.05, so DASHEDX2 must measure
        // 38.1.
        EXPECT_DOUBLE_EQ(linetypeIn(db, (base + L"X2").c_str()).patternLength, 2.0 * normal) << family;
        EXPECT_LT(linetypeIn(db, (base + L"2").c_str()).patternLength, normal) << family;
    }
    EXPECT_EQ(linetypeIn(db, L"DASHED").dashes, (std::vector<double>{12.7, -6.35}));
    EXPECT_EQ(acdbLoadLineTypeFile(&db, L"ISO02W100", L"acadiso.lin"), Acad::eOk);
    // Continuous is a record of every new drawing and not an entry of this file, so the file
    // lookup fails even though the drawing has it.
    EXPECT_EQ(acdbLoadLineTypeFile(&db, L"CONTINUOUS", L"acadiso.lin"), Acad::eKeyNotFound);
}

TEST(Linetype, KeepsItsPatternThroughSaveAndOpen)
{
    DrawingRoundTrip files;
    AcDbDatabase db;
    {
        AcDbObjectPointer<AcDbLinetypeTable> table(db.linetypeTableId(), AcDb::kForWrite);
        AcDbObjectPointer<AcDbLinetypeTableRecord> record;
        record.create();
        record->setName(L"Matte");
        record->setComments(L"Matte — Strich Punkt");
        // The count comes first because it fixes the valid indices, here 0 to 2; index 3 is
        // refused.
        record->setNumDashes(3);
        EXPECT_EQ(record->setDashLengthAt(0, 8.0), Acad::eOk);
        EXPECT_EQ(record->setDashLengthAt(1, -2.0), Acad::eOk);
        EXPECT_EQ(record->setDashLengthAt(3, 1.0), Acad::eInvalidIndex);
        EXPECT_EQ(record->setPatternLength(-1.0), Acad::eInvalidInput);
        // The length is a value of its own: 12 is kept although the dashes add up to only 8 + 2 =
        // 10.
        EXPECT_EQ(record->setPatternLength(12.0), Acad::eOk);
        ASSERT_EQ(table->add(record.object()), Acad::eOk);
    }
    std::unique_ptr<AcDbDatabase> reopened = files.reopen(db);
    const LoadedLinetype loaded = linetypeIn(*reopened, L"matte");
    EXPECT_EQ(loaded.name, L"Matte");
    EXPECT_EQ(loaded.comments, L"Matte — Strich Punkt");
    // The third dash was never set and therefore reads back as 0.
    EXPECT_EQ(loaded.dashes, (std::vector<double>{8.0, -2.0, 0.0}));
    EXPECT_DOUBLE_EQ(loaded.patternLength, 12.0);
    EXPECT_EQ(linetypeIn(*reopened, L"Continuous").dashes.size(), 0u);
}
