/*
 * Pins the host clock to a fixed local time to check formatting, then removes the pin to check
 * that the system clock takes over, and tests date validation without any clock.
 */
#include "mfc/CTime.h"

#include <gtest/gtest.h>

namespace {

class CTimeTest : public ::testing::Test {
protected:
    void TearDown() override { setHostClock(std::nullopt); }
};

TEST_F(CTimeTest, TheHostClockGivesTodayAsSetAndFormatsWithLeadingZeros)
{
    setHostClock(LocalDateTime{2024, 3, 5, 9, 7, 0});
    const CTime now = CTime::GetCurrentTime();
    EXPECT_EQ(now.Format(L"%d, %m, %Y"), L"05, 03, 2024");
    // %y gives the two-digit year, %% a single percent sign, and the unknown %q stays as written.
    EXPECT_EQ(now.Format(L"%H:%M:%S %y 100%% %q"), L"09:07:00 24 100% %q");
}

TEST_F(CTimeTest, WithoutASetTimeTheSystemClockAnswers)
{
    setHostClock(std::nullopt);
    EXPECT_TRUE(isValidDateTime(hostLocalTime()));
    EXPECT_GE(CTime::GetCurrentTime().GetYear(), 2024);
}

TEST_F(CTimeTest, OnlyRealDaysAreValid)
{
    EXPECT_TRUE(isValidDateTime({2024, 2, 29}));
    EXPECT_FALSE(isValidDateTime({2023, 2, 29}));
    EXPECT_FALSE(isValidDateTime({2024, 13, 1}));
    EXPECT_FALSE(isValidDateTime({2024, 4, 31}));
    EXPECT_FALSE(isValidDateTime({2024, 4, 30, 24, 0, 0}));
}

} // namespace
