/*
 * Takes drawings through their files: saved, dumped, rendered, reopened, and refused when the file
 * holds no drawing. Sessions run through start(), run() and stop(), while cadhost() takes
 * command-line arguments and gives back an exit code and the output. The tests expect 0 for
 * success, 1 for a script or file that fails and 2 for an unknown option.
 */
#include "HostFixture.h"

#include "win/Utf8.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Every kind of entity the host's drawing commands make, on two layers.
std::wstring drawingScript()
{
    // The golden dump and picture depend on this text, so a changed coordinate or order changes
    // both. The lines and the polyline go on Contour, the rest on Details; empty lines end -LAYER
    // and TEXT, and the text holds a letter beyond ASCII.
    return L"-LAYER\nMake\nContour\nColor\n1\n\nMake\nDetails\nSet\nContour\n\n"
           L"LINE\n0,0\n200,0\n200,120\n0,120\nClose\n"
           L"PLINE\n20,20\n80,20\nArc\n80,60\nSecond\n60,70\n40,60\nLine\n20,60\nClose\n"
           L"-LAYER\nSet\nDetails\n\n"
           L"ARC\n120,40\n140,60\n160,40\n"
           L"CIRCLE\n140,90\nDiameter\n30\n"
           L"TEXT\n10,130\n5\n15\nKobar Übung\n\n";
}

} // namespace

class DrawingFilesEndToEndTest : public HostFixture {};

TEST_F(DrawingFilesEndToEndTest, SaveOpenDumpAndRenderMatchTheGoldenFiles)
{
    const fs::path drawing = path("drawing.kdw");
    start();
    ASSERT_TRUE(run(drawingScript() + L"SAVEAS\n" + wide(drawing) + L"\n")) << toUtf8(error());
    // With the session ended, the dump and the picture can only show what SAVEAS wrote to disk.
    stop();

    std::string dump;
    ASSERT_EQ(cadhost({"dump", drawing.string()}, dump), 0) << dump;
    expectMatchesGolden("drawing.dump", dump);
    std::string output;
    ASSERT_EQ(cadhost({"render", drawing.string(), "--svg", path("drawing.svg").string()}, output), 0) << output;
    expectMatchesGolden("drawing.svg", contentOf(path("drawing.svg")));
    // A picture that cannot be drawn leaves the file that was there.
    EXPECT_EQ(cadhost({"render", drawing.string(), "--svg", path("drawing.svg").string(), "--layout", "Nope"}, output),
              1);
    EXPECT_NE(output.find("the drawing has no layout Nope"), std::string::npos) << output;
    expectMatchesGolden("drawing.svg", contentOf(path("drawing.svg")));

    // Opened and saved again without a change, the drawing keeps its bytes.
    start({}, drawing);
    ASSERT_TRUE(run(L".save " + wide(path("again.kdw")) + L"\n.svg " + wide(path("again.svg")) + L"\n"))
        << toUtf8(error());
    EXPECT_EQ(contentOf(path("again.kdw")), contentOf(drawing));
    // Also ties the two ways of drawing together: again.svg comes from the .svg line, drawing.svg
    // from cadhost's render.
    EXPECT_EQ(contentOf(path("again.svg")), contentOf(path("drawing.svg")));
}

TEST_F(DrawingFilesEndToEndTest, CadhostRunsAScriptAndStopsAtAScriptError)
{
    const fs::path good = path("good.scr");
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before cadhost reads it.
    std::ofstream(good) << "CIRCLE\n0,0\n5\n.save " << path("circle.kdw").string() << "\n";
    std::string output;
    EXPECT_EQ(cadhost({"--app", testAppFolder().string(), "--profile", profile().string(), "--script", good.string()},
                      output),
              0)
        << output;
    EXPECT_NE(output.find("Specify radius of circle or [Diameter]: 5"), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(path("circle.kdw")));

    const fs::path bad = path("bad.scr");
    std::ofstream(bad) << "CIRCLE\n0,0\n5\nLINE\n0,0\n";
    EXPECT_EQ(cadhost({"--app", testAppFolder().string(), "--script", bad.string()}, output), 1);
    EXPECT_NE(output.find("bad.scr:4: the input ended while LINE waited for an answer to \"Specify next point or "
                          "[Undo]:\""),
              std::string::npos)
        << output;

    EXPECT_EQ(cadhost({"dump", path("missing.kdw").string()}, output), 1);
    EXPECT_NE(output.find("cannot read"), std::string::npos) << output;
    EXPECT_EQ(cadhost({"--no-such-option"}, output), 2);
}

TEST_F(DrawingFilesEndToEndTest, ADamagedDrawingIsReportedAndNothingIsLost)
{
    const fs::path drawing = path("damaged.kdw");
    std::ofstream(drawing, std::ios::binary) << "not a drawing at all";
    // The damaged file is opened by start() itself, so the error is there without a run().
    start({}, drawing);
    EXPECT_NE(error().find(L"damaged.kdw"), std::wstring::npos) << toUtf8(error());
    EXPECT_EQ(contentOf(drawing), "not a drawing at all");
}

// A large file that is no drawing is refused from its first bytes: the host takes no more memory
// for it than for a small one, nor spends the time of its reading.
TEST_F(DrawingFilesEndToEndTest, ALargeFileThatIsNoDrawingIsRefusedWithoutBeingRead)
{
    constexpr std::uintmax_t kGibibyte = std::uintmax_t{1} << 30;
    const fs::path small = path("small.kdw");
    const fs::path large = path("large.kdw");
    for (const fs::path& zeros : {small, large})
        std::ofstream(zeros, std::ios::binary).close();
    // Sets the length without writing the data, so the gibibyte of zeros costs no time to make.
    // The files must exist first, which the loop above sees to.
    fs::resize_file(small, 4096);
    fs::resize_file(large, kGibibyte);

    std::string output;
    EXPECT_EQ(cadhost({"dump", small.string()}, output), 1);
    // Has to be read before the large file's run, as it is the baseline for the comparison.
    const long smallPeak = peakKilobytesOfHosts();
    EXPECT_EQ(cadhost({"dump", large.string()}, output), 1);
    EXPECT_NE(output.find("not a drawing"), std::string::npos) << output;
    // 102400 kilobytes, about a tenth of the large file's 1048576, so holding the whole file in
    // memory would break the limit while ordinary variation between runs does not.
    constexpr long kMostMoreKilobytes = 100 * 1024;
    EXPECT_LT(peakKilobytesOfHosts(), smallPeak + kMostMoreKilobytes);
}
