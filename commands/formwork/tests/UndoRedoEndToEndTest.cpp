// U and REDO of the formwork commands that make helper objects and erase them again before they
// end (markers, construction lines, a temporary block): U gives the drawing from before the
// command, REDO exactly the drawing the command left, and U again the one from before.
#include "FormworkSessionTest.h"

namespace {

class UndoRedoEndToEndTest : public FormworkSessionTest {};

struct UndoRedoCase {
    const char* name;
    // What the drawing holds before the command.
    const wchar_t* setUp;
    const wchar_t* command;
};

TEST_F(UndoRedoEndToEndTest, RedoGivesExactlyTheDrawingTheCommandLeft)
{
    const UndoRedoCase cases[] = {
        {"HNOTINS", L"", L"_HNOTINS\n_Base\n0,0\n1.0\n_UpperRight\n0,250\n"},
        {"STEELPROFILE", L"", L"_STEELPROFILE\ndialog 122\nchoose 280 HE-B\nchoose 290 HE-B 200\nok\n1350,-800\n\n"},
        {"SLOPELINES", L"LINE\n0,10\n100,10\n\nLINE\n0,0\n100,0\n\n",
         L"_SLOPELINES\npick 50,10\n\npick 50,0\n\n_Upper\ndialog 121\nset 342 20\nok\n"},
        {"NUMTEXT", L"TEXT\n0,0\n10\n0\nPos\n\n", L"_NUMTEXT\nlast\n0,0\n7\nA\n\n100,0\n200,0\n*CANCEL*\n"},
        {"ITEXT", L"", L"_ITEXT\ndialog 115\nset 242 A\\n\\nB\nclick 311\nok\n100,200\n\n"},
        {"DIMSET", L"",
         L"_DIMSET\ndialog 111\ndialog 112\nset 240 KB\nok\nclick 252\nclick 250\nok\n"
         L"dialog 110\nchoose 284 Schrägstrich\nset 243 0.8\nok\n"},
    };
    for (const UndoRedoCase& c : cases) {
        SCOPED_TRACE(c.name);
        startFormwork();
        ASSERT_TRUE(run(c.setUp)) << session->error();
        const std::string before = dump();
        ASSERT_TRUE(run(c.command)) << session->error() << text();
        const std::string made = dump();
        ASSERT_NE(made, before) << "the command changed nothing";
        ASSERT_TRUE(run(L"U\n")) << session->error();
        EXPECT_EQ(changedSince(before), "") << "U";
        ASSERT_TRUE(run(L"REDO\n")) << session->error();
        EXPECT_EQ(changedSince(made), "") << "REDO";
        ASSERT_TRUE(run(L"U\n")) << session->error();
        EXPECT_EQ(changedSince(before), "") << "U after REDO";
        ASSERT_TRUE(run(L"REDO\n")) << session->error();
        ASSERT_TRUE(saveAndReopen(c.name)) << session->error();
        EXPECT_EQ(changedSince(made), "") << "REDO, saved and read again";
        stop();
    }
}

} // namespace
