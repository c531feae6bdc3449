#pragma once
// The host's clock: the local date and time that commands read (today's date in a dialog). A script
// or a test sets it, so that what a command takes from it is the same on every run.
#include <optional>

struct LocalDateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The time set, else the system's local time.
LocalDateTime hostLocalTime();
// Nothing: the system's clock again.
void setHostClock(std::optional<LocalDateTime> fixed);
// A real day of the Gregorian calendar and a time of day.
bool isValidDateTime(const LocalDateTime& time);
