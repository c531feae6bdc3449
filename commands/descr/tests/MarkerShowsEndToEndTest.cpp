// The spider, single spider, comb and line markers as the engineer places them, and a new spider joining
// the label of another: marker, label and distribution linked both ways and kept in the drawing
// file; Escape leaving the drawing as it was, the distribution's multiplier included.
#include "DescrSessionTest.h"

#include <algorithm>

namespace {

class MarkerShowsEndToEndTest : public DescrSessionTest {
protected:
    std::wstring distribution(const std::wstring& kind, const std::wstring& at)
    {
        return made(L"TESTDISTRIBUTION\n" + kind + L"\n" + at + L"\n", L"Distribution");
    }
    // The distribution's multiplier as its record holds it.
    std::string multiOf(const std::wstring& distribution) const { return filedValue(distribution, 20); }
    std::wstring markOf(const std::wstring& distribution)
    {
        const std::wstring line = said(L"TESTSHOWDISTRIBUTION\n" + distribution + L"\n", L"QZTRAus");
        const size_t at = line.find(L", mark ");
        return at == std::wstring::npos ? L"" : line.substr(at + 7, line.find(L',', at + 7) - at - 7);
    }
};

std::string handleText(const std::wstring& handle)
{
    return std::string(handle.begin(), handle.end());
}

TEST_F(MarkerShowsEndToEndTest, SpidersAndACombOnAnEdgeASectionAndASingleBar)
{
    startDescr();
    const struct {
        std::wstring command;
        std::wstring distribution;
        std::wstring placedAt;
        // Where the marker stands: a comb keeps to the middle of its bars.
        std::wstring base;
        const char* markerClass;
        int labelKind;
    } cases[] = {
        {L"_MARKSPIDER", distribution(L"Edge", L"0,0"), L"500,-600", L"500,-600", "QZTRMarkSpinne", 1},
        {L"_MARKSPIDER", distribution(L"Section", L"0,5000"), L"400,4300", L"400,4300", "QZTRMarkSpinne", 1},
        {L"_MARKSPIDER", distribution(L"Single", L"0,10000"), L"300,10300", L"300,10300", "QZTRMarkSpinneSingle", 4},
        {L"_MARKCOMB", distribution(L"Edge", L"0,15000"), L"600,14400", L"500,14400", "QZTRMarkKamm", 2},
    };
    for (const auto& marked : cases) {
        ASSERT_FALSE(marked.distribution.empty()) << text();
        const std::string before = dump();
        ASSERT_TRUE(run(marked.command + L"\nhandle " + marked.distribution + L"\n*CANCEL*\n"))
            << session->error() << text();
        EXPECT_EQ(dump(), before) << handleText(marked.distribution);
        ASSERT_TRUE(run(marked.command + L"\nhandle " + marked.distribution + L"\n" + marked.placedAt + L"\n"))
            << session->error() << text();
    }
    const auto check = [&] {
        const std::vector<std::wstring> labels = handles("QZTRBezVerlegt");
        ASSERT_EQ(labels.size(), std::size(cases)) << text();
        for (size_t i = 0; i < std::size(cases); ++i) {
            const auto& marked = cases[i];
            SCOPED_TRACE(handleText(marked.distribution));
            const std::wstring marker = markOf(marked.distribution);
            const std::vector<std::wstring> ofClass = handles(marked.markerClass);
            EXPECT_NE(std::find(ofClass.begin(), ofClass.end(), marker), ofClass.end()) << handleText(marker);
            EXPECT_EQ(markerLine(marker),
                      L"marker base " + marked.base + L" object " + marked.distribution + L" label " + labels[i]);
            const FiledObject label = objects("QZTRBezVerlegt")[i];
            EXPECT_EQ(label.fromEnd(2), "HardPointerId " + handleText(marker));
            EXPECT_EQ(label.fromEnd(13), "UInt16 " + std::to_string(marked.labelKind));
            // The drawing's multiplier, given to the distribution with its marker.
            EXPECT_EQ(multiOf(marked.distribution), "UInt8 1");
        }
    };
    check();
    ASSERT_TRUE(saveAndReopen("markers")) << session->error();
    check();
}

TEST_F(MarkerShowsEndToEndTest, ALineMarkerOnAGrid)
{
    startDescr();
    const std::wstring grid = distribution(L"Grid", L"0,0");
    const std::wstring section = distribution(L"Section", L"0,5000");
    const std::string before = dump();
    ASSERT_TRUE(run(L"_MARKLINE\nhandle " + section + L"\n*CANCEL*\n_MARKLINE\nhandle " + grid + L"\n*CANCEL*\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"Das gewählte Objekt ist keine Rasterverteilung."), 1) << text();
    // The marker stood in the drawing while its label was dragged; Escape takes it away again.
    EXPECT_EQ(dump(), before);

    ASSERT_TRUE(run(L"_MARKLINE\nhandle " + grid + L"\n500,-500\n")) << session->error() << text();
    const auto check = [&] {
        const std::vector<std::wstring> lines = handles("QZTRMarkLinie");
        const std::vector<std::wstring> labels = handles("QZTRBezVerlegt");
        ASSERT_EQ(lines.size(), 1u) << text();
        ASSERT_EQ(labels.size(), 1u);
        // The marker stays at the grid's middle; only its label went where the user showed.
        EXPECT_EQ(markerLine(lines[0]), L"marker base 500,0 object " + grid + L" label " + labels[0]);
        EXPECT_EQ(markOf(grid), lines[0]);
        const FiledObject label = objects("QZTRBezVerlegt")[0];
        EXPECT_EQ(label.fromEnd(2), "HardPointerId " + handleText(lines[0]));
        EXPECT_EQ(label.fromEnd(13), "UInt16 3");
        EXPECT_EQ(multiOf(grid), "UInt8 1");
    };
    check();
    ASSERT_TRUE(saveAndReopen("line")) << session->error();
    check();
}

TEST_F(MarkerShowsEndToEndTest, ASpiderJoinsTheLabelOfAnother)
{
    startDescr();
    const std::wstring first = distribution(L"Section", L"0,0");
    const std::wstring second = distribution(L"Section", L"0,5000");
    const std::wstring edge = distribution(L"Edge", L"0,10000");
    ASSERT_TRUE(run(L"_MARKSPIDER\nhandle " + first + L"\n500,-600\n_MARKSPIDER\nhandle " + edge + L"\n500,9400\n"))
        << session->error() << text();
    const std::vector<std::wstring> labels = handles("QZTRBezVerlegt");
    ASSERT_EQ(labels.size(), 2u) << text();
    const std::wstring joined = labels[0];
    const std::string before = dump();
    // Escape at the join's prompt goes back to the spider; Escape there places nothing.
    ASSERT_TRUE(run(L"_MARKSPIDER\nhandle " + second + L"\n_Join\n*CANCEL*\n*CANCEL*\n")) << session->error() << text();
    EXPECT_EQ(dump(), before);

    // The edge spider's label counts another kind of distribution.
    ASSERT_TRUE(run(L"_MARKSPIDER\nhandle " + second + L"\n_Join\nhandle " + labels[1] + L"\nhandle " + joined + L"\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"Die Bezeichnung gehört zu einer anderen Verteilungsart."), 1) << text();
    const auto check = [&] {
        ASSERT_EQ(handles("QZTRBezVerlegt"), labels) << "the new label never reaches the drawing";
        const std::vector<std::wstring> spiders = handles("QZTRMarkSpinne");
        ASSERT_EQ(spiders.size(), 3u);
        const std::wstring& added = spiders[2];
        // The joining spider starts where the label stands, which is where the first spider's is.
        const std::wstring firstLine = markerLine(spiders[0]);
        const std::wstring base = firstLine.substr(0, firstLine.find(L" object"));
        EXPECT_EQ(markerLine(added), base + L" object " + second + L" label " + joined);
        EXPECT_EQ(markOf(second), added);
        const FiledObject label = objects("QZTRBezVerlegt")[0];
        EXPECT_EQ(label.fromEnd(3), "HardPointerId " + handleText(spiders[0]));
        EXPECT_EQ(label.fromEnd(2), "HardPointerId " + handleText(added));
        EXPECT_EQ(multiOf(second), multiOf(first));
    };
    check();
    ASSERT_TRUE(saveAndReopen("joined")) << session->error();
    check();
}

// A dash on a second bar of the same position joins the first bar's label: the bar takes the
// pieces and remark the first states, its total is the label's.
TEST_F(MarkerShowsEndToEndTest, ADashJoinsTheLabelOfAnotherBarOfItsPosition)
{
    startDescr();
    ASSERT_TRUE(addPosition(0)) << session->error() << text();
    const std::wstring secondBar =
        made(L"TESTPLACEBAR\nhandle " + handles("QZTRPosHeraus").at(0) + L"\n0,2000\n0\n", L"Placed bar");
    const std::wstring firstBar = handles("QZTRPosVerlegt").at(0);
    ASSERT_TRUE(run(L"_MARKDASH\nhandle " + firstBar + L"\n500,-400\n")) << session->error() << text();
    const std::wstring joined = handles("QZTRBezVerlegt").at(0);
    ASSERT_TRUE(run(L"_DESCREDIT\nhandle " + joined + L"\ndialog 110\nset 218 7\nset 217 7\nok\n"))
        << session->error() << text();
    ASSERT_EQ(fields(secondBar).find("UInt32 7\nUInt32 0\n"), std::string::npos) << fields(secondBar);
    const std::string before = dump();
    ASSERT_TRUE(run(L"_MARKDASH\nhandle " + secondBar + L"\n_Join\n*CANCEL*\n*CANCEL*\n"))
        << session->error() << text();
    EXPECT_EQ(dump(), before);

    ASSERT_TRUE(run(L"_MARKDASH\nhandle " + secondBar + L"\n_Join\nhandle " + joined + L"\n"))
        << session->error() << text();
    const auto check = [&] {
        ASSERT_EQ(handles("QZTRBezVerlegt"), std::vector<std::wstring>{joined});
        const std::vector<std::wstring> dashes = handles("QZTRMarkStrich");
        ASSERT_EQ(dashes.size(), 2u);
        EXPECT_EQ(markerLine(dashes[1]).substr(markerLine(dashes[1]).find(L" object")),
                  L" object " + secondBar + L" label " + joined);
        const FiledObject label = objects("QZTRBezVerlegt")[0];
        EXPECT_EQ(label.fromEnd(3), "HardPointerId " + std::string(dashes[0].begin(), dashes[0].end()));
        EXPECT_EQ(label.fromEnd(2), "HardPointerId " + std::string(dashes[1].begin(), dashes[1].end()));
        // Pieces 7, total left to the label.
        EXPECT_NE(fields(secondBar).find("UInt32 7\nUInt32 0\n"), std::string::npos) << fields(secondBar);
    };
    check();
    ASSERT_TRUE(saveAndReopen("dashes")) << session->error();
    check();
}

} // namespace
