#pragma once
// What the scale module's dialogs show alike: the offered scales and the drawing unit.
#include "mfc/CListBox.h"
#include "rx/AcArray.h"
#include "win/WinTypes.h"

inline constexpr int kMillimetreUnit = 1;
inline constexpr int kCentimetreUnit = 10;
inline constexpr int kMetreUnit = 1000;

// "1 : N" for each scale, the current one selected, or the first when it is not offered.
void fillScaleList(CListBox& list, const AcArray<int>& scales, int current);
// The radio button of the unit: millimetres, centimetres, metres for any other.
UINT unitButton(int unit);
