#pragma once
// The list of position numbers the placing dialogs offer: the drawing's bar shapes in ascending
// order, special shapes left out.
#include "mfc/CString.h"

class CListBox;
class KOBAR_SteelBars;

// Fills the list and selects the entry of the number (none when it is not offered).
void fillPositionNumbers(CListBox& list, const KOBAR_SteelBars& barMarks, int number);
// The number of the selected entry; 0 without a selection.
int selectedPositionNumber(const CListBox& list);
