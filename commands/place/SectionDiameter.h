#pragma once
// The drawn dot diameter of bars in section, as both section dialogs show and take it: automatic
// (0, the bar's diameter on paper, at least minDiameter) or typed by hand (mm on paper).
#include "mfc/CString.h"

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
// What a typed manual diameter stores: 0 or no number gives minDiameter, at most 100.
double typedSectionDiameter(KOBAR_ArxService& service, const CString& text);
