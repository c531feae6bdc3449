#pragma once
// The formwork module's texts: text group 13 of the translation database.
#include "CommandTexts.h"

inline constexpr int kFormworkTextGroup = 13;

// Command-line texts of the group that several commands print.
inline constexpr int kNothingSelectedNote = 1;

// The command-line text (13, number), printed as it stands.
inline void printFormworkText(KOBAR_ArxService& service, int number)
{
    printCommandText(service, kFormworkTextGroup, number);
}
