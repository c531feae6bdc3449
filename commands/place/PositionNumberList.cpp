/*
 * Fills a list box with bar shape numbers as text and reads the selected one back as a number.
 */
#include "PositionNumberList.h"

#include "KOBAR_SteelBars.h"
#include "NumberText.h"

#include "mfc/CListBox.h"

void fillPositionNumbers(CListBox& list, const KOBAR_SteelBars& barMarks, int number)
{
    for (int i = 0; i < barMarks.getCount(); ++i)
        if (barMarks.getKindAt(i) == KOBAR_SteelBars::kBarShape)
            list.AddString(intToString(barMarks.getNumberAt(i)));
    // An absent number gives -1, which clears the selection.
    list.SetCurSel(list.FindStringExact(-1, intToString(number)));
}

int selectedPositionNumber(const CListBox& list)
{
    const int selected = list.GetCurSel();
    // GetCurSel returns a negative value without a selection.
    if (selected < 0)
        return 0;
    CString text;
    list.GetText(selected, text);
    return textToInt(text);
}
