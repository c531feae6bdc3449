#include "ModuleHelpers.h"

#include "CommandNames.h"

#include <utility>

void adjustDeepCloneContext(AcDb::DeepCloneType& context)
{
    const CString command = getCommandNames();
    if (context == AcDb::kDcCopy && (command == L"PASTECLIP" || command == L"PASTEORIG"))
        context = AcDb::kDcExplode;
}

int calculateSelectMode(AcDbObjectId first, AcDbObjectId second, AcDbObjectId third)
{
    constexpr int kNoneSelected = 3;
    int mode = kNoneSelected;
    if (isInSelectionSet(first))
        mode += 1;
    if (isInSelectionSet(second))
        mode += 2;
    if (isInSelectionSet(third))
        mode += 4;
    return mode;
}

void quickSortStrings(int first, int last, AcArray<CString>& texts)
{
    if (first >= last)
        return;
    const CString pivot = texts[(first + last) / 2];
    int left = first;
    int right = last;
    while (left <= right) {
        while (texts[left].str() < pivot.str())
            ++left;
        while (texts[right].str() > pivot.str())
            --right;
        if (left <= right) {
            std::swap(texts[left], texts[right]);
            ++left;
            --right;
        }
    }
    quickSortStrings(first, right, texts);
    quickSortStrings(left, last, texts);
}

AcArray<CString> sortStrings(const AcArray<CString>& texts)
{
    AcArray<CString> sorted = texts;
    quickSortStrings(0, sorted.length() - 1, sorted);
    return sorted;
}
