// The bending schedule counts what the labels state: a placed bar marked with a dash and a section
// marked with a comb give their positions' pieces, each row weighs its running metres, the totals
// add up the printed rows, and a label changed, erased and brought back or a marker erased shows
// once the drawing is saved, also after it is opened again.
#include "BuildingScript.h"
#include "DescrSessionTest.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

class ScheduleCountsEndToEndTest : public DescrSessionTest {
protected:
    struct Row {
        int pieces;
        int diameter;
        double length, metres, weight;
    };
    struct Table {
        std::map<int, Row> rows;
        // Per diameter: running metres and weight.
        std::map<int, std::pair<double, double>> diameters;
        double total = -1.0;
    };

    static std::vector<std::wstring> cells(const std::wstring& line)
    {
        std::vector<std::wstring> parts;
        std::wistringstream in(line);
        for (std::wstring part; std::getline(in, part, L'|');)
            parts.push_back(part);
        return parts;
    }

    // The schedule's table read line by line: position rows, the diameter table and the total.
    Table table(const std::wstring& schedule)
    {
        const size_t from = text().size();
        EXPECT_TRUE(run(L"TESTSCHEDULELINES\nhandle " + schedule + L"\n")) << session->error();
        std::wistringstream lines(text().substr(from));
        Table read;
        const std::wstring totalLabel = L"Gesamtgewicht [kg]";
        for (std::wstring line; std::getline(lines, line);) {
            if (line.rfind(L"line:", 0) != 0)
                continue;
            const std::vector<std::wstring> parts = cells(line.substr(5));
            if (parts.size() == 1 && parts[0].rfind(totalLabel, 0) == 0)
                read.total = std::stod(parts[0].substr(totalLabel.size()));
            else if (parts.size() == 6 && parts[3].find(L'.') != std::wstring::npos)
                read.rows[std::stoi(parts[0])] = {std::stoi(parts[1]), std::stoi(parts[2]), std::stod(parts[3]),
                                                  std::stod(parts[4]), std::stod(parts[5])};
            else if (parts.size() == 4 && parts[2].find(L'.') != std::wstring::npos)
                read.diameters[std::stoi(parts[0])] = {std::stod(parts[1]), std::stod(parts[3])};
        }
        return read;
    }

    // The mass per metre the shipped reference data gives the diameter, the same in every norm.
    double massPerMetre(int diameter) const
    {
        const std::string where = " FROM tbl_Appl_Diameter WHERE diameter = " + std::to_string(diameter);
        EXPECT_EQ(folder.cell("databases/Appldata.db3", "SELECT count(DISTINCT mass)" + where), "1");
        return std::stod(folder.cell("databases/Appldata.db3", "SELECT max(mass)" + where));
    }

    static double rounded(double value) { return std::round(value * 100.0) / 100.0; }

    // The rows show the pieces expected per position; each weighs pieces x cut length x mass per
    // metre, and the totals are the sums of what the rows print.
    void expectTable(const std::wstring& schedule, const std::map<int, int>& pieces)
    {
        const Table read = table(schedule);
        ASSERT_EQ(read.rows.size(), pieces.size()) << text();
        double total = 0.0;
        std::map<int, double> metres;
        for (const auto& [number, expected] : pieces) {
            SCOPED_TRACE(number);
            const Row& row = read.rows.at(number);
            EXPECT_EQ(row.pieces, expected);
            EXPECT_GT(row.length, 0.0);
            EXPECT_NEAR(row.metres, rounded(row.pieces * row.length), 1e-9);
            EXPECT_NEAR(row.weight, rounded(row.pieces * row.length * massPerMetre(row.diameter)), 1e-9);
            total += row.weight;
            metres[row.diameter] += row.metres;
        }
        EXPECT_NEAR(read.total, total, 1e-9);
        for (const auto& [diameter, sum] : metres) {
            SCOPED_TRACE(diameter);
            ASSERT_EQ(read.diameters.count(diameter), 1u);
            EXPECT_NEAR(read.diameters.at(diameter).first, sum, 1e-9);
            EXPECT_NEAR(read.diameters.at(diameter).second, rounded(sum * massPerMetre(diameter)), 1e-9);
        }
    }
};

TEST_F(ScheduleCountsEndToEndTest, RowsFollowTheLabelsOnceTheDrawingIsSaved)
{
    startDescrAndPlace();
    // Position 1 (diameter 12) placed along y = 0 and marked with a dash; position 2 of diameter
    // 10 laid out in a section along a line of 1 m with dots of 10 mm, marked with a comb.
    ASSERT_TRUE(addPosition(0)) << session->error() << text();
    ASSERT_TRUE(run(L"_MARKDASH\npick 500,0\n500,-400\n")) << session->error() << text();
    ASSERT_TRUE(run(L"LINE\n0,2000\n1000,2000\n\n_POSMAIN\npick 500,2000\ndialog 110\nchoose 271 10\nok\n0,2500\n"
                    L"1200,2600\n\nLINE\n0,5000\n100,5000\n\n_POSCUTMULTI\npick 50,5000\n\n\n50,5010\ndialog 113\n"
                    L"choose 249 2\nclick 241\nset 222 0.2\nok\n"))
        << session->error() << text();
    const std::vector<std::pair<double, double>> bars = dots("section.svg", "0.500");
    ASSERT_GT(bars.size(), 1u);
    const int sectionBars = static_cast<int>(bars.size());
    ASSERT_TRUE(run(L"_MARKCOMB\npick " + std::to_wstring(bars[0].first) + L"," + std::to_wstring(bars[0].second) +
                    L"\n50,5300\n"))
        << session->error() << text();
    const std::wstring schedule = made(L"TESTBENDINGLIST\n0,-5000\n", L"Schedule");
    ASSERT_FALSE(schedule.empty()) << text();
    // A new dash label counts no bars until the engineer states them; the comb counts the section's.
    expectTable(schedule, {{1, 0}, {2, sectionBars}});

    const std::wstring dashLabel = handles("QZTRBezVerlegt").at(0);
    ASSERT_TRUE(run(L"_DESCREDIT\nhandle " + dashLabel + L"\ndialog 110\nset 218 5\nset 217 5\nok\n"))
        << session->error() << text();
    ASSERT_TRUE(run(L"QSAVE\n" + drawingFile("counted") + L"\n")) << session->error();
    expectTable(schedule, {{1, 5}, {2, sectionBars}});

    // Without its label the placed bar counts nothing; UNDO (of the look at the table, the save and
    // the erase) brings the label and its count back.
    ASSERT_TRUE(run(L"ERASE\nhandles " + dashLabel + L"\n\nQSAVE\n")) << session->error();
    expectTable(schedule, {{1, 0}, {2, sectionBars}});
    ASSERT_TRUE(run(L"UNDO\n3\nQSAVE\n")) << session->error();
    expectTable(schedule, {{1, 5}, {2, sectionBars}});

    ASSERT_TRUE(run(L"ERASE\nhandles " + handles("QZTRMarkKamm").at(0) + L"\n\nQSAVE\n")) << session->error();
    expectTable(schedule, {{1, 5}, {2, 0}});

    ASSERT_TRUE(saveAndReopen("reopened")) << session->error();
    expectTable(schedule, {{1, 5}, {2, 0}});
}

// A save recounts the schedules: a recount that comes to the same table leaves it as it is, so
// that two saves without changes write the same bytes. A changed count changes the table in the
// command that changed it, and its undo brings the old table back.
TEST_F(ScheduleCountsEndToEndTest, ATableChangesOnlyWithItsCountsAndInTheCommandThatChangedThem)
{
    startDescrAndPlace();
    ASSERT_TRUE(addPosition(0)) << session->error() << text();
    ASSERT_TRUE(run(L"_MARKDASH\npick 500,0\n500,-400\n")) << session->error() << text();
    const std::wstring schedule = made(L"TESTBENDINGLIST\n0,-5000\n", L"Schedule");
    ASSERT_FALSE(schedule.empty()) << text();
    const std::wstring file = drawingFile("saved.kdw");
    const auto bytes = [&] {
        std::ifstream in(std::filesystem::path(file), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    ASSERT_TRUE(run(L"QSAVE\n" + file + L"\n")) << session->error();
    const std::string first = bytes();
    const std::string saved = dump();
    ASSERT_TRUE(run(L"QSAVE\n")) << session->error();
    EXPECT_EQ(changedSince(saved), "");
    EXPECT_EQ(bytes(), first);

    const std::wstring label = handles("QZTRBezVerlegt").at(0);
    ASSERT_TRUE(run(L"_DESCREDIT\nhandle " + label + L"\ndialog 110\nset 218 5\nset 217 5\nok\n"))
        << session->error() << text();
    expectTable(schedule, {{1, 5}});
    // Back over the look at the table and the edit.
    ASSERT_TRUE(run(L"UNDO\n2\n")) << session->error();
    EXPECT_EQ(changedSince(saved), "");
    expectTable(schedule, {{1, 0}});
}

// A schedule counts again only what each command changed; the table it comes to is the one a new
// schedule counts whole: after a distribution moved and copied, a diameter and a count changed, a
// position erased with all that hangs on it, its U and REDO, a new position laid out, marked and
// labelled, and UNDO back over part of that.
TEST_F(ScheduleCountsEndToEndTest, ATableCountedByChangesIsTheTableCountedWhole)
{
    using namespace BuildingScript;
    startDescrAndPlace();
    std::wstring positions;
    for (int i = 0; i < 3; ++i)
        for (const std::wstring& command : positionCommands(i))
            positions += command;
    ASSERT_TRUE(run(positions)) << session->error() << text();
    const std::wstring kept = made(L"TESTBENDINGLIST\n-20000,0\n", L"Schedule");
    ASSERT_FALSE(kept.empty()) << text();
    const auto digest = [&](const std::wstring& schedule) {
        return said(L"TESTSCHEDULEDIGEST\nhandle " + schedule + L"\n", L"digest: ");
    };
    const Cell middle = cellOf(1);
    std::wstring newPosition;
    for (const std::wstring& command : positionCommands(3))
        newPosition += command;
    const std::pair<const char*, std::wstring> changes[] = {
        {"MOVE", L"MOVE\npick " + middle(kEdgeX[0] + kEdgeBar.x, kEdgeBar.y) + L"\n\n0,0\n10,0\n"},
        {"COPY", L"COPY\npick " + middle(kEdgeX[1] + kEdgeBar.x, kEdgeBar.y) + L"\n\n0,0\n0,150\n\n"},
        {"CHANGEPOS", L"_CHANGEPOS\npick " + middle(kShape.x, kShape.y) + L"\ndialog 110\nchoose 271 16\nok\n"},
        {"DESCREDIT",
         L"_DESCREDIT\nhandle " + handles("QZTRBezVerlegt").at(0) + L"\ndialog 110\nset 218 5\nset 217 5\nok\n"},
        {"ERASE", L"ERASE\nwindow " + middle(kWindowFrom.x, kWindowFrom.y) + L" " + middle(kWindowTo.x, kWindowTo.y) +
                      L"\n\n"},
        {"U and REDO", L"U\nREDO\n"},
        {"U", L"U\n"},
        {"a new position", newPosition},
        {"UNDO", L"UNDO\n5\n"},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(run(change)) << session->error() << text();
        const std::wstring whole = made(L"TESTBENDINGLIST\n-40000,0\n", L"Schedule");
        EXPECT_EQ(digest(kept), digest(whole));
        ASSERT_TRUE(run(L"U\n")) << session->error();
    }
}

} // namespace
