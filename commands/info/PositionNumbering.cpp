/*
 * Turns a requested change of position numbers into a list of id, listed number and new number,
 * then applies that list as a whole. The public functions look numbers up in the collected list
 * and work out the changes; applyRenumbering does the writing and has the bar lists updated
 * afterwards. The collected list is const here and keeps the old numbers, which later lookups
 * count on. Moving and shifting walk it from an index towards its end, so they need it in
 * ascending order of number.
 */
#include "PositionNumbering.h"

#include "InfoTexts.h"

#include "KOBAR_SteelBars.h"
#include "NumberText.h"
#include "PositionRenumbering.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "ed/acutPrint.h"

#include <memory>
#include <vector>

namespace {

struct NumberChange {
    AcDbObjectId id;
    // The number the user knows the position by, for the note when it is in the way.
    int listedNumber = 0;
    int number = 0;
};
using Renumbering = std::vector<NumberChange>;

void noteInTheWay(KOBAR_ArxService& service, int number)
{
    const CString text = withArgument(service.getCommandText(kInfoTextGroup, kPositionInTheWayText), intToString(number));
    acutPrintf(L"%ls", static_cast<const wchar_t*>(text));
}

void noteOutOfRange(KOBAR_ArxService& service, const NumberChange& change)
{
    const CString text = withArguments(service.getCommandText(kInfoTextGroup, kNumberOutOfRangeText),
                                       {intToString(change.listedNumber), intToString(change.number)});
    acutPrintf(L"%ls", static_cast<const wchar_t*>(text));
}

// A position takes only a number from 1 to the highest one: the list, the lists and the labels
// know no other, and one outside would leave the manager's list.
bool isPositionNumber(int number)
{
    return number >= 1 && number <= KOBAR_SteelBars::kHighestNumber;
}

// Checks every number and opens every position first: a number out of range or a position
// that cannot be opened for write changes nothing.
bool applyRenumbering(KOBAR_ArxService& service, const Renumbering& changes)
{
    // Nothing to change counts as failure here, so renumberAllPositions handles that case itself
    // before calling.
    if (changes.empty())
        return false;
    for (const NumberChange& change : changes)
        if (!isPositionNumber(change.number)) {
            noteOutOfRange(service, change);
            return false;
        }
    // The pointers hold every position open until the last one has opened. An early return
    // destroys them, which closes the positions with no number written.
    std::vector<std::unique_ptr<AcDbEntityPointer>> opened;
    opened.reserve(changes.size());
    for (const NumberChange& change : changes) {
        opened.push_back(std::make_unique<AcDbEntityPointer>(change.id, AcDb::kForWrite));
        if (opened.back()->openStatus() != Acad::eOk) {
            noteInTheWay(service, change.listedNumber);
            return false;
        }
    }
    for (size_t i = 0; i < changes.size(); ++i)
        setShapeNumber(*opened[i]->object(), changes[i].number);
    // Closes the positions first, so that the update does not meet them still open for write.
    opened.clear();
    // The bar lists count by number.
    service.updateStabListe();
    return true;
}

NumberChange changeAt(const KOBAR_SteelBars& positions, int index, int number)
{
    return {positions.getIdAt(index), positions.getNumberAt(index), number};
}

// Expects `current` to be the number at `index`. In the list 2, 4, 7 with current 4 and the next
// entry as other, 4 becomes 7, 7 becomes 4 and current ends as 7. On failure current is untouched.
bool swapEntries(KOBAR_ArxService& service, const KOBAR_SteelBars& positions, int index, int other, int& current)
{
    if (other < 0 || other >= positions.count())
        return false;
    const int otherNumber = positions.getNumberAt(other);
    if (!applyRenumbering(service, {changeAt(positions, index, otherNumber), changeAt(positions, other, current)}))
        return false;
    current = otherNumber;
    return true;
}

} // namespace

// With 1, 2, 3, 5, moving 5 to 2 gives 5 to 2, 2 to 3 and 3 to 4, so the list ends as 1, 2, 3, 4.
// If `to` is free, only the one position changes.
bool setPositionNumber(KOBAR_ArxService& service, const KOBAR_SteelBars& positions, int from, int to)
{
    int moved = 0;
    if (!positions.findNumber(from, moved))
        return false;
    Renumbering changes{changeAt(positions, moved, to)};
    int first = 0;
    if (positions.findNumber(to, first)) {
        int next = to;
        for (int i = first; i < positions.count(); ++i) {
            // The moved position already has its change; a second entry would open it twice.
            if (i == moved)
                continue;
            // The first gap ends the run, because the number before it can move up without meeting
            // another. The number the moved position gives up is such a gap.
            if (positions.getNumberAt(i) != next)
                break;
            changes.push_back(changeAt(positions, i, next + 1));
            ++next;
        }
    }
    return applyRenumbering(service, changes);
}

bool swapPositionNumbers(KOBAR_ArxService& service, const KOBAR_SteelBars& positions, int a, int b)
{
    int first = 0;
    int second = 0;
    // Equal numbers would list one position twice, so they are refused along with unknown ones.
    if (a == b || !positions.findNumber(a, first) || !positions.findNumber(b, second))
        return false;
    return applyRenumbering(service, {changeAt(positions, first, b), changeAt(positions, second, a)});
}

bool shiftNumbersFrom(KOBAR_ArxService& service, const KOBAR_SteelBars& positions, int number)
{
    int first = 0;
    if (!positions.findNumber(number, first))
        return false;
    Renumbering changes;
    // Gaps above the number are kept: 3, 4, 8 shifted from 3 become 4, 5, 9. If the last is
    // already the highest number, the whole shift is refused.
    for (int i = first; i < positions.count(); ++i)
        changes.push_back(changeAt(positions, i, positions.getNumberAt(i) + 1));
    return applyRenumbering(service, changes);
}

bool swapWithPrevious(KOBAR_ArxService& service, const KOBAR_SteelBars& positions, int& current)
{
    int index = 0;
    return positions.findNumber(current, index) && swapEntries(service, positions, index, index - 1, current);
}

bool swapWithNext(KOBAR_ArxService& service, const KOBAR_SteelBars& positions, int& current)
{
    int index = 0;
    return positions.findNumber(current, index) && swapEntries(service, positions, index, index + 1, current);
}

bool renumberAllPositions(KOBAR_ArxService& service, const KOBAR_SteelBars& positions, int& current)
{
    Renumbering changes;
    for (int i = 0; i < positions.count(); ++i)
        if (positions.getNumberAt(i) != i + 1)
            changes.push_back(changeAt(positions, i, i + 1));
    // Numbers already in sequence, or an empty list, are a success without any write.
    if (changes.empty())
        return true;
    if (!applyRenumbering(service, changes))
        return false;
    // The current number follows the position that had it.
    int index = 0;
    // Looks up the old number in the unchanged list: with 2, 5, 7 and current 5 the index is 1, so
    // current becomes 2.
    if (positions.findNumber(current, index))
        current = index + 1;
    return true;
}
