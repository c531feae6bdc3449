#pragma once
// What a new free grid distribution takes from the drawing's settings, whichever command makes it.
class KOBAR_ArxService;
class QZTRAusRasterFrei;

// Edge-bar offset, plot length, count side, single bar and edge bar modes.
void applyFreeGridSettings(KOBAR_ArxService& service, QZTRAusRasterFrei& grid);
