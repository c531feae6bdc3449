// The example script as a user runs it from the project folder: it draws the frame, turns its bars
// into positions, lays them out and labels them, lists them, and the drawing and picture it writes
// show the labels with the counts the engineer stated; the BVBS file beside the drawing holds a
// record of every position with its pieces, and its PDF bending schedule a row; the slab's meshes
// and corner points come back from the drawing with their lists, the corners also as a workbook;
// the check finds nothing; the sheet of the whole drawing is plotted to PDF as the engineer hands
// it out: every circle drawn, every text on the sheet, legible and clear of every line and other
// text, and PLOT gives the same file.
#include "BvbsChecker.h"
#include "HostFixture.h"
#include "PdfReaders.h"
#include "XlsxReader.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace fs = std::filesystem;

namespace {

// The texts of the picture in drawing order, each closed by "|".
std::string svgTexts(const std::string& svg)
{
    std::string texts = "|";
    for (size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1)) {
        const size_t start = svg.find('>', at) + 1;
        texts += svg.substr(start, svg.find('<', start) - start) + "|";
    }
    return texts;
}

// The circles and arcs of a picture.
int curves(const std::string& svg)
{
    const std::regex curve("<circle|<path d=\"M[^\"]* A");
    return static_cast<int>(std::distance(std::sregex_iterator(svg.begin(), svg.end(), curve), std::sregex_iterator()));
}

// The viewport of the sheet at 1:50 (a scale of 0.2 in centimetres) as the dump files it: its
// box on the sheet in millimetres, left, bottom, right, top.
std::array<double, 4> viewportOnSheet(const std::string& dump)
{
    const std::regex viewport(
        "OBJECT [0-9A-F]+ AcDbViewport owner [0-9A-F]+\\n(?:  [^\\n]*\\n)*?"
        "  Point3d ([-0-9.e]+) ([-0-9.e]+) [-0-9.e]+\\n  Double ([0-9.e]+)\\n  Double ([0-9.e]+)\\n"
        "  Double 0\\.2\\n");
    std::smatch found;
    if (!std::regex_search(dump, found, viewport))
        return {};
    const double x = std::stod(found[1]);
    const double y = std::stod(found[2]);
    const double width = std::stod(found[3]);
    const double height = std::stod(found[4]);
    return {x - width / 2.0, y - height / 2.0, x + width / 2.0, y + height / 2.0};
}

TEST_F(HostFixture, TheDemoLabelsItsReinforcementWithTheStatedCounts)
{
    std::string output;
    ASSERT_TRUE(runDemo(output)) << output;

    const std::string svg = contentOf(path("out/demo.svg"));
    // The dashes on position 1's placed bar and line distribution and the comb on its section, the
    // dashes on position 2's stirrup, on position 3's bar along three edges (at both faces) and on
    // the helix placed in front of the frame, each with its count; every shape's label with its
    // pieces, position 1's adding up its labelled bars.
    for (const auto& [label, count] : {std::pair{">2&#xD8;12<", 2},
                                       {">8&#xD8;12<", 1},
                                       {">14&#xD8;12/14.5<", 1},
                                       {">4&#xD8;12<", 1},
                                       {">1&#xD8;12<", 1},
                                       {">24&#xD8;12 lg.=180cm<", 1},
                                       {">2+8+14=24<", 1},
                                       {">4&#xD8;12 lg.=388cm<", 1},
                                       {">2&#xD8;12 lg.=417cm<", 1},
                                       {">1&#xD8;12 lg.=504cm<", 1}})
        EXPECT_EQ(occurrences(svg, label), count) << label;
    const std::string dump = contentOf(path("out/demo.dump"));
    EXPECT_EQ(occurrences(dump, " QZTRMarkStrich owner"), 5) << dump;
    EXPECT_EQ(occurrences(dump, " QZTRMarkKamm owner"), 1);
    EXPECT_EQ(occurrences(dump, " QZTRBezVerlegt owner"), 6);
    EXPECT_EQ(occurrences(dump, " QZTRDivVerlegt owner"), 1);
    EXPECT_EQ(occurrences(dump, " QZTRStabListe owner"), 1);
    EXPECT_EQ(occurrences(dump, " QZTRBiegeListe owner"), 1);
    EXPECT_EQ(occurrences(dump, " QZTRMatte owner"), 2);
    EXPECT_EQ(occurrences(dump, " QZTRMatteMark owner"), 2);
    EXPECT_EQ(occurrences(dump, " QZTRMatteListe owner"), 1);
    EXPECT_EQ(occurrences(dump, " QZTRCoordPoint owner"), 4);
    EXPECT_EQ(occurrences(dump, " QZTRCoordPointList owner"), 1);

    // The mesh list's rows: number, sheets, type, size, area and weight of each, and the total; the
    // coordinate list's rows: each corner in metres.
    const std::string rows = svgTexts(svg);
    for (const char* row : {"|1|2|Q188A|600|230|27.60|83.35|", "|2|1|Q257A|600|230|13.80|56.86|",
                            "|Gesamtgewicht [kg]|140.21|", "|K01|-2,600|-7,300|0,000|", "|K02|9,100|-7,300|0,000|",
                            "|K03|9,100|-4,800|0,000|", "|K04|-2,600|-4,800|0,000|"})
        EXPECT_EQ(occurrences(rows, row), 1) << row << "\n" << rows;

    const BvbsFile bvbs = readBvbsFile(path("out/demo_Biegeliste.abs").string());
    EXPECT_TRUE(bvbs.faults.empty()) << bvbs.faults.front();
    ASSERT_EQ(bvbs.records.size(), 4u);
    for (size_t i = 0; i < bvbs.records.size(); ++i) {
        EXPECT_EQ(bvbs.records[i].value('p'), std::to_string(i + 1));
        EXPECT_EQ(bvbs.records[i].value('j'), "Kobar demo");
    }
    const char* pieces[] = {"24", "4", "2", "1"};
    for (size_t i = 0; i < bvbs.records.size(); ++i)
        EXPECT_EQ(bvbs.records[i].value('n'), pieces[i]) << "position " << i + 1;
    EXPECT_EQ(bvbs.records[3].type, "BFWE");

    const fs::path pdf = path("out/demo_Biegeliste.pdf");
    std::string report;
    EXPECT_TRUE(pdf_readers::passesQpdfCheck(pdf, &report)) << report;
    const std::string schedule = pdf_readers::text(pdf, 1);
    for (const char* text : {"Kobar demo", "Bewehrung Rahmen", "Kobar Ingenieure", "Musterstraße 1", "Wendel"})
        EXPECT_NE(schedule.find(text), std::string::npos) << text << "\n" << schedule;

    const fs::path meshes = path("out/demo_Mattenliste.pdf");
    EXPECT_TRUE(pdf_readers::passesQpdfCheck(meshes, &report)) << report;
    EXPECT_EQ(pdf_readers::info(meshes).pages, 1);
    const std::string quantities = pdf_readers::text(meshes, 1);
    for (const char* text : {"Kobar demo", "Kobar Ingenieure", "Q188A", "Q257A", "Gesamtgewicht"})
        EXPECT_NE(quantities.find(text), std::string::npos) << text << "\n" << quantities;

    // The corner points as a workbook for the setting-out crew, in metres.
    const xlsx_reader::Workbook corners = xlsx_reader::readWorkbook(path("out/demo_Koordliste_1.xlsx"));
    ASSERT_TRUE(corners.read) << corners.error;
    EXPECT_EQ(corners.cells.at("A1").value, "Koordinatenliste");
    EXPECT_EQ(corners.cells.at("A3").value, "K01");
    EXPECT_EQ(std::stod(corners.cells.at("B3").value), -2.6);
    // The check finds every position with pieces and every placed bar labelled.
    for (const char* finding :
         {"Keine Position ohne Stückzahl.", "Alle verlegten Stäbe und Verteilungen sind bezeichnet."})
        EXPECT_NE(output.find(finding), std::string::npos) << finding;

    // The sheet of the whole drawing, plotted into the drawing's plot folder: the landscape sheet
    // on the A3 medium, which a reader turns upright, with the drawing's texts as texts.
    const fs::path sheet = path("out/demo_Plotdateien/demo_Plan.pdf");
    EXPECT_TRUE(pdf_readers::passesQpdfCheck(sheet, &report)) << report;
    const pdf_readers::Info plotted = pdf_readers::info(sheet);
    EXPECT_EQ(plotted.pages, 1);
    EXPECT_NE(plotted.pageSize.find("(A3)"), std::string::npos) << plotted.pageSize;
    EXPECT_EQ(plotted.pageRotation, 270);
    const std::string plan = pdf_readers::text(sheet, 1);
    for (const char* text : {"Kobar demo", "24Ø12 lg.=180cm", "Wendel", "Q188A", "Gesamtgewicht [kg] 64.03", "K04"})
        EXPECT_NE(plan.find(text), std::string::npos) << text << "\n" << plan;
    // Every circle and arc of the drawing is drawn on the sheet.
    EXPECT_EQ(pdf_readers::curvedSubpaths(sheet), curves(svg));
    // Every text of the drawing lies inside the viewport, none cut at its edge (the sheet writes its
    // own note on its margin), and every word stands at least 2 mm high on paper, the lists' as the
    // labels'.
    const std::array<double, 4> shown = viewportOnSheet(dump);
    ASSERT_GT(shown[2], shown[0]) << "no viewport at 1:50";
    const std::vector<pdf_readers::Word> words = pdf_readers::words(sheet, 1);
    ASSERT_GT(words.size(), 200u);
    for (const pdf_readers::Word& word : words) {
        EXPECT_GE(word.top - word.bottom, 2.0) << word.text << " at " << word.left << "," << word.bottom;
        if (rows.find(word.text) == std::string::npos)
            continue;
        EXPECT_TRUE(word.left >= shown[0] && word.bottom >= shown[1] && word.right <= shown[2] && word.top <= shown[3])
            << word.text << " at " << word.left << "," << word.bottom;
    }

    // Nothing on a line: no text of a label, a mark, a level, a shape or a list touches a line or
    // another text. A square as large as the page's longer side takes in the sheet however it is
    // turned.
    const pdf_readers::Page page = pdf_readers::shownPage(sheet, 1);
    const double side = std::max(page.width, page.height);
    const pdf_readers::TextTouches touches = pdf_readers::touchingTexts(sheet, 1, {0.0, 0.0, side, side});
    std::string touching;
    for (const std::string& touch : touches.touches)
        touching += touch + "\n";
    EXPECT_TRUE(touches.touches.empty()) << touching;
    EXPECT_GE(touches.texts, 250);

    // PLOT in the sheet's layout writes what the batch plot wrote, also in a host started from
    // another folder than the one the profile was made in.
    {
        std::ifstream script(sourceDir() / "examples" / "demo.scr");
        std::ofstream plot(path("plot.scr"));
        for (std::string line; std::getline(script, line);)
            if (line.rfind(".load ", 0) == 0)
                plot << line << "\n";
        plot << ".open demo.kdw\nLAYOUT\nSet\nPlan\nPLOT\nplot.pdf\n\n";
    }
    std::string plotOutput;
    const int plotStatus = cadhostInWorkFolder({"--script", path("plot.scr").string()}, plotOutput, "out");
    ASSERT_EQ(plotStatus, 0) << plotOutput;
    EXPECT_EQ(contentOf(path("out/plot.pdf")), contentOf(sheet));
}

// Registered in English as docs/install.md registers Kobar, the example names its lists in English;
// the summary that scripts/run-example.sh ends with names every file it wrote.
TEST_F(HostFixture, TheExamplesSummaryNamesEveryFileItWroteInTheRegisteredLanguage)
{
    constexpr int kEnglish = 1;
    std::string output;
    ASSERT_TRUE(runDemo(output, kEnglish)) << output;
    for (const char* english :
         {"demo_Bendingschedule.pdf", "demo_Bendingschedule.abs", "demo_Meshlist.pdf", "demo_Coordlist_1.xlsx"})
        EXPECT_TRUE(fs::exists(path("out") / english)) << english;

    const pdf_readers::ToolRun summary =
        pdf_readers::run("cd " + pdf_readers::quoted(path("")) + " && " +
                         pdf_readers::quoted(sourceDir() / "examples" / "list-outputs.sh") + " out");
    ASSERT_EQ(summary.status, 0) << summary.output;
    int written = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path("out"))) {
        if (!entry.is_regular_file())
            continue;
        ++written;
        const std::string named = "  " + fs::relative(entry.path(), path("")).string() + " ";
        EXPECT_NE(summary.output.find(named), std::string::npos) << named << "\n" << summary.output;
    }
    // The drawing, its backup, the sheet, the schedule, the bending data, the mesh list, the
    // workbook, the picture and the dump: one line each.
    EXPECT_EQ(written, 9);
    EXPECT_EQ(std::count(summary.output.begin(), summary.output.end(), '\n'), written) << summary.output;
}

// Registered in English, whose header labels are longer than the German ones, the example's PDF
// lists show no word on top of another on any page.
TEST_F(HostFixture, TheEnglishListsShowNoWordOnTopOfAnother)
{
    constexpr int kEnglish = 1;
    std::string output;
    ASSERT_TRUE(runDemo(output, kEnglish)) << output;
    for (const char* list : {"demo_Bendingschedule.pdf", "demo_Meshlist.pdf"}) {
        const fs::path pdf = path("out") / list;
        const int pages = pdf_readers::info(pdf).pages;
        ASSERT_GT(pages, 0) << list;
        for (int page = 1; page <= pages; ++page) {
            const std::vector<pdf_readers::Word> words = pdf_readers::words(pdf, page);
            ASSERT_FALSE(words.empty()) << list << " page " << page;
            for (size_t i = 0; i < words.size(); ++i)
                for (size_t j = i + 1; j < words.size(); ++j) {
                    const pdf_readers::Word& a = words[i];
                    const pdf_readers::Word& b = words[j];
                    const bool apart = a.right <= b.left || b.right <= a.left || a.top <= b.bottom || b.top <= a.bottom;
                    EXPECT_TRUE(apart) << list << " page " << page << ": \"" << a.text << "\" and \"" << b.text << "\"";
                }
        }
    }
}

} // namespace
