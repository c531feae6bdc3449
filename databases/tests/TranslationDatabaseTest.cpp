#include "BuiltDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Every message of group 1 that a module shows: start-up chain, data module, shared helpers.
const std::vector<int> kGroupOneMessages = {2, 4, 6, 7, 9, 20, 21, 30, 31, 150, 151, 152, 200, 201, 210};

// The command-line texts and messages of the settings module.
const std::vector<int> kGroupEightCommandTexts = {1, 2, 3, 4, 5, 6, 7};
const std::vector<int> kGroupEightMessages = {1, 2, 4, 5, 6, 7, 8, 9, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 27};

// The item texts of the object module's right-click menus.
const std::vector<int> kGroupTwoContextTexts = {11,  101, 102, 103, 104, 105, 111, 121, 122, 131, 141, 142, 143,
                                               144, 151, 152, 153, 154, 155, 156, 157, 161, 162, 163, 164, 165,
                                               171, 172, 173, 174, 175, 176, 181, 182, 183, 184, 185, 186, 187};

// The command-line texts of the layer tools.
const std::vector<int> kLayerToolsCommandTexts = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

// The command-line texts of the mesh commands.
const std::vector<int> kMeshCommandTexts = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

// The address as the reader writes it: at least three digits.
std::string textNumber(int number)
{
    std::string digits = std::to_string(number);
    return std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

class TranslationDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_translation.isOpen()) << m_translation.error();
        ASSERT_TRUE(m_appldata.isOpen()) << m_appldata.error();
    }

    // Column 1 of the language tables in tid order: the language's column in the text tables.
    std::vector<std::string> languages(const std::string& table) const
    {
        std::vector<std::string> names;
        for (const BuiltDatabase::Row& row : m_translation.rows("SELECT * FROM " + table + " ORDER BY tid"))
            names.push_back(row.at(1));
        return names;
    }

    BuiltDatabase m_translation{"databases/Translation.db3"};
    BuiltDatabase m_appldata{"databases/Appldata.db3"};
};

TEST_F(TranslationDatabaseTest, LanguageZeroIsGermanAndOneIsEnglish)
{
    const std::vector<std::string> expected = {"german", "english"};
    EXPECT_EQ(languages("tbl_AppLanguage"), expected);
    EXPECT_EQ(languages("tbl_WorkLanguage"), expected);
    // the language dialogs show each language column through the application translation
    for (const std::string& language : languages("tbl_AppLanguage")) {
        for (const std::string& shownIn : languages("tbl_AppLanguage")) {
            const auto texts = m_translation.column(
                "SELECT " + shownIn + " FROM tbl_ApplTranslation WHERE tid = ?1", {language});
            ASSERT_EQ(texts.size(), 1u) << language;
            EXPECT_FALSE(texts.front().empty()) << language << " in " << shownIn;
        }
    }
}

TEST_F(TranslationDatabaseTest, EveryTextTableHoldsEveryLanguageUnderThreeDigitAddresses)
{
    const auto tables = m_translation.column("SELECT name FROM sqlite_schema WHERE type = 'table' AND "
                                             "(name GLOB 'tbl_*Text_[0-9][0-9][0-9]*' OR "
                                             "name GLOB 'tbl_DialogElement_[0-9][0-9][0-9]*')");
    ASSERT_FALSE(tables.empty());
    for (const std::string& table : tables) {
        SCOPED_TRACE(table);
        const auto columns = m_translation.columnNames(table);
        ASSERT_FALSE(columns.empty());
        EXPECT_EQ(columns.front(), "tid");
        for (const std::string& language : languages("tbl_AppLanguage"))
            EXPECT_NE(std::find(columns.begin(), columns.end(), language), columns.end()) << language;
        for (const std::string& tid : m_translation.column("SELECT tid FROM " + table)) {
            const bool digits = tid.size() >= 3 && std::all_of(tid.begin(), tid.end(),
                                                               [](char c) { return c >= '0' && c <= '9'; });
            EXPECT_TRUE(digits && (tid.size() == 3 || tid.front() != '0')) << "tid " << tid;
        }
    }
}

TEST_F(TranslationDatabaseTest, GroupOneMessagesMenuSettingsLayerToolAndMeshTextsExistInGermanAndEnglish)
{
    struct Texts {
        const char* table;
        const std::vector<int>& numbers;
    };
    for (const Texts& texts : {Texts{"tbl_MessageText_001", kGroupOneMessages},
                               Texts{"tbl_ContextText_002", kGroupTwoContextTexts},
                               Texts{"tbl_CommandText_008", kGroupEightCommandTexts},
                               Texts{"tbl_MessageText_008", kGroupEightMessages},
                               Texts{"tbl_CommandText_014", kLayerToolsCommandTexts},
                               Texts{"tbl_CommandText_006", kMeshCommandTexts}}) {
        for (const int number : texts.numbers) {
            SCOPED_TRACE(std::string(texts.table) + " " + std::to_string(number));
            const auto rows = m_translation.rows(
                std::string("SELECT german, english FROM ") + texts.table + " WHERE tid = ?1", {textNumber(number)});
            ASSERT_EQ(rows.size(), 1u);
            const std::string& german = rows.front().at(0);
            const std::string& english = rows.front().at(1);
            EXPECT_FALSE(german.empty());
            EXPECT_FALSE(english.empty());
            EXPECT_NE(german, english);
        }
    }
}

// A name the application creates in a drawing must exist in every work language, and two records
// must never end up with the same name in one language.
TEST_F(TranslationDatabaseTest, EveryLayerLinetypeAndStyleHasANameInEveryWorkLanguage)
{
    struct Names {
        const char* sourceQuery;
        const char* namesTable;
    };
    const std::vector<Names> kinds = {
        {"SELECT name FROM tbl_Appl_Layers", "tbl_LayerNames"},
        {"SELECT typeName FROM tbl_Appl_Linetypes", "tbl_LinetypeNames"},
        {"SELECT name FROM tbl_Appl_Styles", "tbl_StyleNames"},
    };
    for (const Names& kind : kinds) {
        SCOPED_TRACE(kind.namesTable);
        const auto systemNames = m_appldata.column(kind.sourceQuery);
        ASSERT_FALSE(systemNames.empty());
        for (const std::string& language : languages("tbl_WorkLanguage")) {
            std::set<std::string> seen;
            for (const std::string& name : systemNames) {
                const auto translated = m_translation.column(
                    "SELECT " + language + " FROM " + kind.namesTable + " WHERE tid = ?1", {name});
                ASSERT_EQ(translated.size(), 1u) << name;
                EXPECT_FALSE(translated.front().empty()) << name << " in " << language;
                EXPECT_TRUE(seen.insert(translated.front()).second)
                    << translated.front() << " twice in " << language;
            }
        }
    }
}

} // namespace
