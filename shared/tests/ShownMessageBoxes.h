#pragma once
// The message boxes the headless user was shown since the dialog driver was last cleared.
#include "mfc/DialogDriver.h"

#include <vector>

inline std::vector<DriverLogEntry> shownMessageBoxes()
{
    std::vector<DriverLogEntry> boxes;
    for (const DriverLogEntry& entry : DialogDriver::instance().log())
        if (entry.kind == DriverLogEntry::Kind::MessageBox)
            boxes.push_back(entry);
    return boxes;
}
