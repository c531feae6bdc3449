/*
 * Answers with a stored date and time if one is set, and otherwise reads the system clock. A
 * stored time stands still until it is replaced or removed.
 */
#include "win/HostClock.h"

#include <ctime>

namespace {

// A static inside the function is created on first use, so it is ready however early it is called.
std::optional<LocalDateTime>& fixedTime()
{
    static std::optional<LocalDateTime> time;
    return time;
}

// The month must be 1 to 12, since it indexes the table. 2000 and 2024 are leap years, 1900 is
// not.
int daysInMonth(int year, int month)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

} // namespace

LocalDateTime hostLocalTime()
{
    if (fixedTime())
        return *fixedTime();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void setHostClock(std::optional<LocalDateTime> fixed)
{
    fixedTime() = fixed;
}

bool isValidDateTime(const LocalDateTime& time)
{
    // The order matters: the month's range is checked before daysInMonth uses it.
    return time.year >= 1 && time.year <= 9999 && time.month >= 1 && time.month <= 12 && time.day >= 1 &&
           time.day <= daysInMonth(time.year, time.month) && time.hour >= 0 && time.hour < 24 && time.minute >= 0 &&
           time.minute < 60 && time.second >= 0 && time.second < 60;
}
