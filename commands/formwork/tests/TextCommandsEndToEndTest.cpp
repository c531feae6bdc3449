// The numbered-text command and the leader-text setting commands that the leader text's menu
// sends.
#include "FormworkSessionTest.h"

#include <algorithm>

namespace {

// Runs the numbered-text and leader-text commands from scripts and compares texts, settings and
// whole drawing dumps with what is expected. SetUp starts the program, so the tests begin directly
// with commands. last() supplies the handle of the newest object of a class, which the scripts
// then use to pick it, and texts() lists the strings of the host texts. Where a command is
// cancelled, a dump taken beforehand is compared with the drawing afterwards.
class TextCommandsEndToEndTest : public FormworkSessionTest {
protected:
    void SetUp() override
    {
        FormworkSessionTest::SetUp();
        startFormwork();
    }

    std::wstring last(const std::string& className)
    {
        // The handle is widened character by character, which is enough for its hexadecimal
        // digits. With no such object the result is empty, so a caller can test for that.
        const std::vector<FiledObject> found = objects(className);
        return found.empty() ? std::wstring() : std::wstring(found.back().handle.begin(), found.back().handle.end());
    }

    // The texts of the drawing's host texts, in drawing order.
    std::vector<std::string> texts()
    {
        std::vector<std::string> found;
        for (const FiledObject& text : objects("AcDbText"))
            for (const std::string& value : text.values)
                if (value.rfind("String ", 0) == 0)
                    found.push_back(value.substr(7));
        return found;
    }
};

TEST_F(TextCommandsEndToEndTest, NumberedTextsCountOnUntilTheUserEnds)
{
    // The source text supplies the object to copy; its own string "Pos" stays unchanged and
    // remains first in the list.
    ASSERT_TRUE(run(L"TEXT\n0,0\n10\n0\nPos\n\n")) << session->error();
    const std::wstring source = last("AcDbText");
    // The pick at 5000,5000 finds nothing and is asked again. After the base point come number 7,
    // prefix A and an empty suffix; two points place 7 and 8, so 9 is stored as the next number.
    ASSERT_TRUE(run(L"_NUMTEXT\n5000,5000\nhandle " + source + L"\n0,0\n7\nA\n\n100,0\n200,0\n*CANCEL*\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"Es wurde nichts gewählt."), 1) << text();
    EXPECT_EQ(texts(), (std::vector<std::string>{"\"Pos\"", "\"A 7\"", "\"A 8\""}));
    EXPECT_EQ(setting(L"textNumNext"), L"9");
    EXPECT_EQ(setting(L"textNumPräfix"), L"A");

    // Ended at the first drag, the number stays; an empty prefix answer and the suffix "m" read "9 m".
    ASSERT_TRUE(run(L"_NUMTEXT\nhandle " + source + L"\n0,0\n\n\nm\n*CANCEL*\n")) << session->error() << text();
    EXPECT_EQ(setting(L"textNumNext"), L"9");
    // The empty number answer takes the stored 9, but the empty prefix answer does not bring back
    // the stored "A".
    ASSERT_TRUE(run(L"_NUMTEXT\nhandle " + source + L"\n0,0\n\n\nm\n300,0\n*CANCEL*\n")) << session->error();
    EXPECT_EQ(texts().back(), "\"9 m\"");
    ASSERT_TRUE(saveAndReopen("numbers")) << session->error();
    EXPECT_EQ(texts().size(), 4U);
}

TEST_F(TextCommandsEndToEndTest, LeaderTextSettingsFollowTheKeywordOrTheirDefault)
{
    ASSERT_TRUE(run(L"TESTLTEXT\nA|B\n0,0\n50,30\n")) << session->error();
    const std::wstring ltext = last("QZTRLtext");
    ASSERT_TRUE(run(L"menu handle " + ltext + L" 32980\n")) << session->error() << text();
    EXPECT_EQ(shown(ltext), L"leader text aligned 2");
    // The menu has just set 2, so the 1 below can only come from Enter at the keyword prompt.
    ASSERT_TRUE(run(L"_LTEXTORIENT\n\nhandles " + ltext + L"\n\n")) << session->error() << text();
    EXPECT_EQ(shown(ltext), L"leader text aligned 1");
    const std::string before = dump();
    ASSERT_TRUE(run(L"_LTEXTMODUS\n*CANCEL*\n")) << session->error();
    EXPECT_EQ(changedSince(before), "");
}

TEST_F(TextCommandsEndToEndTest, ANewLeaderTextIsSetInTheDialogAndKeptAsTheNextDefault)
{
    ASSERT_TRUE(run(L"KOBARSETTING\nltextLayer\nAbgerissen\n")) << session->error();
    ASSERT_TRUE(run(L"_LEADTEXT\ndialog 123\nset 241 A\\nB\nclick 310\ncheck 262\ncheck 263\nok\n0,0\n_Left\n100,50\n"))
        << session->error() << text();
    const std::wstring ltext = last("QZTRLtext");
    ASSERT_FALSE(ltext.empty()) << text();
    EXPECT_EQ(shown(ltext), L"leader text aligned 2");
    const std::vector<FiledObject> filed = objects("QZTRLtext");
    ASSERT_EQ(filed.size(), 1U);
    // The ± is not in the scripted text; the dialog inserts it. The expected string holds a real
    // carriage return, followed by a backslash and an n as two characters.
    EXPECT_NE(std::find(filed[0].values.begin(), filed[0].values.end(), "String \"A\r\\nB\u00B1\""),
              filed[0].values.end())
        << testing::PrintToString(filed[0].values);
    EXPECT_EQ(setting(L"ltextMode"), L"2");
    EXPECT_EQ(setting(L"ltextLayer"), L"KOBAR_Hinweistexte");
    ASSERT_TRUE(saveAndReopen("leader")) << session->error();
    // A handle survives saving, so the one read before still finds the object.
    EXPECT_EQ(shown(ltext), L"leader text aligned 2");

    // Cancelled in the dialog or at the leader point, it leaves nothing.
    const std::string before = dump();
    ASSERT_TRUE(run(L"_LEADTEXT\ndialog 123\ncancel\n_LEADTEXT\ndialog 123\nok\n*CANCEL*\n")) << session->error();
    EXPECT_EQ(changedSince(before), "");
    // Picked, another entity is refused.
    ASSERT_TRUE(run(L"LINE\n0,500\n100,500\n\n")) << session->error();
    // Taken after the line is drawn, so that the line does not count as a change. The comparison
    // at the end covers both the refused pick and the cancelled dialog.
    const std::string withLine = dump();
    ASSERT_TRUE(run(L"_LTEXTEDIT\npick 50,500\n*CANCEL*\n")) << session->error();
    EXPECT_EQ(count(L"Das gewählte Objekt ist kein Hinweistext."), 1) << text();
    // The dialog on a placed one writes at once; Cancel takes every change back.
    ASSERT_TRUE(run(L"dblclick handle " + ltext + L"\ndialog 123\ncheck 260\nset 240 5\ncancel\n")) << session->error();
    EXPECT_EQ(changedSince(withLine), "");
}

} // namespace
