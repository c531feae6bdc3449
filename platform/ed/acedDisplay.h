#pragma once
// Refreshing what the host shows (see Display) and temporary vectors.
#include "ed/adsTypes.h"

int acedUpdateDisplay();
int ads_regen();
// A vector shown until the next redraw: from and to in user coordinates; highlighted when
// highlight is not 0.
int acedGrDraw(const ads_point from, const ads_point to, int color, int highlight);
// Redraws the drawing (mode 0), which takes the temporary vectors away.
int acedRedraw(const void* entity, int mode);
