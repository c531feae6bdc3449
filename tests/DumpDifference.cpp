/*
 * Walks two texts in step, one line from each per round, and stops at the first round that does
 * not match.
 */
#include "DumpDifference.h"

#include <sstream>

std::string firstDifference(const std::string& expected, const std::string& actual)
{
    std::istringstream was(expected);
    std::istringstream now(actual);
    std::string object;
    for (std::string wasLine, nowLine;;) {
        const bool moreWas = static_cast<bool>(std::getline(was, wasLine));
        const bool moreNow = static_cast<bool>(std::getline(now, nowLine));
        if (!moreWas && !moreNow)
            return "";
        // Done before the comparison, so a differing OBJECT line is itself the label; the label
        // comes from the actual dump.
        if (nowLine.rfind("OBJECT", 0) == 0)
            object = nowLine;
        if (!moreWas || !moreNow || wasLine != nowLine)
            return object + ": was \"" + (moreWas ? wasLine : "(end)") + "\", is \"" + (moreNow ? nowLine : "(end)") +
                   "\"";
    }
}
