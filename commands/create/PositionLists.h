#pragma once
// The number and diameter lists that the position and special-shape dialogs offer.
#include "rx/AcArray.h"

class CListBox;
class KOBAR_ArxService;
class KOBAR_SteelBars;

// False, and the user told so, when every position number is taken: no new position can be made.
bool hasNumberForNewPosition(KOBAR_ArxService& service, const KOBAR_SteelBars& barMarks);

// Every number from 1 up to the larger of the number and the next free one (at most the highest
// number a position can have) that is free or the own number; a number of 0 becomes the next free
// one (0 still when every number is taken). The number is selected.
void fillNumberList(CListBox& list, const KOBAR_SteelBars& barMarks, int& number, int ownNumber);
// The diameters as texts; the diameter selected, the first entry when it is not listed.
void fillDiameterList(CListBox& list, const AcArray<int>& diameters, int diameter);
// The value of the list's selected entry; 0 without a selection.
int selectedValue(const CListBox& list);
