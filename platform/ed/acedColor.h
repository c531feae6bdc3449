#pragma once
// Colours of the host's colour table, and its colour dialog.
#include "rx/Adesk.h"
#include "win/WinTypes.h"

// The RGB value (COLORREF) of a colour of the table; white for an index outside 1..255.
DWORD acedGetRGB(int colorIndex);
// The colour dialog, starting at color; by block (0) and by layer (256) are offered when
// allowMetaColor. The dialog driver answers it (script: "answer color 3", "answer color bylayer",
// "answer color cancel"); true with the chosen colour in color, false when it was cancelled or
// left unanswered.
bool acedSetColorDialog(int& color, bool allowMetaColor, int currentLayerColor);
