#pragma once
// How every dialog of the settings module starts: centred on its parent, the logo in its static,
// the caption and the texts of its controls from its text set.
#include "win/WinTypes.h"

#include <span>

class CStatic;
class CWnd;
class KOBAR_ArxService;

void startInitDialog(CWnd& dialog, CStatic& logo, KOBAR_ArxService& service, int textSet,
                     std::span<const UINT> translatedControls);
