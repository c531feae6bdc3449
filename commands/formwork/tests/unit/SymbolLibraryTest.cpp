// The symbol library's folder and name rules: which entries are categories, which files symbols,
// and what a file name says about the symbol's mode, label, block and scale.
#include "SymbolLibrary.h"

#include "TestAppFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Converting to std::wstring lets one EXPECT_EQ compare a whole listing with a literal list, so
// count, spelling and order are checked together.
std::vector<std::wstring> texts(const std::vector<CString>& names)
{
    std::vector<std::wstring> shown;
    for (const CString& name : names)
        shown.push_back(name.str());
    return shown;
}

class SymbolLibraryTest : public ::testing::Test {
protected:
    // create_directories makes missing parents too, so a nested path can be given in one call.
    void makeFolder(const std::string& relative) { std::filesystem::create_directories(folder.file(relative)); }
    // An ofstream creates no parent folders and its failure goes unnoticed here, so makeFolder has
    // to run for the parent first.
    void makeFile(const std::string& relative) { std::ofstream(folder.file(relative)) << "x"; }

    // googletest builds a new fixture object for each TEST_F, so no test sees a folder member that
    // another has filled.
    TestAppFolder folder;
};

TEST_F(SymbolLibraryTest, CategoriesAreTheFoldersWithoutADotInAStableOrderDotEntriesSkippedByName)
{
    // "+Neu" and "-Alt" sort before "." and "..": skipping the first entry would lose one of them.
    for (const char* name : {"Bibliothek/Wände", "Bibliothek/01_Türen", "Bibliothek/-Alt", "Bibliothek/+Neu", "Bibliothek/alt.bak"})
        makeFolder(name);
    // A plain file beside the folders: it must not turn up in the expected list below.
    makeFile("Bibliothek/liesmich.txt");
    EXPECT_EQ(symbolLibraryFolder(L"C:\\Kobar"), L"C:\\Kobar\\Symbols");
    const CString library = folder.windowsFile("Bibliothek");
    const SymbolCategories first = listSymbolCategories(library);
    EXPECT_TRUE(first.folderFound);
    // Four of the five folders remain, since alt.bak has a dot. The order is that of the character
    // codes: plus, minus, digits, then letters.
    EXPECT_EQ(texts(first.names), (std::vector<std::wstring>{L"+Neu", L"-Alt", L"01_Türen", L"Wände"}));
    EXPECT_EQ(texts(listSymbolCategories(library).names), texts(first.names)) << "the same order every time";
    // The name that starts with a letter gets a leading underscore, the one that starts with
    // digits stays as it is.
    EXPECT_EQ(categoryListText(L"Wände"), L"_Wände");
    EXPECT_EQ(categoryListText(L"01_Wände"), L"01_Wände");

    // folderFound tells a missing library from one without categories; the list of names is empty
    // in both cases.
    const SymbolCategories missing = listSymbolCategories(library + L"\\Fehlt");
    EXPECT_FALSE(missing.folderFound);
    EXPECT_TRUE(missing.names.empty());
}

TEST_F(SymbolLibraryTest, ACategoryShowsAtMostFiftyDrawingFiles)
{
    makeFolder("Bibliothek/Viele/Unterordner.dwg");
    makeFile("Bibliothek/Viele/Notiz.txt");
    // Numbers below 10 get a leading zero, so that S00 to S59 sort by name as they do by number.
    // With A.DWG there are 61 drawings, eleven above the limit.
    for (int i = 0; i < 60; ++i)
        makeFile("Bibliothek/Viele/S" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".dwg");
    makeFile("Bibliothek/Viele/A.DWG");
    const std::vector<CString> files = listSymbolFiles(folder.windowsFile("Bibliothek/Viele"));
    // ASSERT ends the test on a wrong size, because front() and back() on an empty vector are
    // undefined.
    ASSERT_EQ(files.size(), 50u);
    EXPECT_EQ(files.front(), L"A.DWG") << "the extension matches in any case";
    // A.DWG takes the first of the fifty places, which leaves 49 for S00 to S48.
    EXPECT_EQ(files.back(), L"S48.dwg");
    // For a missing folder this listing has no flag as the categories have, just an empty list.
    EXPECT_TRUE(listSymbolFiles(folder.windowsFile("Bibliothek/Fehlt")).empty());
}

TEST(SymbolNameTest, TheFileNameGivesModeLabelAndBlock)
{
    struct Case {
        const wchar_t* file;
        const wchar_t* mode;
        const wchar_t* label;
        const wchar_t* block;
        int code;
    };
    // The part between the first two underscores is the mode. With S, B1, B2, B3 or N the label
    // starts after it and the block name drops the first part: X_B1_Frame.dwg gives Frame and
    // KOBAR_B1_Frame. An unknown mode such as X is still returned, but label and block keep all
    // parts. With one underscore, as in Rohr_DN100.dwg, there is no mode.
    const Case cases[] = {
        {L"Tür_S_Flügel_links.dwg", L"S", L"Flügel\nlinks", L"KOBAR_S_Flügel_links", 1},
        {L"Tür.DWG", L"", L"Tür.DWG", L"KOBAR_Tür", 0},
        {L"W_S_Door.dwg", L"S", L"Door", L"KOBAR_S_Door", 1},
        {L"Door.dwg", L"", L"Door", L"KOBAR_Door", 0},
        {L"X_B1_Frame.dwg", L"B1", L"Frame", L"KOBAR_B1_Frame", 2},
        {L"X_B2_Frame.dwg", L"B2", L"Frame", L"KOBAR_B2_Frame", 3},
        {L"X_B3_Frame.dwg", L"B3", L"Frame", L"KOBAR_B3_Frame", 4},
        {L"X_N_Pfeil_Nord.dwg", L"N", L"Pfeil\nNord", L"KOBAR_N_Pfeil_Nord", 0},
        {L"Rohr_DN100.dwg", L"", L"Rohr\nDN100", L"KOBAR_Rohr_DN100", 0},
        {L"Rohr_X_Y.dwg", L"X", L"Rohr\nX\nY", L"KOBAR_Rohr_X_Y", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(symbolScalingMode(c.file), c.mode) << c.file;
        EXPECT_EQ(symbolLabel(c.file), c.label) << c.file;
        EXPECT_EQ(symbolBlockName(c.file), c.block) << c.file;
        // The code is taken from the mode just parsed, not from the table's mode, so each row
        // tests both steps in a chain. N, X and no mode all give 0.
        EXPECT_EQ(scalingModeCode(symbolScalingMode(c.file)), c.code) << c.file;
    }
}

TEST(SymbolNameTest, TheInsertionFactorFollowsModeUnitAndSpace)
{
    // 1:50 in centimetres, user scale 1.2.
    EXPECT_DOUBLE_EQ(symbolInsertionFactor(L"S", 50, 10, 1.2, true), 6.0);
    // With the last argument false, scale and unit drop out and 1.2 remains; with true it is 50 /
    // 10 * 1.2 = 6.
    EXPECT_DOUBLE_EQ(symbolInsertionFactor(L"S", 50, 10, 1.2, false), 1.2);
    // The B modes ignore the user scale and the drawing scale: B2 is 10 / unit, here 10 / 10,
    // whatever the last argument.
    EXPECT_DOUBLE_EQ(symbolInsertionFactor(L"B2", 50, 10, 1.2, true), 1.0);
    EXPECT_DOUBLE_EQ(symbolInsertionFactor(L"B2", 50, 10, 1.2, false), 1.0);
    // B1 is 1 / unit: 1 / 1 = 1, and 1 / 1000 = 0.001 in the next line.
    EXPECT_DOUBLE_EQ(symbolInsertionFactor(L"B1", 100, 1, 1.2, true), 1.0);
    EXPECT_DOUBLE_EQ(symbolInsertionFactor(L"B1", 100, 1000, 1.2, true), 0.001);
    EXPECT_DOUBLE_EQ(symbolInsertionFactor(L"B2", 100, 1, 1.2, true), 10.0);
    // B3 is 1000 / unit: 1000 / 10 = 100, and 1000 / 1000 = 1 in the next line.
    EXPECT_DOUBLE_EQ(symbolInsertionFactor(L"B3", 100, 10, 1.2, true), 100.0);
    EXPECT_DOUBLE_EQ(symbolInsertionFactor(L"B3", 100, 1000, 1.2, true), 1.0);
    // N and the empty mode return the user scale alone; 100 and 10 have no effect.
    EXPECT_DOUBLE_EQ(symbolInsertionFactor(L"N", 100, 10, 1.2, true), 1.2);
    EXPECT_DOUBLE_EQ(symbolInsertionFactor(L"", 100, 10, 0.7, true), 0.7);
}

TEST(SymbolNameTest, AStoredPageBeyondTheSymbolsIsTheFirstPage)
{
    // Pages count from 0 and hold twelve symbols, so page 1 needs a thirteenth. Page 4 starts
    // after 48 symbols and exists with 50; page 5 would start after 60 and falls back to 0.
    EXPECT_EQ(symbolPageInRange(1, 13), 1);
    EXPECT_EQ(symbolPageInRange(1, 12), 0);
    EXPECT_EQ(symbolPageInRange(4, 50), 4);
    EXPECT_EQ(symbolPageInRange(5, 50), 0);
    EXPECT_EQ(symbolPageInRange(-1, 50), 0);
    EXPECT_EQ(symbolPageInRange(0, 0), 0);
}

} // namespace
