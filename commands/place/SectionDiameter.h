#pragma once
// The drawn dot diameter of bars in section, as both section dialogs show and take it: automatic
// (0, the bar's diameter on paper, at least minDiameter) or typed by hand (mm on paper).
#include "mfc/CString.h"

#include <optional>

class CEdit;
class CWnd;
class KOBAR_ArxService;

struct SectionDiameterControls {
    int automaticRadio;
    int manualRadio;
    int automaticEdit;
    int manualEdit;
};

// Shows the automatic size and the stored one (or, in automatic mode, the proposed cutDiameter
// in the disabled manual field).
void showSectionDiameter(CWnd& dialog, KOBAR_ArxService& service, const SectionDiameterControls& controls,
                         double stored, int positionDiameter, int scale);
// What the manual diameter field gives to store: its number, at most 100. An empty field gives
// nothing (the user is typing); a number of 0 or below, or text that is no number, would draw the
// dots outside the bar: it is refused with the dialog's message, the field selected for typing
// again, and nothing is stored.
std::optional<double> takeManualDiameter(CWnd& dialog, KOBAR_ArxService& service, CEdit& manualEdit);
