// The example script as a user runs it from the project folder: it draws the frame, turns its bars
// into positions, lays them out and labels them, lists them, and the drawing and picture it writes
// show the labels with the counts the engineer stated; the BVBS file beside the drawing holds a
// record of every position, and its PDF bending schedule a row; the slab's meshes and corner points
// come back from the drawing with their lists; the sheet of the whole drawing is plotted to PDF.
#include "BvbsChecker.h"
#include "HostFixture.h"
#include "PdfReaders.h"

#include <filesystem>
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

TEST_F(HostFixture, TheDemoLabelsItsReinforcementWithTheStatedCounts)
{
    std::string output;
    ASSERT_TRUE(runDemo(output)) << output;

    const std::string svg = contentOf(path("out/demo.svg"));
    // The dashes on position 1's placed bar and line distribution, the comb on its section, the
    // free label of position 2, and position 1's label adding up its labelled bars.
    for (const char* label :
         {">2&#xD8;12<", ">8&#xD8;12<", ">14&#xD8;12/15.5<", ">4&#xD8;12<", ">24&#xD8;12 lg.=180cm<", ">2+8+14=24<"})
        EXPECT_EQ(occurrences(svg, label), 1) << label;
    const std::string dump = contentOf(path("out/demo.dump"));
    EXPECT_EQ(occurrences(dump, " QZTRMarkStrich owner"), 2) << dump;
    EXPECT_EQ(occurrences(dump, " QZTRMarkKamm owner"), 1);
    EXPECT_EQ(occurrences(dump, " QZTRBezVerlegt owner"), 4);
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
                            "|Gesamtgewicht [kg]|140.21|", "|K01|-2,600|-7,300|0,000|", "|K02|10,100|-7,300|0,000|",
                            "|K03|10,100|-4,800|0,000|", "|K04|-2,600|-4,800|0,000|"})
        EXPECT_EQ(occurrences(rows, row), 1) << row << "\n" << rows;

    const BvbsFile bvbs = readBvbsFile(path("out/demo_Biegeliste.abs").string());
    EXPECT_TRUE(bvbs.faults.empty()) << bvbs.faults.front();
    ASSERT_EQ(bvbs.records.size(), 4u);
    for (size_t i = 0; i < bvbs.records.size(); ++i) {
        EXPECT_EQ(bvbs.records[i].value('p'), std::to_string(i + 1));
        EXPECT_EQ(bvbs.records[i].value('j'), "Kobar demo");
    }
    EXPECT_EQ(bvbs.records[0].value('n'), "24");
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

    // The sheet of the whole drawing, plotted into the drawing's plot folder: the landscape sheet
    // on the A3 medium, which a reader turns upright, with the drawing's texts as texts.
    const fs::path sheet = path("out/demo_Plotdateien/demo_Plan.pdf");
    EXPECT_TRUE(pdf_readers::passesQpdfCheck(sheet, &report)) << report;
    const pdf_readers::Info plotted = pdf_readers::info(sheet);
    EXPECT_EQ(plotted.pages, 1);
    EXPECT_NE(plotted.pageSize.find("(A3)"), std::string::npos) << plotted.pageSize;
    EXPECT_EQ(plotted.pageRotation, 270);
    const std::string plan = pdf_readers::text(sheet, 1);
    for (const char* text : {"Kobar demo", "24Ø12 lg.=180cm", "Wendel", "Q188A", "Gesamtgewicht [kg] 52.14"})
        EXPECT_NE(plan.find(text), std::string::npos) << text << "\n" << plan;
}

} // namespace
