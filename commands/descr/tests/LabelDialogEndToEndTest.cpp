// The label dialog as the engineer uses it on a free label: stored remarks kept as typed, the
// label's own counts and remark lines written at once, Cancel taking everything back.
#include "DescrSessionTest.h"

namespace {

class LabelDialogEndToEndTest : public DescrSessionTest {
protected:
    void SetUp() override
    {
        DescrSessionTest::SetUp();
        startDescr();
        ASSERT_TRUE(addPosition(0)) << session->error() << text();
        ASSERT_TRUE(run(L"_DESCRPLACED\n_Free\ndialog 111\nok\n3000,3000\n")) << session->error() << text();
        label = handles("QZTRBezVerlegt").at(0);
    }

    int storedRemarks(const std::string& remark) const
    {
        std::string quoted;
        for (char c : remark)
            quoted += c == '\'' ? std::string("''") : std::string(1, c);
        return std::stoi(folder.cell("databases/Appldata.db3",
                                     "SELECT count(*) FROM tbl_Appl_Remarks WHERE remark = '" + quoted + "'"));
    }

    std::wstring edit(const std::wstring& steps, bool ok)
    {
        return L"_DESCREDIT\nhandle " + label + L"\ndialog 110\n" + steps + (ok ? L"ok\n" : L"cancel\n");
    }

    std::wstring label;
};

TEST_F(LabelDialogEndToEndTest, ARemarkWithAQuoteIsStoredAsTypedAndDeletedAgain)
{
    ASSERT_TRUE(run(edit(L"dialog 113\ndialog 114\nset 217 Bügel 'oben'\nok\nclick 233\nok\nclick 235\n"
                         L"choose 237 Bügel 'oben'\n",
                         true)))
        << session->error() << text();
    EXPECT_EQ(storedRemarks("Bügel 'oben'"), 1);
    ASSERT_TRUE(saveAndReopen("remark")) << session->error();
    // The label's first remark line, in its record of its own counts.
    EXPECT_NE(dump().find("Bügel 'oben'"), std::string::npos);

    // The same text again is refused with its message (OK leaves the dialog open, the user
    // cancels it); the store keeps one.
    ASSERT_TRUE(run(edit(L"dialog 113\ndialog 114\nset 217 Bügel 'oben'\nanswer ok\nok\nclick 233\nok\n"
                         L"click 235\n",
                         true)))
        << session->error() << text();
    EXPECT_EQ(count(L"Diese Bemerkung ist schon gespeichert."), 1) << text();
    EXPECT_EQ(storedRemarks("Bügel 'oben'"), 1);

    ASSERT_TRUE(run(edit(L"dialog 113\nchoose 238 Bügel 'oben'\nclick 234\ncancel\nclick 235\n", false)))
        << session->error() << text();
    EXPECT_EQ(storedRemarks("Bügel 'oben'"), 0);
    EXPECT_EQ(storedRemarks("oben"), 1);
}

TEST_F(LabelDialogEndToEndTest, CountsAreWrittenAtOnceAndCancelTakesThemBack)
{
    const std::string untouched = dump();
    // A double-click sends the edit command by its global name; the dialog edits the label.
    ASSERT_TRUE(run(L"dblclick handle " + label + L"\ndialog 110\nset 218 7\nset 217 7\nok\n"))
        << session->error() << text();
    const std::string counted = dump();
    EXPECT_NE(counted, untouched);
    EXPECT_NE(counted.find("Int32 7"), std::string::npos) << counted;

    ASSERT_TRUE(run(edit(L"set 217 9\nset 218 2*5\ncheck 232\n", false))) << session->error() << text();
    EXPECT_EQ(dump(), counted);
    ASSERT_TRUE(saveAndReopen("counted")) << session->error();
    EXPECT_NE(dump().find("Int32 7"), std::string::npos);
}

} // namespace
