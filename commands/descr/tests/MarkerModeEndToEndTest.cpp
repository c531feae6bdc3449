// MODESPIDER, MODECOMB and TYPECOMB as the markers' right-click menus send them: one value for
// every selected marker of the kind, the automatic types only where the marked distribution has
// them, values out of range changing nothing.
#include "DescrSessionTest.h"

namespace {

class MarkerModeEndToEndTest : public DescrSessionTest {
protected:
    // The marker's own fields: the last lines of its record.
    std::string tail(const std::wstring& handle, size_t lines) const
    {
        const std::string record = fields(handle);
        size_t at = record.size();
        for (size_t i = 0; i <= lines && at != std::string::npos && at > 0; ++i)
            at = record.rfind('\n', at - 1);
        return at == std::string::npos ? record : record.substr(at + 1);
    }
};

TEST_F(MarkerModeEndToEndTest, CombTypeAndModeApplyToTheSelectedCombs)
{
    startDescr();
    const std::wstring section = made(L"TESTSECTION\n7\n200\n0,0\n", L"Section");
    const std::wstring comb = made(L"TESTCOMB\nhandle " + section + L"\n2\n0\n600,500\n", L"Comb");
    ASSERT_FALSE(comb.empty()) << text();
    const std::string placed = dump();

    // Out of range or ended: nothing changes.
    run(L"_MODECOMB\n2\n_TYPECOMB\n6\n_TYPECOMB\n-2\n");
    EXPECT_EQ(dump(), placed);

    ASSERT_TRUE(run(L"_MODECOMB\n1\nhandles " + comb + L"\n\n")) << session->error() << text();
    const std::string modeOne = dump();
    EXPECT_NE(modeOne, placed);
    // A section comb has no automatic type: -1 gives it type 0.
    ASSERT_TRUE(run(L"_TYPECOMB\n-1\nhandles " + comb + L"\n\n")) << session->error() << text();
    const std::string typeZero = tail(comb, 6);
    ASSERT_TRUE(run(L"_TYPECOMB\n0\nhandles " + comb + L"\n\n")) << session->error() << text();
    EXPECT_EQ(tail(comb, 6), typeZero);
    ASSERT_TRUE(run(L"_TYPECOMB\n2\nhandles " + comb + L"\n\n")) << session->error() << text();
    EXPECT_NE(tail(comb, 6), typeZero);
    const std::string typeTwo = dump();
    ASSERT_TRUE(saveAndReopen("comb")) << session->error();
    EXPECT_EQ(dump(), typeTwo);
}

TEST_F(MarkerModeEndToEndTest, SpiderTypeTakesTheAutomaticTypesOnSectionsOnly)
{
    startDescr();
    const std::wstring section = made(L"TESTSECTION\n3\n200\n0,0\n", L"Section");
    const std::wstring spider = made(L"TESTSPIDER\nhandle " + section + L"\n0\n200,400\n", L"Spider");
    ASSERT_FALSE(spider.empty()) << text();
    const std::string zero = tail(spider, 4);
    ASSERT_TRUE(run(L"_MODESPIDER\n-2\nhandles " + spider + L"\n\n")) << session->error() << text();
    EXPECT_NE(tail(spider, 4), zero);
    EXPECT_NE(tail(spider, 4).find("-2"), std::string::npos) << tail(spider, 4);
    // Nothing selected: the note, no change.
    const std::string before = dump();
    run(L"_MODESPIDER\n3\n\n");
    EXPECT_EQ(count(L"Es wurde nichts gewählt."), 1) << text();
    EXPECT_EQ(dump(), before);
}

} // namespace
