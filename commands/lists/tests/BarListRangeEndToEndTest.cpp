// STEELBARRANGE as the engineer uses it: the first and last number of a bar list, refused where
// they make no range, all positions by a keyword, and the list taken from the selection made
// beforehand or picked.
#include "ListSessionTest.h"

namespace {

class BarListRangeEndToEndTest : public ListSessionTest {
protected:
    void SetUp() override
    {
        ListSessionTest::SetUp();
        startLists();
        ASSERT_TRUE(addBarPosition(0, 2500, 10)) << session->error() << text();
        ASSERT_TRUE(run(L"_STEELBARLIST\ndialog 110\nclick 240\nok\n0,-500\n")) << session->error() << text();
        ASSERT_EQ(handles("QZTRStabListe").size(), 1u) << text();
        list = handles("QZTRStabListe")[0];
    }

    // The list's first and last number as filed: "UInt16 1 UInt16 25".
    std::string range() const
    {
        const std::vector<FiledObject> lists = objects("QZTRStabListe");
        return lists.at(0).fromEnd(1) + " " + lists.at(0).fromEnd(0);
    }

    std::wstring list;
};

TEST_F(BarListRangeEndToEndTest, NumbersAreTakenOrRefusedAsTheyMakeARange)
{
    ASSERT_TRUE(run(L".select handles " + list + L"\n_STEELBARRANGE\n998\n999\n")) << session->error() << text();
    const std::string taken = range();
    EXPECT_EQ(taken, "UInt16 998 UInt16 999") << text();

    // 999 to 999 is no range, 1000 no number: each note asks again; Escape leaves the range.
    const std::string before = dump();
    ASSERT_TRUE(run(L".select handles " + list + L"\n_STEELBARRANGE\n1000\n999\n999\n1000\n*CANCEL*\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"Die erste Positionsnummer muss unter 1000 liegen."), 1) << text();
    EXPECT_EQ(count(L"Die letzte Positionsnummer muss über der ersten liegen."), 1) << text();
    EXPECT_EQ(count(L"Die letzte Positionsnummer muss unter 1000 liegen."), 1) << text();
    EXPECT_EQ(changedSince(before), "");

    // Enter takes the proposals, a keyword at the first prompt lists every position.
    ASSERT_TRUE(run(L".select handles " + list + L"\n_STEELBARRANGE\n5\n\n")) << session->error() << text();
    EXPECT_EQ(range(), "UInt16 5 UInt16 999");
    ASSERT_TRUE(run(L".select handles " + list + L"\n_STEELBARRANGE\n_All\n")) << session->error() << text();
    EXPECT_EQ(range(), "UInt16 0 UInt16 0");

    ASSERT_TRUE(run(L".select handles " + list + L"\n_STEELBARRANGE\n1\n25\n")) << session->error() << text();
    const std::string saved = dump();
    ASSERT_TRUE(saveAndReopen("range")) << session->error();
    EXPECT_EQ(dump(), saved);
    EXPECT_EQ(range(), "UInt16 1 UInt16 25");
}

TEST_F(BarListRangeEndToEndTest, TheSelectionMadeBeforehandDecidesWhatIsAsked)
{
    ASSERT_TRUE(run(L"LINE\n3000,3000\n3100,3000\n\n")) << session->error();
    const std::wstring line = handles("AcDbLine").at(0);
    const std::string before = dump();
    // One line: nothing is asked and nothing changes.
    ASSERT_TRUE(run(L".select handles " + line + L"\n_STEELBARRANGE\n")) << session->error() << text();
    EXPECT_EQ(count(L"Stabstahlliste wählen:"), 0) << text();
    EXPECT_EQ(changedSince(before), "");

    // Two entities: the list is picked; a miss and another object say so and ask again.
    ASSERT_TRUE(run(L".select handles " + line + L" " + list + L"\n_STEELBARRANGE\n5000,5000\nhandle " + line +
                    L"\nhandle " + list + L"\n3\n7\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"Stabstahlliste wählen:"), 3) << text();
    EXPECT_EQ(count(L"Es wurde nichts gewählt."), 1) << text();
    EXPECT_EQ(count(L"Das gewählte Objekt ist keine Stabstahlliste."), 1) << text();
    EXPECT_EQ(range(), "UInt16 3 UInt16 7");
}

} // namespace
