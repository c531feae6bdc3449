#pragma once
// A point in local time, as the toolkit's time class gives it: the host's clock (win/HostClock.h)
// and its text by a strftime-style format.
#include "mfc/CString.h"
#include "win/HostClock.h"

class CTime {
public:
    CTime() = default;
    explicit CTime(const LocalDateTime& time) : time_(time) {}

    static CTime GetCurrentTime();

    int GetYear() const { return time_.year; }
    int GetMonth() const { return time_.month; }
    int GetDay() const { return time_.day; }
    int GetHour() const { return time_.hour; }
    int GetMinute() const { return time_.minute; }
    int GetSecond() const { return time_.second; }

    // %d %m %Y %y %H %M %S and %% as strftime writes them (numbers with leading zeros); any other
    // character is copied.
    CString Format(LPCTSTR format) const;

private:
    LocalDateTime time_;
};
