/*
 * Picks a stored format for a sheet by first fit, so the result depends on the order in which the
 * list was read. The choice of orientation runs that lookup twice on copies of the size, then
 * compares both results. The arrays are parallel: one index means one format in all three.
 */
#include "KOBAR_PaperList.h"

#include "KOBAR_ReferenceData.h"

#include <algorithm>

bool KOBAR_PaperList::load(KOBAR_ReferenceData& reference)
{
    return reference.getPaperSizes(names_, widths_, heights_);
}

CString KOBAR_PaperList::findClosestPaperFormat(int& width, int& height) const
{
    if (names_.isEmpty())
        return CString();
    int chosen = names_.length() - 1;
    for (int i = 0; i < names_.length(); ++i) {
        if (widths_[i] >= width && heights_[i] >= height) {
            chosen = i;
            break;
        }
    }
    width = widths_[chosen];
    height = heights_[chosen];
    return names_[chosen];
}

CString KOBAR_PaperList::findClosestPaper(int& width, int& height, bool& turned, int maxHeight) const
{
    if (names_.isEmpty())
        return CString();
    const auto capped = [maxHeight](int value) { return maxHeight > 0 ? std::min(value, maxHeight) : value; };
    int uprightWidth = width, uprightHeight = capped(height);
    const CString upright = findClosestPaperFormat(uprightWidth, uprightHeight);
    int turnedWidth = height, turnedHeight = capped(width);
    const CString turnedPaper = findClosestPaperFormat(turnedWidth, turnedHeight);

    const bool uprightCovers = uprightWidth >= width && uprightHeight >= height;
    const bool turnedCovers = turnedHeight >= width && turnedWidth >= height;
    bool chooseTurned = false;
    // With formats 2100 x 2970, 2970 x 4200 and 4200 x 5940, a sheet of 4200 x 2970 finds the
    // third upright and the second turned. Both cover it, the second has the smaller area, so
    // turned wins and the size returned is 4200 x 2970.
    if (uprightCovers)
        chooseTurned = turnedCovers && uprightWidth * uprightHeight > turnedWidth * turnedHeight;
    else
        chooseTurned = turnedCovers || turnedWidth >= uprightWidth;

    turned = chooseTurned;
    if (chooseTurned) {
        width = turnedHeight;
        height = turnedWidth;
        return turnedPaper;
    }
    width = uprightWidth;
    height = uprightHeight;
    return upright;
}
