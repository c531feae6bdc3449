// The steel-profile catalogue as the command reads it: the shipped database's families and
// designations, and a changed copy for the rows a later catalogue may hold.
#include "QZTR_Beam.h"
#include "SteelProfileCatalogue.h"

#include "TestAppFolder.h"

#include "db/AcDbDatabase.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Reads the steel-profile tables through SteelProfileCatalogue, and through QZTR_Beam on top of
// it, from a database file in a test folder. The order of calls matters: open the file, load a
// family, then ask for designations, rows or cells, which all refer to the family loaded last. The
// helpers list and rowOf load the family themselves and leave it loaded for the reads that follow.
// Tests that need other data change the file with SQL through reopenAfter.
constexpr const char* kCatalogue = "databases/Steelprofiles.db3";

class SteelProfileCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(catalogue.open(folder.windowsFile(kCatalogue))); }

    // The designations are copied, so a list stays valid when another family is loaded after it.
    std::vector<CString> list(int family)
    {
        EXPECT_TRUE(catalogue.loadFamily(family));
        const CStringArray& designations = catalogue.designations();
        std::vector<CString> texts;
        for (int i = 0; i < designations.GetSize(); ++i)
            texts.push_back(designations.GetAt(i));
        return texts;
    }

    // The row that is listed under the designation; -1 when none is.
    int rowOf(int family, const CString& designation)
    {
        // This loads the family again and leaves it current, so readProfile can be called with the
        // row straight away. Among equal designations the first row is returned.
        const std::vector<CString> texts = list(family);
        for (size_t row = 0; row < texts.size(); ++row)
            if (texts[row] == designation)
                return static_cast<int>(row);
        return -1;
    }

    // The catalogue is closed while the SQL changes the file and opened again afterwards. A family
    // has to be loaded anew after this call.
    void reopenAfter(const std::string& sql)
    {
        catalogue.close();
        folder.exec(kCatalogue, sql);
        ASSERT_TRUE(catalogue.open(folder.windowsFile(kCatalogue)));
    }

    // Declared before the catalogue and so destroyed after it: the folder outlives the object that
    // has a file in it open.
    TestAppFolder folder;
    SteelProfileCatalogue catalogue;
};

TEST_F(SteelProfileCatalogueTest, FamiliesListTheirProfilesInTheirOrderUnderTheirPrefix)
{
    struct Case {
        int family;
        const wchar_t* name;
        const wchar_t* first;
        const wchar_t* listed;
    };
    // Name and prefix are separate columns because they can differ: both angle families list their
    // profiles under a plain L. The last column is some later row, not necessarily the final one.
    const std::vector<Case> cases = {
        {kFamilyHEA, L"HE-A", L"HE-A 100", L"HE-A 1000"},
        {kFamilyHEB, L"HE-B", L"HE-B 100", L"HE-B 200"},
        {kFamilyHEM, L"HE-M", L"HE-M 100", L"HE-M 300"},
        {kFamilyIPE, L"I-PE", L"I-PE 80", L"I-PE 600"},
        {kFamilyINP, L"I-NP", L"I-NP 80", L"I-NP 200"},
        {kFamilyUNP, L"U-NP", L"U-NP 30x15x4", L"U-NP 200x75x8.5"},
        {kFamilyEqualAngle, L"L-gleich", L"L 20x3", L"L 100x10"},
        {kFamilyUnequalAngle, L"L-ungleich", L"L 30x20x3", L"L 150x100x10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        EXPECT_EQ(steelProfileFamilyName(c.family), CString(c.name));
        const std::vector<CString> texts = list(c.family);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), CString(c.first));
        EXPECT_GE(rowOf(c.family, c.listed), 0);
        EXPECT_EQ(catalogue.rowCount(), static_cast<int>(texts.size()));
    }
    // Ordered by height, not by the text of the designation.
    EXPECT_LT(rowOf(kFamilyHEB, L"HE-B 900"), rowOf(kFamilyHEB, L"HE-B 1000"));
}

TEST_F(SteelProfileCatalogueTest, ARowReadsTheColumnsOfItsFamily)
{
    struct Case {
        int family;
        const wchar_t* designation;
        SteelProfileDimensions expected;
    };
    // The columns a family lacks are expected as 0. An angle has its thickness in s and nothing in
    // t, a channel has its radius in r2 only, and an HE-B section has it in r1 only.
    const std::vector<Case> cases = {
        {kFamilyHEB, L"HE-B 200", {200, 200, 9, 15, 18, 0}},
        {kFamilyINP, L"I-NP 200", {200, 90, 7.5, 11.3, 4.5, 0}},
        {kFamilyUNP, L"U-NP 320x100x14", {320, 100, 14, 17.5, 0, 8.75}},
        {kFamilyEqualAngle, L"L 100x10", {100, 100, 10, 0, 12, 6}},
        {kFamilyUnequalAngle, L"L 150x100x10", {150, 100, 10, 0, 12, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.designation);
        const int row = rowOf(c.family, c.designation);
        ASSERT_GE(row, 0);
        const SteelProfileDimensions read = catalogue.readProfile(row);
        EXPECT_DOUBLE_EQ(read.h, c.expected.h);
        EXPECT_DOUBLE_EQ(read.b, c.expected.b);
        EXPECT_DOUBLE_EQ(read.s, c.expected.s);
        EXPECT_DOUBLE_EQ(read.t, c.expected.t);
        EXPECT_DOUBLE_EQ(read.r1, c.expected.r1);
        EXPECT_DOUBLE_EQ(read.r2, c.expected.r2);
    }
}

// Whole numbers read their leading digits, reals stop at a comma, an extra column changes
// nothing and a repeated designation is still a row of its own.
TEST_F(SteelProfileCatalogueTest, CellsReadAsTheCLibraryReadsThem)
{
    reopenAfter("DROP TABLE tbl_profile_HEA;"
                "CREATE TABLE tbl_profile_HEA (tid TEXT, h TEXT, b TEXT, s TEXT, t TEXT, r TEXT, holes TEXT);"
                "INSERT INTO tbl_profile_HEA VALUES ('100', '96.5', '100', '8,5', '8', '12', '2x M20'),"
                "                                   ('100', '96', '100', '5', '8', '12', NULL);");
    ASSERT_EQ(list(kFamilyHEA), (std::vector<CString>{L"HE-A 100", L"HE-A 100"}));
    // Rows come by height, so 96 is row 0 and 96.5 is row 1, although 96.5 was inserted first. Row
    // 1 therefore reads h '96.5' as 96 and s '8,5' as 8.
    const SteelProfileDimensions second = catalogue.readProfile(1);
    EXPECT_DOUBLE_EQ(second.h, 96.0);
    EXPECT_DOUBLE_EQ(second.s, 8.0);
    EXPECT_DOUBLE_EQ(second.r1, 12.0);
    EXPECT_DOUBLE_EQ(catalogue.readProfile(0).s, 5.0);
    EXPECT_EQ(catalogue.cellValue(L"H", 0), CString()); // column names compare exactly
}

TEST_F(SteelProfileCatalogueTest, AMissingTableOrColumnReadsAsNothing)
{
    reopenAfter("DROP TABLE tbl_profile_HEM;"
                "ALTER TABLE tbl_profile_IPE DROP COLUMN t;");
    EXPECT_FALSE(catalogue.loadFamily(kFamilyHEM));
    EXPECT_EQ(catalogue.designations().GetSize(), 0);
    EXPECT_DOUBLE_EQ(catalogue.readProfile(0).h, 0.0);

    // A missing column, unlike a missing table, does not stop the family from loading; only its
    // own value reads as 0.
    ASSERT_TRUE(catalogue.loadFamily(kFamilyIPE));
    const SteelProfileDimensions read = catalogue.readProfile(0);
    EXPECT_DOUBLE_EQ(read.h, 80.0);
    EXPECT_DOUBLE_EQ(read.t, 0.0);
    // No cell is read beyond the table.
    EXPECT_EQ(catalogue.cellValue(L"h", catalogue.rowCount()), CString());
    EXPECT_EQ(catalogue.cellValue(L"h", -1), CString());
}

TEST_F(SteelProfileCatalogueTest, AStoredFamilyOrProfileOutsideTheCatalogueFallsBackToTheFirst)
{
    auto drawing = std::make_unique<AcDbDatabase>();
    QZTR_Beam beam(drawing.get());
    ASSERT_TRUE(beam.openDatabase(folder.windowsFile(kCatalogue)));
    // -1 and 8 lie directly below and above the eight families, 1000 far outside them.
    for (int stored : {-1, 8, 1000}) {
        beam.setFamily(stored);
        beam.setProfile(10000);
        ASSERT_TRUE(beam.loadProfiles());
        EXPECT_EQ(beam.family(), kFamilyHEA);
        EXPECT_EQ(beam.designations().GetAt(0), CString(L"HE-A 100"));
        EXPECT_TRUE(beam.readProfile());
        EXPECT_EQ(beam.profile(), 0);
        // 96 is the height of HE-A 100, so row 0 was really read and not just its number reset.
        EXPECT_DOUBLE_EQ(beam.height(), 96.0);
    }
}

// Does without the fixture, whose SetUp requires the catalogue to open.
TEST(SteelProfileCatalogue, AMissingCatalogueIsNeitherOpenedNorCreated)
{
    TestAppFolder folder;
    folder.remove(kCatalogue);
    SteelProfileCatalogue catalogue;
    EXPECT_FALSE(catalogue.open(folder.windowsFile(kCatalogue)));
    // An open that made an empty file would turn a missing catalogue into one without tables.
    EXPECT_FALSE(std::filesystem::exists(folder.file(kCatalogue)));
    EXPECT_FALSE(catalogue.loadFamily(kFamilyHEB));
}

} // namespace
