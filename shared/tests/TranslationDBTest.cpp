/*
 * Checks the text look-ups of KOBAR_TranslationDB on a private copy of Translation.db3. The
 * fixture adds rows of its own and then opens the database in English, so the expected values come
 * partly from those rows and partly from the shipped ones. Its tests go through messages, prompts,
 * dialog, command and property texts, and changes of the work and application language. The two
 * tests without the fixture make their own folder, since they open the database with an unlisted
 * language or with the file gone.
 */
#include "KOBAR_TranslationDB.h"

#include "ShownMessageBoxes.h"
#include "TestAppFolder.h"

#include <gtest/gtest.h>

namespace {

constexpr int kEnglish = 1;

class TranslationDBTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The rows go in before the database is opened. CREATE TABLE fails on an existing name, so
        // the shipped database must not use the numbers 098 and 099 for these two kinds of table.
        // INSERT OR REPLACE is for keys the shipped tables may already hold.
        folder.exec("databases/Translation.db3",
                    "CREATE TABLE tbl_CommandText_099 (tid TEXT PRIMARY KEY, german TEXT, english TEXT);"
                    "INSERT INTO tbl_CommandText_099 VALUES"
                    " ('001', 'Punkt [Ja/Nein]:', 'Point [Yes/No]:'),"
                    " ('002', 'Abstand <$>:', 'Distance, $ decimals <$>:'),"
                    " ('003', 'Wahl [Ohne Ende:', 'Choice [no end:'),"
                    " ('004', 'Ende] vor [Anfang', 'End] before [start'),"
                    " ('005', '[A//B]', '[A//B]');"
                    "CREATE TABLE tbl_DialogElement_098 (tid TEXT PRIMARY KEY, german TEXT, english TEXT);"
                    "INSERT INTO tbl_DialogElement_098 VALUES ('000', 'Titel', 'Title'), ('001', 'Abbruch', 'Cancel');"
                    "INSERT OR REPLACE INTO tbl_ApplCommands VALUES ('POSMAIN', 'POSHAUPT', 'POSMAIN2');"
                    "INSERT INTO tbl_PropManager VALUES (97, 0, 'Allgemein', 'General'), (99, 2, 'Beschreibung', 'Description');"
                    "INSERT OR REPLACE INTO tbl_WorkTranslation VALUES ('Stück', 'Stück', 'pcs');");
        ASSERT_TRUE(texts.openDatabase(folder.windowsRoot() + L"\\databases", kEnglish));
    }
    // Declared before texts, so texts is destroyed first and the files are deleted after it.
    TestAppFolder folder;
    KOBAR_TranslationDB texts;
};

} // namespace

// The address is table and row number, padded to three digits: 1 and 21 give (001/021), ten
// characters with the leading space. A longer number is not cut, so 1234 takes eleven.
TEST_F(TranslationDBTest, MessagesCarryTheirAddress)
{
    const CString missingDatabase = texts.getMessageText(1, 21);
    EXPECT_EQ(missingDatabase.Right(10), CString(L" (001/021)"));
    EXPECT_GE(missingDatabase.Find(L"Appldata.db3"), 0);
    // A missing row leaves the text before the address empty, while a missing table puts a
    // question mark there.
    EXPECT_EQ(texts.getMessageText(1, 999), CString(L" (001/999)")); // no such row
    EXPECT_EQ(texts.getMessageText(98, 1), CString(L"? (098/001)")); // no such table
    EXPECT_EQ(texts.getMessageText(1, 1234).Right(11), CString(L" (001/1234)"));
}

// A prompt gets a line break in front and a space behind. The argument 2 replaces both $ signs of
// row 002. Brackets that do not close (003) or stand in the wrong order (004) give no keywords,
// and the empty keyword between the two slashes of 005 is kept.
TEST_F(TranslationDBTest, PromptsGiveTheirKeywords)
{
    struct Case {
        int number;
        const wchar_t* prompt;
        const wchar_t* keywordText;
        std::vector<CString> keywords;
    };
    const Case cases[] = {
        {1, L"\nPoint [Yes/No]: ", L"Yes No", {L"Yes", L"No"}},
        {2, L"\nDistance, 2 decimals <2>: ", L"", {}},
        {3, L"\nChoice [no end: ", L"", {}},
        {4, L"\nEnd] before [start ", L"", {}},
        {5, L"\n[A//B] ", L"A  B", {L"A", L"", L"B"}},
    };
    for (const Case& c : cases) {
        // Both results start with old contents, so prompts without keywords have to clear them.
        CString keywordText = L"old";
        AcArray<CString> keywords{CString(L"old")};
        EXPECT_EQ(texts.getCommandText(99, c.number, 2, keywordText, keywords), CString(c.prompt)) << c.number;
        EXPECT_EQ(keywordText, CString(c.keywordText)) << c.number;
        EXPECT_EQ(std::vector<CString>(keywords.begin(), keywords.end()), c.keywords) << c.number;
    }
}

TEST_F(TranslationDBTest, DialogCommandAndPropertyTexts)
{
    // Table 098 holds elements 0 and 1, so element 2 reads empty. After clearDialogData element 0
    // does too, and loading number 97 fails because it has no table.
    ASSERT_TRUE(texts.loadDialogData(98));
    // Other look-ups in between leave the dialog's texts alone.
    EXPECT_EQ(texts.getCmdTranslation(L"POSMAIN"), CString(L"POSMAIN2"));
    EXPECT_EQ(texts.getDialogElement(0), CString(L"Title"));
    EXPECT_EQ(texts.getDialogElement(1), CString(L"Cancel"));
    EXPECT_EQ(texts.getDialogElement(2), CString(L""));
    texts.clearDialogData();
    EXPECT_EQ(texts.getDialogElement(0), CString(L""));
    EXPECT_FALSE(texts.loadDialogData(97));

    EXPECT_EQ(texts.getCmdTranslation(L"NOSUCH"), CString(L"NOSUCH"));
    // An unknown command comes back unchanged. The quotes have to count as part of the name: read
    // as SQL, the condition would be true for any row and could return another command's text.
    EXPECT_EQ(texts.getCmdTranslation(L"x' OR '1'='1"), CString(L"x' OR '1'='1"));
    // The second column of tbl_PropManager is the position in the array of three. Number 97 has a
    // row for position 0 and number 99 for position 2; number 98 has no rows, yet its first
    // position can still be read as empty.
    const AcArray<CString> property = texts.getPropManText(97);
    ASSERT_EQ(property.length(), 3);
    EXPECT_EQ(property[0], CString(L"General"));
    EXPECT_EQ(property[1], CString(L""));
    EXPECT_EQ(texts.getPropManText(98)[0], CString(L""));
    const AcArray<CString> descriptionOnly = texts.getPropManText(99);
    EXPECT_EQ(descriptionOnly[0], CString(L""));
    EXPECT_EQ(descriptionOnly[2], CString(L"Description")) << "a missing text shifts none of the others";
}

TEST_F(TranslationDBTest, WorkLanguagesAreRangeChecked)
{
    // Two languages make 0 and 1 the valid indexes; 7 and -1 lie on either side of them and both
    // give a question mark.
    ASSERT_EQ(texts.workLanguageNames().GetSize(), 2);
    texts.setWorkLanguage(1);
    EXPECT_EQ(texts.getTranslation(L"Stück", true), CString(L"pcs"));
    texts.setWorkLanguage(0);
    EXPECT_EQ(texts.getTranslation(L"Stück", true), CString(L"Stück"));
    texts.setWorkLanguage(7);
    EXPECT_EQ(texts.getTranslation(L"Stück", true), CString(L"?"));
    texts.setWorkLanguage(-1);
    EXPECT_EQ(texts.getTranslation(L"Stück", true), CString(L"?"));
    // With false the text follows the application language, here English, and not the work
    // language, which is out of range at this point.
    EXPECT_EQ(texts.getTranslation(L"german", false), CString(L"German"));
    EXPECT_EQ(texts.getTranslation(L"unknown", false), CString(L"?"));

    EXPECT_EQ(texts.getTableLangName(L"tbl_LayerNames", L"KOBAR_Positionen", 1), CString(L"KOBAR_BarShapes"));
    // A language index outside the list, like a name without a row, gives back the name as passed.
    EXPECT_EQ(texts.getTableLangName(L"tbl_LayerNames", L"KOBAR_Positionen", 9), CString(L"KOBAR_Positionen"));
    EXPECT_EQ(texts.getTableLangName(L"tbl_LayerNames", L"Mine", 1), CString(L"Mine"));
}

TEST_F(TranslationDBTest, AnotherApplicationLanguageTranslatesInThatLanguageAtOnce)
{
    EXPECT_EQ(texts.getApplLanguageName(), CString(L"English"));
    // The same word is asked before and after the change, so an English answer kept from the first
    // look-up would show up below.
    EXPECT_EQ(texts.getTranslation(L"german", false), CString(L"German"));
    texts.setApplLanguage(0);
    EXPECT_EQ(texts.applLanguageName(), CString(L"german"));
    EXPECT_EQ(texts.getApplLanguageName(), CString(L"Deutsch"));
    EXPECT_EQ(texts.getTranslation(L"german", false), CString(L"Deutsch"));
    texts.setApplLanguage(3);
    EXPECT_EQ(texts.getApplLanguageName(), CString(L""));
    EXPECT_EQ(texts.getTranslation(L"german", false), CString(L"?"));
}

TEST(TranslationDB, AnApplicationLanguageOutsideTheListAnswersMissingTexts)
{
    TestAppFolder folder;
    KOBAR_TranslationDB texts;
    // Opening succeeds even with an index outside the list; the look-ups have to cope with it.
    // Messages read as a question mark with their address, and commands keep their own name.
    ASSERT_TRUE(texts.openDatabase(folder.windowsRoot() + L"\\databases", 5));
    EXPECT_EQ(texts.applLanguageName(), CString(L""));
    EXPECT_EQ(texts.getMessageText(1, 21), CString(L"? (001/021)"));
    EXPECT_EQ(texts.getCmdTranslation(L"POSMAIN"), CString(L"POSMAIN"));
}

TEST(TranslationDB, AMissingDatabaseIsNotCreated)
{
    TestAppFolder folder;
    folder.remove("databases/Translation.db3");
    KOBAR_TranslationDB texts;
    // Cleared first because the test counts the message boxes shown.
    DialogDriver::instance().clear();
    EXPECT_FALSE(texts.openDatabase(folder.windowsRoot() + L"\\databases", 0));
    ASSERT_EQ(shownMessageBoxes().size(), 1u);
    EXPECT_EQ(shownMessageBoxes()[0].text, L"Error opening Translation.db3.");
    // The mask leaves the icon bits, so the kind of buttons does not matter here.
    EXPECT_EQ(shownMessageBoxes()[0].type & MB_ICONMASK, MB_ICONWARNING);
    // SQLite creates a missing file when it is allowed to, so the failed open must not have left
    // an empty database behind.
    EXPECT_FALSE(std::filesystem::exists(folder.file("databases/Translation.db3")));
}
