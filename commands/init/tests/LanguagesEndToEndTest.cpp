// The drawing's languages and the user's own layers and styles, as the engineer sets them: the
// dialog's choices belong to the drawing only after OK, its save button makes them the defaults
// of new drawings.
#include "InitSessionTest.h"

namespace {

// The session is not started here, because some tests must change the application database before
// startInit().
class LanguagesEndToEndTest : public InitSessionTest {};

TEST_F(LanguagesEndToEndTest, TheTextLanguageChosenIsTheDrawingsAfterOkOnly)
{
    startInit();
    // Both looks come before the choice, so they show the language the drawing had when the dialog
    // opened.
    ASSERT_TRUE(run(L"LANGUAGES\ndialog 110\nlook 290\nlook 291\nchoose 290 Englisch\nok\n")) << session->error();
    EXPECT_TRUE(looked(L"dialog 110 control 290: items \"Deutsch\", \"Englisch\"; selected \"Deutsch\"")) << text();
    EXPECT_TRUE(looked(L"dialog 110 control 291: items \"Deutsch\", \"Englisch\"; selected \"Deutsch\", disabled"))
        << text();
    // The setting is the position in the list, counted from 0: "Deutsch" is 0, "Englisch" is 1.
    // The default for new drawings must still be 0.
    EXPECT_EQ(drawingSetting("textLanguage"), "1");
    EXPECT_EQ(storedSetting("tbl_Dwg_Common", "textLanguage"), "0");
    ASSERT_TRUE(saveAndReopen("english")) << session->error();
    EXPECT_EQ(drawingSetting("textLanguage"), "1");
    ASSERT_TRUE(run(L"LANGUAGES\ndialog 110\nlook 290\ncancel\n")) << session->error();
    EXPECT_TRUE(looked(L"dialog 110 control 290: items \"Deutsch\", \"Englisch\"; selected \"Englisch\"")) << text();
}

TEST_F(LanguagesEndToEndTest, SavedAsDefaultThenCancelledTheDefaultChangesAndTheDrawingDoesNot)
{
    startInit();
    const std::string before = dump();
    // The answer to the message box stands before the click that raises it.
    ASSERT_TRUE(run(L"LANGUAGES\ndialog 110\nchoose 290 Englisch\nanswer ok\nclick 341\ncancel\n"))
        << session->error();
    EXPECT_TRUE(shows(L"Die Einstellungen wurden als Vorgabe für neue Zeichnungen gespeichert. (001/200)")) << text();
    EXPECT_EQ(storedSetting("tbl_Dwg_Common", "textLanguage"), "1");
    EXPECT_EQ(drawingSetting("textLanguage"), "0");
    // The save button writes to the database alone; after Cancel the drawing's dump must be the
    // same as before.
    EXPECT_EQ(changedSince(before), "");
}

TEST_F(LanguagesEndToEndTest, ALanguageTheListDoesNotHaveShowsTheFirstAndStaysUntilChosen)
{
    // Changed before the start, so that the session's drawing takes 5 as its language. The list
    // only has places 0 and 1.
    folder.exec("databases/Appldata.db3", "UPDATE tbl_Dwg_Common SET dataValue = '5' WHERE dataName = 'textLanguage'");
    startInit();
    ASSERT_TRUE(run(L"LANGUAGES\ndialog 110\nlook 290\nok\n")) << session->error();
    EXPECT_TRUE(looked(L"dialog 110 control 290: items \"Deutsch\", \"Englisch\"; selected \"Deutsch\"")) << text();
    // OK without a choice must not write back the 0 of the entry shown in place of the unknown 5.
    EXPECT_EQ(drawingSetting("textLanguage"), "5");
}

TEST_F(LanguagesEndToEndTest, TheUsersOwnLayersAndStylesAreMadeInTheDrawing)
{
    folder.exec("databases/Appldata.db3",
                "INSERT INTO tbl_User_Layers (Id, name, color, linetype, plotStyle, lineweight, plottable) "
                "VALUES (1, 'Büro_Achsen', 1, 'Continuous', 'Color_1', 18, 1);"
                "INSERT INTO tbl_User_Styles (Id, name, font, height, widthFactor, oblique) "
                "VALUES (1, 'Büro_Text', 'arial.ttf', 2.5, 1.0, 0)");
    startInit();
    ASSERT_TRUE(run(L"USERSET\n")) << session->error();
    // Reading after the reopening shows that layer and style were saved with the drawing and did
    // not just exist in the session.
    ASSERT_TRUE(saveAndReopen("user")) << session->error();
    const std::string drawn = dump();
    EXPECT_NE(drawn.find("String \"Büro_Achsen\""), std::string::npos);
    EXPECT_NE(drawn.find("String \"Büro_Text\""), std::string::npos);
}

} // namespace
