// DESCRPLACED on a marker that has no label: the new label is linked both ways and kept in the
// drawing file; a comb stays where it is, a spider, single spider or dash moves with its label; Escape leaves the
// drawing as it was, and a marker that has a label already is named.
#include "DescrSessionTest.h"

namespace {

class DescrPlacedMarkerEndToEndTest : public DescrSessionTest {};

TEST_F(DescrPlacedMarkerEndToEndTest, EachMarkerKindGetsItsLabel)
{
    startDescr();
    ASSERT_TRUE(addPosition(-3000)) << session->error() << text();
    const std::wstring bar = handles("QZTRPosVerlegt").at(0);
    const std::wstring section = made(L"TESTSECTION\n5\n200\n0,0\n", L"Section");
    const std::wstring other = made(L"TESTSECTION\n3\n200\n0,1000\n", L"Section");
    const std::wstring single = made(L"TESTDISTRIBUTION\nSingle\n0,2000\n", L"Distribution");
    const struct {
        std::wstring marker;
        std::wstring object;
        std::wstring placedAt;
        // The marker's base point moves with the label.
        bool follows;
        int kind;
    } cases[] = {
        {made(L"TESTCOMB\nhandle " + section + L"\n0\n0\n400,-400\n", L"Comb"), section, L"400,-800", false, 2},
        {made(L"TESTSPIDER\nhandle " + other + L"\n0\n200,1400\n", L"Spider"), other, L"300,1700", true, 1},
        {made(L"TESTDASH\nhandle " + bar + L"\n500,-3000\n500,-3400\n", L"Dash"), bar, L"700,-3600", true, 0},
        {made(L"TESTSINGLESPIDER\nhandle " + single + L"\n200,2300\n", L"Single spider"), single, L"300,2600", true,
         4},
    };
    std::vector<std::wstring> basesAfter;
    for (const auto& placed : cases) {
        SCOPED_TRACE(std::string(placed.marker.begin(), placed.marker.end()));
        ASSERT_FALSE(placed.marker.empty()) << text();
        const std::wstring base = markerLine(placed.marker);
        basesAfter.push_back(placed.follows ? placed.placedAt : base.substr(12, base.find(L" object") - 12));
        const std::string before = dump();
        ASSERT_TRUE(run(L"_DESCRPLACED\nhandle " + placed.marker + L"\n*CANCEL*\n")) << session->error() << text();
        EXPECT_EQ(changedSince(before), "");
        ASSERT_TRUE(run(L"_DESCRPLACED\nhandle " + placed.marker + L"\n" + placed.placedAt + L"\n"))
            << session->error() << text();
    }
    const auto check = [&] {
        const std::vector<std::wstring> labels = handles("QZTRBezVerlegt");
        ASSERT_EQ(labels.size(), std::size(cases)) << text();
        for (size_t i = 0; i < labels.size(); ++i) {
            const auto& placed = cases[i];
            EXPECT_EQ(markerLine(placed.marker),
                      L"marker base " + basesAfter[i] + L" object " + placed.object + L" label " + labels[i]);
            const std::string label = fields(labels[i]);
            EXPECT_NE(label.find("HardPointerId " + std::string(placed.marker.begin(), placed.marker.end())),
                      std::string::npos)
                << label;
            // The label's kind, before its display flags and its one marker.
            EXPECT_EQ(objects("QZTRBezVerlegt")[i].fromEnd(13), "UInt16 " + std::to_string(placed.kind)) << label;
        }
    };
    check();
    ASSERT_TRUE(saveAndReopen("placed")) << session->error();
    check();

    // A marker has one label.
    const std::string labelled = dump();
    run(L"_DESCRPLACED\nhandle " + cases[0].marker + L"\n*CANCEL*\n");
    EXPECT_EQ(count(L"Die Markierung hat schon eine Bezeichnung."), 1) << text();
    EXPECT_EQ(dump(), labelled);
}

// The engineer erases a line marker's label and gives the marker a new one: the label is dragged
// alone, the marker stays at the grid's middle.
TEST_F(DescrPlacedMarkerEndToEndTest, ALineMarkerWhoseLabelWasErasedGetsANewOne)
{
    startDescr();
    const std::wstring grid = made(L"TESTDISTRIBUTION\nGrid\n0,0\n", L"Distribution");
    ASSERT_TRUE(run(L"_MARKLINE\nhandle " + grid + L"\n500,-500\n")) << session->error() << text();
    const std::wstring line = handles("QZTRMarkLinie").at(0);
    ASSERT_TRUE(run(L"ERASE\nhandles " + handles("QZTRBezVerlegt").at(0) + L"\n\n")) << session->error() << text();
    ASSERT_EQ(markerLine(line), L"marker base 500,0 object " + grid + L" label none");

    ASSERT_TRUE(run(L"_DESCRPLACED\nhandle " + line + L"\n700,-700\n")) << session->error() << text();
    const auto check = [&] {
        const std::vector<std::wstring> labels = handles("QZTRBezVerlegt");
        ASSERT_EQ(labels.size(), 1u) << text();
        EXPECT_EQ(markerLine(line), L"marker base 500,0 object " + grid + L" label " + labels[0]);
        const FiledObject label = objects("QZTRBezVerlegt")[0];
        EXPECT_EQ(label.fromEnd(2), "HardPointerId " + std::string(line.begin(), line.end()));
        EXPECT_EQ(label.fromEnd(13), "UInt16 3");
    };
    check();
    ASSERT_TRUE(saveAndReopen("relabelled")) << session->error();
    check();
}

} // namespace
