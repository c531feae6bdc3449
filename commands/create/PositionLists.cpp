#include "PositionLists.h"

#include "CreateTexts.h"

#include "KOBAR_SteelBars.h"

#include "NumberText.h"

#include "mfc/CListBox.h"

#include <algorithm>

namespace {

constexpr int kNumbersTakenMessage = 18;

} // namespace

bool hasNumberForNewPosition(KOBAR_ArxService& service, const KOBAR_SteelBars& barMarks)
{
    if (barMarks.getNextNumber() != 0)
        return true;
    showCreateMessage(service, kNumbersTakenMessage, MB_OK | MB_ICONWARNING);
    return false;
}

void fillNumberList(CListBox& list, const KOBAR_SteelBars& barMarks, int& number, int ownNumber)
{
    list.ResetContent();
    const int next = barMarks.getNextNumber();
    if (number == 0)
        number = next;
    const int top = std::min(std::max(number, next), KOBAR_SteelBars::kHighestNumber);
    for (int i = 1; i <= top; ++i)
        if (!barMarks.hasNumber(i) || i == ownNumber)
            list.AddString(intToString(i));
    list.SetCurSel(list.FindStringExact(-1, intToString(number)));
}

void fillDiameterList(CListBox& list, const AcArray<int>& diameters, int diameter)
{
    list.ResetContent();
    int selected = 0;
    for (int i = 0; i < diameters.length(); ++i) {
        list.AddString(intToString(diameters[i]));
        if (diameters[i] == diameter)
            selected = i;
    }
    list.SetCurSel(selected);
}

int selectedValue(const CListBox& list)
{
    const int selected = list.GetCurSel();
    if (selected < 0)
        return 0;
    CString text;
    list.GetText(selected, text);
    return textToInt(text);
}
