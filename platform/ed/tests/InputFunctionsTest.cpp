#include "EditorFixture.h"

#include "ed/acedInput.h"

#include <cmath>
#include <cwchar>
#include <numbers>

class InputFunctionsTest : public EditorFixture {};

TEST_F(InputFunctionsTest, IntegersAreAskedForAgainUntilTheyFitTheFlags)
{
    answers({L"abc", L"2.5", L"0", L"-3", L"40000", L"7"});
    acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
    int value = 0;
    EXPECT_EQ(acedGetInt(L"\nNumber: ", &value), RTNORM);
    EXPECT_EQ(value, 7);
    const std::wstring log = transcript();
    EXPECT_EQ(log,
              L"Number: abc\nRequires an integer value.\nNumber: 2.5\nRequires an integer value.\nNumber: 0\n"
              L"Value must be positive and nonzero.\nNumber: -3\nValue must be positive and nonzero.\n"
              L"Number: 40000\nRequires an integer value.\nNumber: 7\n");
}

TEST_F(InputFunctionsTest, EnterAnswersNoneUnlessTheFlagsForbidIt)
{
    answers({L"", L"", L"4"});
    int value = 0;
    EXPECT_EQ(acedGetInt(L"A: ", &value), RTNONE);
    acedInitGet(RSG_NONULL, nullptr);
    EXPECT_EQ(acedGetInt(L"B: ", &value), RTNORM);
    EXPECT_EQ(value, 4);
}

TEST_F(InputFunctionsTest, FlagsAndKeywordsApplyToOneCallOnly)
{
    answers({L"0", L"Ja", L"0"});
    acedInitGet(RSG_NOZERO, L"Ja Nein _Yes No");
    double real = 1.0;
    EXPECT_EQ(acedGetReal(L"A: ", &real), RTKWORD);
    EXPECT_EQ(acedGetReal(L"B: ", &real), RTNORM);
    EXPECT_EQ(real, 0.0);
    EXPECT_EQ(transcript(), L"A: 0\nValue must be nonzero.\nA: Ja\nB: 0\n");
}

TEST_F(InputFunctionsTest, KeywordsAnswerTheirGlobalNames)
{
    struct Case {
        const wchar_t* answer;
        int status;
        const wchar_t* keyword;
    } cases[] = {{L"ja", RTKWORD, L"Yes"},   {L"N", RTKWORD, L"No"},        {L"_Yes", RTKWORD, L"Yes"},
                 {L"_no", RTKWORD, L"No"},   {L"LT", RTKWORD, L"LType"},    {L"ltyp", RTKWORD, L"LType"},
                 {L"3,4", RTNORM, nullptr}, {L"*CANCEL*", RTCAN, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "answer " << std::string(c.answer, c.answer + std::wcslen(c.answer)));
        InputQueue::instance().add(c.answer);
        acedInitGet(0, L"Ja Nein LType _Yes No LType");
        ads_point p;
        EXPECT_EQ(acedGetPoint(nullptr, L"Point: ", p), c.status);
        if (c.keyword != nullptr) {
            ACHAR keyword[32];
            acedGetInput(keyword);
            EXPECT_STREQ(keyword, c.keyword);
        }
    }
}

TEST_F(InputFunctionsTest, GetKwordRefusesOtherAnswers)
{
    answers({L"Maybe", L"n"});
    acedInitGet(RSG_NONULL, L"Yes No");
    ACHAR result[256];
    EXPECT_EQ(acedGetKword(L"Sure? [Yes/No]: ", result), RTNORM);
    EXPECT_STREQ(result, L"No");
    EXPECT_NE(transcript().find(L"Invalid option keyword."), std::wstring::npos);
}

TEST_F(InputFunctionsTest, OtherInputIsAKeywordWhenAllowed)
{
    answers({L"anything"});
    acedInitGet(RSG_OTHER, L"Yes");
    int value = 0;
    EXPECT_EQ(acedGetInt(L"N: ", &value), RTKWORD);
    ACHAR text[32];
    acedGetInput(text);
    EXPECT_STREQ(text, L"anything");
}

TEST_F(InputFunctionsTest, PointsReadAbsoluteRelativeAndPolarForms)
{
    answers({L"10,20", L"@5,5", L"@10<90", L"1,2,3", L"x"});
    ads_point p;
    ASSERT_EQ(acedGetPoint(nullptr, L"P: ", p), RTNORM);
    EXPECT_DOUBLE_EQ(p[0], 10.0);
    ASSERT_EQ(acedGetPoint(nullptr, L"P: ", p), RTNORM);
    EXPECT_DOUBLE_EQ(p[0], 15.0);
    EXPECT_DOUBLE_EQ(p[1], 25.0);
    ASSERT_EQ(acedGetPoint(nullptr, L"P: ", p), RTNORM);
    EXPECT_NEAR(p[0], 15.0, 1e-12);
    EXPECT_NEAR(p[1], 35.0, 1e-12);
    ASSERT_EQ(acedGetPoint(nullptr, L"P: ", p), RTNORM);
    EXPECT_DOUBLE_EQ(p[2], 3.0);
    EXPECT_EQ(acedGetPoint(nullptr, L"P: ", p), RTCAN);
    EXPECT_NE(transcript().find(L"Point or option keyword required."), std::wstring::npos);
}

TEST_F(InputFunctionsTest, DistancesAndAnglesTakeNumbersOrPoints)
{
    ads_point base = {1.0, 1.0, 0.0};
    ads_real value = 0.0;
    answers({L"2.5", L"4,5", L"0,0", L"3,4", L"90", L"1,2"});
    ASSERT_EQ(acedGetDist(base, L"D: ", &value), RTNORM);
    EXPECT_DOUBLE_EQ(value, 2.5);
    ASSERT_EQ(acedGetDist(base, L"D: ", &value), RTNORM);
    EXPECT_DOUBLE_EQ(value, 5.0);
    ASSERT_EQ(acedGetDist(nullptr, L"D: ", &value), RTNORM);
    EXPECT_DOUBLE_EQ(value, 5.0);
    EXPECT_NE(transcript().find(L"Specify second point: 3,4"), std::wstring::npos);
    ASSERT_EQ(acedGetOrient(nullptr, L"A: ", &value), RTNORM);
    EXPECT_DOUBLE_EQ(value, std::numbers::pi / 2.0);
    ASSERT_EQ(acedGetAngle(base, L"A: ", &value), RTNORM);
    EXPECT_DOUBLE_EQ(value, std::numbers::pi / 2.0);
}

TEST_F(InputFunctionsTest, TextEndsAtABlankUnlessOnlyEnterEnds)
{
    answers({L"two words", L"two words", L""});
    ACHAR text[256];
    ASSERT_EQ(acedGetString(0, L"T: ", text), RTNORM);
    EXPECT_STREQ(text, L"two");
    ASSERT_EQ(acedGetString(0, L"T: ", text), RTNORM);
    EXPECT_STREQ(text, L"words");
    ASSERT_EQ(acedGetString(1, L"T: ", text), RTNORM);
    EXPECT_STREQ(text, L"two words");
    ASSERT_EQ(acedGetString(1, L"T: ", text), RTNORM);
    EXPECT_STREQ(text, L"");
}

// A text is never cut: one the buffer cannot hold is refused whole and asked again.
TEST_F(InputFunctionsTest, ATextLongerThanTheBufferIsRefusedWithItsLimit)
{
    answers({L"abcdef", L"abc"});
    ACHAR small[4];
    EXPECT_EQ(acedGetString(1, L"T: ", small, 4), RTNORM);
    EXPECT_STREQ(small, L"abc");
    EXPECT_NE(Transcript::instance().text().find(L"longer than the 3 characters this prompt takes"),
              std::wstring::npos);
    // A blank ends the word that is measured; the rest waits for the next question.
    answers({L"abcdef gh", L"ab gh"});
    EXPECT_EQ(acedGetString(0, L"T: ", small, 4), RTNORM);
    EXPECT_STREQ(small, L"ab");
    EXPECT_EQ(acedGetString(0, L"T: ", small, 4), RTNORM);
    EXPECT_STREQ(small, L"gh");
}
