/*
 * Fills a scale list and finds the radio button for a unit; an unlisted scale selects the first
 * row, and an unmatched unit gives the metre button.
 */
#include "ScaleDialogControls.h"

#include "ScaleDialogIds.h"

#include "NumberText.h"

void fillScaleList(CListBox& list, const AcArray<int>& scales, int current)
{
    for (int scale : scales)
        list.AddString(L"1 : " + intToString(scale));
    const int listed = scales.find(current);
    list.SetCurSel(listed >= 0 ? listed : 0);
}

UINT unitButton(int unit)
{
    return unit == kMillimetreUnit ? kMillimetreButton : unit == kCentimetreUnit ? kCentimetreButton : kMetreButton;
}
