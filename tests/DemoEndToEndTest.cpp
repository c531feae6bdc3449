// The example script as a user runs it from the project folder: it draws the frame, turns its bars
// into positions, lays them out and labels them, lists them, and the drawing and picture it writes
// show the labels with the counts the engineer stated; the BVBS file beside the drawing holds a
// record of every position, and its PDF bending schedule a row.
#include "BvbsChecker.h"
#include "HostFixture.h"
#include "PdfReaders.h"

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

int occurrences(const std::string& text, const std::string& what)
{
    int found = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++found;
    return found;
}

TEST_F(HostFixture, TheDemoLabelsItsReinforcementWithTheStatedCounts)
{
    // The script writes its settings into the application's databases: a folder of its own, with
    // the built modules.
    const fs::path app = path("app");
    fs::create_directories(app);
    fs::copy(buildDir() / "app" / "databases", app / "databases", fs::copy_options::recursive);
    fs::copy(buildDir() / "app" / "support", app / "support", fs::copy_options::recursive);
    fs::create_directory_symlink(buildDir() / "app" / "system", app / "system");
    fs::create_directories(path("out"));
    const fs::path previous = fs::current_path();
    fs::current_path(path(""));
    std::string output;
    const int status = cadhost({"--app", app.string(), "--profile", profile().string(), "--script",
                                (sourceDir() / "examples" / "demo.scr").string()},
                               output);
    fs::current_path(previous);
    ASSERT_EQ(status, 0) << output;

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
}

} // namespace
