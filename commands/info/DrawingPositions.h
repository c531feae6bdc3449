#pragma once
// The drawing's positions, which the drawing check and the position manager work on.
class KOBAR_ArxService;
class KOBAR_SteelBars;

// Collects every position of the drawing; false when they cannot be read, or after the message
// (12, 1) when the drawing has none.
bool collectDrawingPositions(KOBAR_ArxService& service, KOBAR_SteelBars& positions);
