// Markers with their labels as a user meets them: the line marker on a free raster and the single
// spider on a single section drawn from what they mark and kept through saving; spiders, line
// markers and free markers moved, rotated and mirrored together with their labels; comb and line
// labels moved without their distributions or pulled away from their lines.
#include "ObjectsSessionTest.h"

#include "ge/AcGeLine3d.h"
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePoint3d.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

namespace {

class LabelledMarkersEndToEndTest : public ObjectsSessionTest {
protected:
    std::wstring place(const std::wstring& command, const std::wstring& what)
    {
        EXPECT_TRUE(run(command)) << session->error();
        return madeHandle(what);
    }

    std::wstring look(const std::wstring& command, const std::wstring& handle, const std::wstring& marker)
    {
        EXPECT_TRUE(run(command + L"\nhandle " + handle + L"\n")) << session->error();
        return after(marker);
    }

    std::wstring drawn(const std::wstring& handle) { return look(L"TESTDRAWN", handle, L"drawn"); }
    std::wstring base(const std::wstring& mark) { return look(L"TESTMARK", mark, L"marker base "); }
    std::wstring labelPlace(const std::wstring& label) { return look(L"TESTLABELPLACE", label, L"label at "); }
    std::wstring texts(const std::wstring& label) { return look(L"TESTTEXTS", label, L"texts "); }

    // The last line the entity draws: the line marker's own line after its marks.
    std::wstring lastLine(const std::wstring& handle)
    {
        const std::wstring lines = drawn(handle);
        return lines.substr(lines.rfind(L" L"));
    }

    // The points "x,y" of a shown text in order, transformed.
    static std::vector<AcGePoint3d> points(const std::wstring& shown, const AcGeMatrix3d& by = {})
    {
        static const std::wregex pair(L"(-?[0-9]+(?:\\.[0-9]+)?),(-?[0-9]+(?:\\.[0-9]+)?)");
        std::vector<AcGePoint3d> found;
        for (auto it = std::wsregex_iterator(shown.begin(), shown.end(), pair); it != std::wsregex_iterator(); ++it)
            found.push_back(AcGePoint3d(std::stod((*it)[1].str()), std::stod((*it)[2].str()), 0.0).transformBy(by));
        return found;
    }

    struct CombAndLine {
        std::wstring section, comb, combLabel, grid, line, lineLabel;
    };
    // A section of five bars from 0,0 to 1000,0 with a comb 400 below, a free raster from 0,2000 to
    // 1000,2000 with its line marker; each label put down on the bars' side and laid against its line.
    CombAndLine combAndLineLabels()
    {
        CombAndLine made;
        made.section = place(L"TESTSECTION\n5\n250\n0,0\n", L"Section");
        made.comb = place(L"TESTCOMB\nhandle " + made.section + L"\n0\n0\n500,-400\n", L"Comb");
        made.combLabel = place(L"TESTMARKERLABEL\nhandle " + made.comb + L"\n2\n500,-300\n", L"Marker label");
        made.grid = place(L"TESTDISTRIBUTION\nGrid\n0,2000\n", L"Distribution");
        made.line = place(L"TESTLINEMARK\nhandle " + made.grid + L"\n500,2000\n", L"Line marker");
        made.lineLabel = place(L"TESTMARKERLABEL\nhandle " + made.line + L"\n3\n500,2400\n", L"Marker label");
        return made;
    }

    static void expectTransformed(const std::wstring& before, const std::wstring& now, const AcGeMatrix3d& by)
    {
        const std::vector<AcGePoint3d> expected = points(before, by);
        const std::vector<AcGePoint3d> shown = points(now);
        ASSERT_EQ(shown.size(), expected.size()) << now << "\nwas " << before;
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_NEAR(shown[i].x, expected[i].x, 0.02) << now << "\nwas " << before;
            EXPECT_NEAR(shown[i].y, expected[i].y, 0.02) << now << "\nwas " << before;
        }
    }

    struct Transformation {
        const wchar_t* command; // '%' stands for the handles
        AcGeMatrix3d matrix;
    };

    // Runs the transformation on the handles and expects every view to show what it showed before,
    // transformed; gives the views as they are now.
    std::vector<std::wstring> expectFollowing(const Transformation& transformation, const std::wstring& handles,
                                              const std::vector<std::wstring>& before,
                                              const std::function<std::vector<std::wstring>()>& views)
    {
        std::wstring command = transformation.command;
        command.replace(command.find(L'%'), 1, handles);
        EXPECT_TRUE(run(command)) << session->error();
        const std::vector<std::wstring> now = views();
        for (size_t i = 0; i < now.size(); ++i)
            expectTransformed(before[i], now[i], transformation.matrix);
        return now;
    }
};

TEST_F(LabelledMarkersEndToEndTest, LineMarkerAndSingleSpiderDrawFromWhatTheyMarkAndComeBackFromTheFile)
{
    startWithAllModules();
    // A free raster of eight bars from 0,0 to 1000,0; its line marker's label is put down above it.
    const std::wstring grid = place(L"TESTDISTRIBUTION\nGrid\n0,0\n", L"Distribution");
    const std::wstring line = place(L"TESTLINEMARK\nhandle " + grid + L"\n500,0\n", L"Line marker");
    const std::wstring lineLabel = place(L"TESTMARKLABEL\nhandle " + line + L"\n500,400\n", L"Label");
    const std::wstring single = place(L"TESTDISTRIBUTION\nSingle\n3000,0\n", L"Distribution");
    const std::wstring spider = place(L"TESTSINGLESPIDER\nhandle " + single + L"\n3300,400\n", L"Single spider");
    const std::wstring singleLabel = place(L"TESTMARKLABEL\nhandle " + spider + L"\n3300,400\n", L"Label");
    ASSERT_FALSE(lineLabel.empty() || singleLabel.empty()) << text();

    // A diagonal on each of the eight bars and the line from the first to the last.
    const std::wstring lineDrawn = drawn(line);
    EXPECT_EQ(points(lineDrawn).size(), 18u) << lineDrawn;
    EXPECT_EQ(lastLine(line), L" L0,0/1000,0");
    // The label touches the line from above; its pieces are the raster's.
    EXPECT_EQ(labelPlace(lineLabel), L"500.00,3.50 radius 3.50 on line");
    EXPECT_EQ(texts(lineLabel), L"1|8\u00d810/14.5|N0");
    // The single spider's ray runs from the label circle to the single bar.
    EXPECT_EQ(drawn(spider), L" L3297.9,397.2/3000,0");
    EXPECT_EQ(texts(singleLabel), L"1|1\u00d810|N0");

    ASSERT_TRUE(run(L".save " + drawingFile("markers.kdw") + L"\n.close\n.open " + drawingFile("markers.kdw") + L"\n"))
        << session->error();
    EXPECT_EQ(drawn(line), lineDrawn);
    EXPECT_EQ(labelPlace(lineLabel), L"500.00,3.50 radius 3.50 on line");
    EXPECT_EQ(drawn(spider), L" L3297.9,397.2/3000,0");
    EXPECT_EQ(base(spider), L"3300,400 object " + single + L" label " + singleLabel);
    ASSERT_TRUE(run(L"TESTREBUILD\n")) << session->error();
    EXPECT_EQ(after(L"Corrected links: "), L"0");
}

// Each marker is selected with its label and what it marks: all of them follow the transformation,
// the rays still start on the label circles and the labels keep touching their lines.
TEST_F(LabelledMarkersEndToEndTest, MarkersMoveRotateAndMirrorWithTheirLabels)
{
    startWithAllModules();
    const std::wstring grid = place(L"TESTDISTRIBUTION\nGrid\n0,0\n", L"Distribution");
    const std::wstring line = place(L"TESTLINEMARK\nhandle " + grid + L"\n500,0\n", L"Line marker");
    const std::wstring lineLabel = place(L"TESTMARKLABEL\nhandle " + line + L"\n500,400\n", L"Label");
    const std::wstring section = place(L"TESTSECTION\n3\n200\n0,-3000\n", L"Section");
    const std::wstring spider = place(L"TESTSPIDER\nhandle " + section + L"\n0\n200,-2600\n", L"Spider");
    const std::wstring spiderLabel = place(L"TESTMARKLABEL\nhandle " + spider + L"\n200,-2600\n", L"Label");
    const std::wstring single = place(L"TESTDISTRIBUTION\nSingle\n3000,0\n", L"Distribution");
    const std::wstring singleSpider = place(L"TESTSINGLESPIDER\nhandle " + single + L"\n3300,400\n", L"Single spider");
    const std::wstring singleLabel = place(L"TESTMARKLABEL\nhandle " + singleSpider + L"\n3300,400\n", L"Label");
    const std::wstring free = place(L"TESTFREEMARK\n2\n100,100\n", L"Free mark");
    const std::wstring all = grid + L" " + line + L" " + lineLabel + L" " + section + L" " + spider + L" " +
                             spiderLabel + L" " + single + L" " + singleSpider + L" " + singleLabel + L" " + free;

    const Transformation transformations[] = {
        {L"MOVE\nhandles %\n\n0,0\n1000,0\n", AcGeMatrix3d::translation(AcGeVector3d(1000.0, 0.0, 0.0))},
        {L"ROTATE\nhandles %\n\n1000,0\n90\n",
         AcGeMatrix3d::rotation(std::numbers::pi / 2.0, AcGeVector3d::kZAxis, AcGePoint3d(1000.0, 0.0, 0.0))},
        {L"MIRROR\nhandles %\n\n0,0\n0,1000\nY\n",
         AcGeMatrix3d::mirroring(AcGeLine3d(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis))},
    };
    const std::wstring countTexts = texts(lineLabel) + texts(spiderLabel) + texts(singleLabel);
    // The places and rays that follow; of the line marker its line, whose marks a mirror turns.
    const auto views = [&] {
        return std::vector<std::wstring>{
            lastLine(line),      labelPlace(lineLabel),   drawn(spider), labelPlace(spiderLabel),
            drawn(singleSpider), labelPlace(singleLabel), base(spider),  base(singleSpider),
            drawn(free)};
    };
    for (const auto& transformation : transformations) {
        SCOPED_TRACE(transformation.command);
        expectFollowing(transformation, all, views(), views);
        EXPECT_NE(labelPlace(lineLabel).find(L" on line"), std::wstring::npos);
    }
    EXPECT_EQ(texts(lineLabel) + texts(spiderLabel) + texts(singleLabel), countTexts);
}

// A spider's label moved alone, or with its spider but without the section, takes the spider along:
// the rays start on the label's circle at its new place and still end on the bars.
TEST_F(LabelledMarkersEndToEndTest, ASpidersLabelMovedWithoutTheSectionTakesTheSpiderAlong)
{
    startWithAllModules();
    const std::wstring section = place(L"TESTSECTION\n3\n200\n0,0\n", L"Section");
    const std::wstring spider = place(L"TESTSPIDER\nhandle " + section + L"\n0\n200,400\n", L"Spider");
    const std::wstring label = place(L"TESTMARKLABEL\nhandle " + spider + L"\n200,400\n", L"Label");
    ASSERT_FALSE(label.empty()) << text();
    const std::wstring selections[] = {label, label + L" " + spider};
    double x = 200.0;
    for (const std::wstring& selected : selections) {
        SCOPED_TRACE(selected);
        ASSERT_TRUE(run(L"MOVE\nhandles " + selected + L"\n\n0,0\n300,0\n")) << session->error();
        x += 300.0;
        const std::vector<AcGePoint3d> at = points(labelPlace(label));
        ASSERT_EQ(at.size(), 1u);
        EXPECT_NEAR(at[0].x, x, 0.01);
        EXPECT_NEAR(at[0].y, 400.0, 0.01);
        EXPECT_EQ(points(base(spider)).at(0), at[0]);
        const std::vector<AcGePoint3d> rays = points(drawn(spider));
        ASSERT_EQ(rays.size(), 6u) << drawn(spider);
        for (size_t i = 0; i < rays.size(); i += 2) {
            EXPECT_NEAR(rays[i].distanceTo(at[0]), 3.5, 0.02) << drawn(spider);
            EXPECT_NEAR(rays[i + 1].x, 200.0 * static_cast<double>(i / 2), 0.01) << drawn(spider);
        }
    }
}

// Every marker copied with its label and its distribution: each copy is linked as its original, so
// the repair pass finds nothing to set right; the copied labels state what the originals state.
TEST_F(LabelledMarkersEndToEndTest, MarkersCopiedWithTheirLabelsAndDistributionsAreLinkedAsTheOriginals)
{
    startWithAllModules();
    const std::wstring grid = place(L"TESTDISTRIBUTION\nGrid\n0,0\n", L"Distribution");
    const std::wstring line = place(L"TESTLINEMARK\nhandle " + grid + L"\n500,0\n", L"Line marker");
    const std::wstring lineLabel = place(L"TESTMARKLABEL\nhandle " + line + L"\n500,400\n", L"Label");
    const std::wstring section = place(L"TESTSECTION\n3\n200\n0,-3000\n", L"Section");
    const std::wstring spider = place(L"TESTSPIDER\nhandle " + section + L"\n0\n200,-2600\n", L"Spider");
    const std::wstring spiderLabel = place(L"TESTMARKLABEL\nhandle " + spider + L"\n200,-2600\n", L"Label");
    const std::wstring single = place(L"TESTDISTRIBUTION\nSingle\n3000,0\n", L"Distribution");
    const std::wstring singleSpider = place(L"TESTSINGLESPIDER\nhandle " + single + L"\n3300,400\n", L"Single spider");
    const std::wstring singleLabel = place(L"TESTMARKLABEL\nhandle " + singleSpider + L"\n3300,400\n", L"Label");
    ASSERT_TRUE(run(L"COPY\nhandles " + grid + L" " + line + L" " + lineLabel + L" " + section + L" " + spider + L" " +
                    spiderLabel + L" " + single + L" " + singleSpider + L" " + singleLabel + L"\n\n0,0\n0,10000\n\n"))
        << session->error();
    ASSERT_TRUE(run(L"TESTCOUNT\nQZTRBezVerlegt\nTESTCOUNT\nQZTRMark*\nTESTREBUILD\n")) << session->error();
    EXPECT_TRUE(shows(L"6 of QZTRBezVerlegt")) << text();
    EXPECT_TRUE(shows(L"6 of QZTRMark*")) << text();
    EXPECT_EQ(after(L"Corrected links: "), L"0");
    for (const auto& [label, at] : {std::pair{lineLabel, L"500,10003.5"}, std::pair{spiderLabel, L"200,7400"},
                                    std::pair{singleLabel, L"3300,10400"}}) {
        const std::wstring original = texts(label);
        EXPECT_FALSE(original.empty());
        ASSERT_TRUE(run(L"TESTTEXTS\npick " + std::wstring(at) + L"\n")) << session->error();
        EXPECT_EQ(after(L"texts "), original) << at;
    }
}

// A comb label and a line label moved alone stay where they are put unless that is closer to their
// line than a circle radius; moved with its comb but not its section, the comb label is laid
// against the comb's new line; a line marker moves only with its raster, so with its label alone
// neither moves. All of it comes back from the file as it was; a circle dragged by its grip is laid
// against its line again.
TEST_F(LabelledMarkersEndToEndTest, CombAndLineLabelsMovedWithoutTheirDistributionsKeepToTheirLines)
{
    startWithAllModules();
    const auto [section, comb, combLabel, grid, line, lineLabel] = combAndLineLabels();
    ASSERT_FALSE(combLabel.empty() || lineLabel.empty()) << text();
    EXPECT_EQ(labelPlace(combLabel), L"500.00,-403.50 radius 3.50 on line");
    const struct {
        bool withMarker;
        const wchar_t* offset;
        const wchar_t* comb;
        const wchar_t* line;
    } moves[] = {
        // Pulled away from the lines.
        {false, L"300,-100", L"800.00,-503.50 radius 3.50", L"800.00,1903.50 radius 3.50"},
        // Put closer than a radius: pushed back to touch the line; the line label is not that close.
        {false, L"0,105", L"800.00,-403.50 radius 3.50 on line", L"800.00,2008.50 radius 3.50"},
        // With its marker: the comb moves across only, the line marker not without its raster.
        {true, L"300,-100", L"800.00,-503.50 radius 3.50 on line", L"800.00,2008.50 radius 3.50"},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(std::wstring(move.offset) + (move.withMarker ? L" with marker" : L""));
        for (const auto& [label, marker] : {std::pair{combLabel, comb}, std::pair{lineLabel, line}})
            ASSERT_TRUE(run(L"MOVE\nhandles " + label + (move.withMarker ? L" " + marker : L"") + L"\n\n0,0\n" +
                            move.offset + L"\n"))
                << session->error();
        EXPECT_EQ(labelPlace(combLabel), move.comb);
        EXPECT_EQ(labelPlace(lineLabel), move.line);
    }
    EXPECT_EQ(base(comb), L"500,-500 object " + section + L" label " + combLabel);
    EXPECT_EQ(base(line), L"500,2000 object " + grid + L" label " + lineLabel);
    EXPECT_EQ(drawn(lineLabel), L" C800,2008.5r3.5 P P P L800,2000/800,2005");

    ASSERT_TRUE(run(L".save " + drawingFile("moved.kdw") + L"\n.close\n.open " + drawingFile("moved.kdw") + L"\n"))
        << session->error();
    EXPECT_EQ(labelPlace(combLabel), L"800.00,-503.50 radius 3.50 on line");
    EXPECT_EQ(drawn(lineLabel), L" C800,2008.5r3.5 P P P L800,2000/800,2005");

    // Their circles dragged by the grip are laid against their lines again, the line label on the
    // side it is dragged to.
    ASSERT_TRUE(run(L"GRIP_STRETCH\npick 800,-503.5\ngrip 0\n300,-700\n")) << session->error();
    ASSERT_TRUE(run(L"GRIP_STRETCH\npick 800,2008.5\ngrip 0\n300,1800\n")) << session->error();
    EXPECT_EQ(labelPlace(combLabel), L"300.00,-503.50 radius 3.50 on line");
    EXPECT_EQ(labelPlace(lineLabel), L"300.00,1996.50 radius 3.50 on line");
}

// Labels pulled away from their comb and line keep their distance when everything is moved or
// rotated: circle and leader follow the transformation, before saving and after opening again.
TEST_F(LabelledMarkersEndToEndTest, LeadersOfPulledAwayLabelsFollowTheWholeThroughTheFile)
{
    startWithAllModules();
    const auto [section, comb, combLabel, grid, line, lineLabel] = combAndLineLabels();
    ASSERT_TRUE(run(L"MOVE\nhandles " + combLabel + L" " + lineLabel + L"\n\n0,0\n300,-100\n")) << session->error();
    const std::wstring all = section + L" " + comb + L" " + combLabel + L" " + grid + L" " + line + L" " + lineLabel;

    const Transformation transformations[] = {
        {L"MOVE\nhandles %\n\n0,0\n100,100\n", AcGeMatrix3d::translation(AcGeVector3d(100.0, 100.0, 0.0))},
        {L"ROTATE\nhandles %\n\n0,0\n90\n", AcGeMatrix3d::rotation(std::numbers::pi / 2.0, AcGeVector3d::kZAxis)},
    };
    // After opening, the first command runs before anything has looked at the labels.
    const auto views = [&] { return std::vector<std::wstring>{drawn(combLabel), drawn(lineLabel)}; };
    std::vector<std::wstring> before = views();
    for (const bool reopened : {false, true}) {
        if (reopened) {
            ASSERT_TRUE(
                run(L".save " + drawingFile("pulled.kdw") + L"\n.close\n.open " + drawingFile("pulled.kdw") + L"\n"))
                << session->error();
        }
        for (const auto& transformation : transformations) {
            SCOPED_TRACE(std::wstring(transformation.command) + (reopened ? L" reopened" : L""));
            before = expectFollowing(transformation, all, before, views);
        }
    }
}

} // namespace
