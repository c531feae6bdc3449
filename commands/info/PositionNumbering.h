#pragma once
// The position manager's renumberings. Each is worked out from the list as it was collected and
// then applied whole: every position it changes is opened before the first number changes, so that
// a position that cannot be changed (on a locked layer, open elsewhere) leaves every number as it
// was, and the command line names it. Two positions never end up with one number halfway, and no
// position ever takes a number outside 1 to 1000: a renumbering that would give one changes
// nothing and the command line says which position and number.
#include "db/AcDbObjectId.h"

class KOBAR_ArxService;
class KOBAR_SteelBars;

// The position of `from` takes `to`; the run of consecutive numbers that starts at `to` moves up
// by one, so that `to` stays unique.
bool setPositionNumber(KOBAR_ArxService& service, const KOBAR_SteelBars& positions, int from, int to);
// The positions of a and b exchange their numbers.
bool swapPositionNumbers(KOBAR_ArxService& service, const KOBAR_SteelBars& positions, int a, int b);
// The number and every one above it go up by one, which opens a gap at it.
bool shiftNumbersFrom(KOBAR_ArxService& service, const KOBAR_SteelBars& positions, int number);
// The position of `current` exchanges numbers with the one before (after) it in the list; current
// follows it. False on the first (last) entry.
bool swapWithPrevious(KOBAR_ArxService& service, const KOBAR_SteelBars& positions, int& current);
bool swapWithNext(KOBAR_ArxService& service, const KOBAR_SteelBars& positions, int& current);
// The positions are numbered 1, 2, 3, ... in list order; current follows the position that had it.
bool renumberAllPositions(KOBAR_ArxService& service, const KOBAR_SteelBars& positions, int& current);
