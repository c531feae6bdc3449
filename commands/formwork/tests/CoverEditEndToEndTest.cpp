// The layout's cover fields: asked in paper space, cut to their lengths, kept in the layout's
// record in the order third, fourth, first, second.
#include "FormworkSessionTest.h"

namespace {

class CoverEditEndToEndTest : public FormworkSessionTest {
protected:
    void SetUp() override
    {
        FormworkSessionTest::SetUp();
        startFormwork();
    }

    std::wstring cover()
    {
        if (!run(L"KOBARCOVER\n"))
            return session->error();
        const std::wstring shown = text();
        const size_t start = shown.rfind(L"cover=");
        return start == std::wstring::npos ? std::wstring() : shown.substr(start + 6, shown.find(L'\n', start) - start - 6);
    }
};

TEST_F(CoverEditEndToEndTest, FieldsKeepTheirLastCharactersAndAnEmptyAnswerKeepsTheField)
{
    // In model space the command asks nothing.
    const std::string inModelSpace = dump();
    ASSERT_TRUE(run(L"_COVEREDIT\n")) << session->error() << text();
    EXPECT_EQ(changedSince(inModelSpace), "");

    ASSERT_TRUE(run(L"SETVAR\nTILEMODE\n0\n_COVEREDIT\nABC\n\n123456\n7\n")) << session->error() << text();
    EXPECT_EQ(cover(), L"BC|XX|23456|7");
    EXPECT_NE(dump().find("  String \"23456\"\n  Int16 1\n  String \"7\"\n  Int16 1\n  String \"BC\"\n  Int16 1\n  String \"XX\""),
              std::string::npos)
        << dump();

    // Ended at the last field, nothing is written.
    const std::string before = dump();
    ASSERT_TRUE(run(L"_COVEREDIT\nQQ\nRR\n99\n*CANCEL*\n")) << session->error() << text();
    EXPECT_EQ(changedSince(before), "");
    ASSERT_TRUE(saveAndReopen("cover")) << session->error();
    EXPECT_EQ(cover(), L"BC|XX|23456|7");
}

} // namespace
