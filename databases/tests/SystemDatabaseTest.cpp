#include "BuiltDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The start-up chain only updates rows, so each of these must be shipped.
const std::vector<std::string> kInstallationSettings = {
    "ApplLang", "ApplType", "MainVersion",  "SubVersion", "CadName",
    "CadPath",  "CadReg",   "ShowProfiles", "UseProfile",
};

bool isWholeNumber(const std::string& text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

class SystemDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_system.isOpen()) << m_system.error(); }

    // Name and value by position, as the readers take them.
    std::string valueOf(const std::string& name) const
    {
        std::string value;
        int found = 0;
        for (const BuiltDatabase::Row& row : m_system.rows("SELECT * FROM tbl_System")) {
            if (row.at(0) == name) {
                value = row.at(1);
                ++found;
            }
        }
        EXPECT_EQ(found, 1) << name;
        return value;
    }

    BuiltDatabase m_system{"system/kobar.db3"};
};

TEST_F(SystemDatabaseTest, EveryInstallationSettingIsShippedOnce)
{
    EXPECT_GE(m_system.columnNames("tbl_System").size(), 2u);
    for (const std::string& name : kInstallationSettings) {
        SCOPED_TRACE(name);
        valueOf(name);
    }
}

TEST_F(SystemDatabaseTest, LanguageAndVersionAreUsable)
{
    BuiltDatabase translation("databases/Translation.db3");
    ASSERT_TRUE(translation.isOpen()) << translation.error();
    const std::string language = valueOf("ApplLang");
    ASSERT_TRUE(isWholeNumber(language)) << language;
    EXPECT_LT(std::stoul(language), translation.rows("SELECT * FROM tbl_AppLanguage").size());

    EXPECT_EQ(valueOf("ApplType"), "Full");
    EXPECT_TRUE(isWholeNumber(valueOf("MainVersion")));
    EXPECT_TRUE(isWholeNumber(valueOf("SubVersion")));
    EXPECT_EQ(valueOf("ShowProfiles"), "1");
}

} // namespace
