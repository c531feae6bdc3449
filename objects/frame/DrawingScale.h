#pragma once
// The unit (millimetres per drawing unit) and scale (N of 1:N) that objects keep and divide by. A
// value read from a file or a setting that is not positive would divide by zero: it falls back to
// the drawing's setting, and to 1 when that is not usable either (or there is no service).
int validDrawingUnit(int unit);
int validDrawingScale(int scale);
// Drawing units per paper millimetre, N / unit as a real: 1:50 in centimetres gives 5, 1:1 in
// metres 0.001 (never 0, as an integer division would give).
double paperToDrawing(int scale, int unit);
