#include "BuiltDatabase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace {

// A profile family as the steel-profile command reads it: its table, the columns it needs, the
// order of its list and the cells its designation is made of.
struct Family {
    const char* table;
    std::vector<std::string> columns;
    const char* order;
    const char* designation; // SQL expression of the listed designation
};

const std::vector<Family> kFamilies = {
    {"tbl_profile_HEA", {"tid", "h", "b", "s", "t", "r"}, "h, b", "tid"},
    {"tbl_profile_HEB", {"tid", "h", "b", "s", "t", "r"}, "h, b", "tid"},
    {"tbl_profile_HEM", {"tid", "h", "b", "s", "t", "r"}, "h, b", "tid"},
    {"tbl_profile_IPE", {"tid", "h", "b", "s", "t", "r"}, "h, b", "tid"},
    {"tbl_profile_INP", {"tid", "h", "b", "s", "t", "r"}, "h, b", "tid"},
    {"tbl_profile_UNP", {"h", "b", "s", "t", "r2"}, "h, b, s", "h || 'x' || b || 'x' || s"},
    {"tbl_profile_LG", {"a", "s", "r1", "r2"}, "a, s", "a || 'x' || s"},
    {"tbl_profile_LU", {"a", "b", "s", "r1", "r2"}, "a, b, s", "a || 'x' || b || 'x' || s"},
};

class SteelprofilesDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_db.isOpen()) << m_db.error(); }

    // The cells of the named columns of the one row whose designation is given, as text.
    BuiltDatabase::Row row(const Family& family, const std::string& designation, const std::string& columns) const
    {
        const auto found = m_db.rows("SELECT " + columns + " FROM " + family.table + " WHERE " + family.designation +
                                     " = ?1", {designation});
        return found.size() == 1 ? found.front() : BuiltDatabase::Row{};
    }

    BuiltDatabase m_db{"databases/Steelprofiles.db3"};
};

TEST_F(SteelprofilesDatabaseTest, EveryFamilyHasItsTableWithTheColumnsItReadsAndRows)
{
    for (const Family& family : kFamilies) {
        SCOPED_TRACE(family.table);
        ASSERT_TRUE(m_db.hasTable(family.table));
        const std::vector<std::string> names = m_db.columnNames(family.table);
        const std::set<std::string> present(names.begin(), names.end());
        for (const std::string& column : family.columns)
            EXPECT_TRUE(present.count(column)) << column;
        EXPECT_GE(m_db.column(std::string("SELECT count(*) FROM ") + family.table).front(), "1");
        EXPECT_TRUE(m_db.column(std::string("SELECT 1 FROM ") + family.table + " WHERE " + family.designation +
                                " IS NULL OR " + family.designation + " = ''").empty());
    }
}

// Each row is its own entry in the list; designations that read alike would leave the user
// guessing which one was drawn. Numbers read as their text: 10, never 10.0.
TEST_F(SteelprofilesDatabaseTest, DesignationsAreDistinctAndWrittenWithoutTrailingZeros)
{
    for (const Family& family : kFamilies) {
        SCOPED_TRACE(family.table);
        const std::vector<std::string> designations = m_db.column(std::string("SELECT ") + family.designation +
                                                                  " FROM " + family.table + " ORDER BY " + family.order);
        EXPECT_EQ(std::set<std::string>(designations.begin(), designations.end()).size(), designations.size());
        for (const std::string& designation : designations)
            EXPECT_EQ(designation.find(".0"), std::string::npos) << designation;
    }
}

// The rows the drawing's figures are checked against, as the standards give them.
TEST_F(SteelprofilesDatabaseTest, ReferenceRowsHoldTheStandardDimensions)
{
    struct Reference {
        int family;
        const char* designation;
        const char* columns;
        BuiltDatabase::Row cells;
    };
    const std::vector<Reference> references = {
        {1, "200", "h, b, s, t, r", {"200", "200", "9", "15", "18"}},
        {0, "200", "h, b, s, t, r", {"190", "200", "6.5", "10", "18"}},
        {2, "200", "h, b, s, t, r", {"220", "206", "15", "25", "18"}},
        {3, "200", "h, b, s, t, r", {"200", "100", "5.6", "8.5", "12"}},
        {4, "200", "h, b, s, t, r", {"200", "90", "7.5", "11.3", "4.5"}},
        {5, "200x75x8.5", "h, b, s, t, r2", {"200", "75", "8.5", "11.5", "6"}},
        {5, "300x100x10", "h, b, s, t, r2", {"300", "100", "10", "16", "8"}},
        {5, "320x100x14", "h, b, s, t, r2", {"320", "100", "14", "17.5", "8.75"}},
        {6, "100x10", "a, s, r1, r2", {"100", "10", "12", "6"}},
        {7, "150x100x10", "a, b, s, r1, r2", {"150", "100", "10", "12", "6"}},
    };
    for (const Reference& reference : references) {
        SCOPED_TRACE(std::string(kFamilies[reference.family].table) + " " + reference.designation);
        EXPECT_EQ(row(kFamilies[reference.family], reference.designation, reference.columns), reference.cells);
    }
}

// Area of a section with parallel flanges and rounded roots, from its dimensions (mm²).
double wideFlangeArea(double h, double b, double s, double t, double r)
{
    return 2.0 * b * t + (h - 2.0 * t) * s + (4.0 - std::numbers::pi) * r * r;
}

// The published sectional areas (cm², one decimal) of some rows, against the area their
// dimensions give: a mistyped dimension shows here.
TEST_F(SteelprofilesDatabaseTest, DimensionsGiveThePublishedAreas)
{
    struct Published {
        int family;
        const char* designation;
        double area;
    };
    const std::vector<Published> published = {
        {0, "100", 21.2}, {0, "200", 53.8},  {0, "300", 112.5}, {0, "1000", 346.8}, {1, "100", 26.0},
        {1, "200", 78.1}, {1, "300", 149.1}, {1, "600", 270.0}, {2, "200", 131.3}, {2, "300", 303.1},
        {3, "80", 7.64},  {3, "200", 28.5},  {3, "300", 53.8},  {3, "600", 156.0},
    };
    for (const Published& profile : published) {
        SCOPED_TRACE(std::string(kFamilies[profile.family].table) + " " + profile.designation);
        const BuiltDatabase::Row cells = row(kFamilies[profile.family], profile.designation, "h, b, s, t, r");
        ASSERT_EQ(cells.size(), 5u);
        const double area = wideFlangeArea(std::stod(cells[0]), std::stod(cells[1]), std::stod(cells[2]),
                                           std::stod(cells[3]), std::stod(cells[4])) / 100.0;
        EXPECT_NEAR(area, profile.area, 0.06 + profile.area * 0.001);
    }
}

// Whatever the row, the section can be drawn: the roundings fit between web and flange tip, and
// along a family ordered by height every profile is heavier than the one before.
TEST_F(SteelprofilesDatabaseTest, EveryRowGivesADrawableSection)
{
    for (int family = 0; family <= 4; ++family) {
        SCOPED_TRACE(kFamilies[family].table);
        double previousArea = 0.0;
        for (const BuiltDatabase::Row& cells : m_db.rows(std::string("SELECT tid, h, b, s, t, r FROM ") +
                                                         kFamilies[family].table + " ORDER BY h, b")) {
            SCOPED_TRACE(cells[0]);
            const double h = std::stod(cells[1]), b = std::stod(cells[2]), s = std::stod(cells[3]),
                         t = std::stod(cells[4]), r = std::stod(cells[5]);
            EXPECT_GT(s, 0.0);
            EXPECT_GT(r, 0.0);
            EXPECT_LT(s / 2.0 + r, b / 2.0);
            EXPECT_LT(2.0 * (t + r), h);
            const double area = wideFlangeArea(h, b, s, t, r);
            EXPECT_GT(area, previousArea);
            previousArea = area;
        }
    }
    for (const BuiltDatabase::Row& cells : m_db.rows("SELECT h, b, s, t, r2 FROM tbl_profile_UNP")) {
        SCOPED_TRACE(cells[0] + "x" + cells[1] + "x" + cells[2]);
        const double h = std::stod(cells[0]), b = std::stod(cells[1]), s = std::stod(cells[2]),
                     t = std::stod(cells[3]), r2 = std::stod(cells[4]);
        EXPECT_LT(s + t + r2, b);
        EXPECT_LT(2.0 * (2.0 * t), h + 1.0);
    }
    for (const BuiltDatabase::Row& cells : m_db.rows("SELECT a, a, s, r1, r2 FROM tbl_profile_LG UNION ALL "
                                                     "SELECT a, b, s, r1, r2 FROM tbl_profile_LU")) {
        SCOPED_TRACE(cells[0] + "x" + cells[1] + "x" + cells[2]);
        const double a = std::stod(cells[0]), b = std::stod(cells[1]), s = std::stod(cells[2]),
                     r1 = std::stod(cells[3]), r2 = std::stod(cells[4]);
        EXPECT_GE(a, b);
        EXPECT_GT(r2, 0.0);
        EXPECT_LT(s + r1, b - r2);
        EXPECT_LE(r2, s);
    }
}

} // namespace
