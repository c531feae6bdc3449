#pragma once
// The bar of a special shape (helix, chair, angle loop) as its type and five parameters (mm)
// describe it: cut length, the outline of each view, and the data the bending export needs.
#include "ge/AcGePoint3dArray.h"
#include "rx/AcArray.h"

#include <cstdint>

enum SpecialShapeType : int {
    kSpecialHelix = 0,
    kSpecialChairVertical = 1,
    kSpecialChairInclined = 2,
    kSpecialAngleLoop = 3,
};

// Views of a special shape; a placement shows one, the shape keeps them as a bit set.
inline constexpr int kViewPlan = 1;
inline constexpr int kViewFront = 2;
inline constexpr int kViewSide = 4;

// Helix: a outer diameter, b pitch, c turns, d longest bar delivered, e lap length.
// Chairs: a height, b top bar, c each foot. Angle loop: a legs, b width, c length, d 0 for a
// square end, else a semicircle of diameter b.
struct SpecialShapeValues {
    int type = kSpecialHelix;
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    std::uint32_t c = 0;
    std::uint32_t d = 0;
    std::uint32_t e = 0;
    // Millimetres per drawing unit, never 0.
    int unit = 1;
};

// Drawing a helix turn by turn is bounded: a damaged record could ask for billions of turns.
inline constexpr std::uint32_t kMaxDrawnHelixTurns = 1000;
std::uint32_t drawnHelixTurns(std::uint32_t turns);

// The inclined legs of a chair lean 30 degrees from the vertical.
double inclinedLegLength(std::uint32_t height);
double inclinedLegOffset(std::uint32_t height);
// Cut lengths (mm, whole centimetres) of one inclined leg and of the half-circle end of an angle loop.
std::int64_t inclinedLegCutLength(std::uint32_t height);
std::int64_t roundEndCutLength(std::uint32_t width);

// Developed length of a helix (mm, not rounded): c pitched turns and one flat turn at each end.
double helixDevelopedLength(const SpecialShapeValues& shape);
// The helix is longer than the longest bar delivered and is made of several bars.
bool helixNeedsSeveralBars(const SpecialShapeValues& shape);
// Laps a helix of cut length `length` needs when made of bars of at most the base length: each
// further bar adds a lap. None when the base length is not longer than the lap, since no number of
// bars would then cover the helix.
std::int64_t helixLapCount(std::int64_t length, const SpecialShapeValues& shape);
// Cut length in mm (whole centimetres where the trade rounds), laps of a helix included.
std::int32_t specialShapeLength(const SpecialShapeValues& shape);

// The outline of a view in drawing units about the origin, unrotated, one bulge per point;
// nothing for a view the type does not have.
void appendViewOutline(const SpecialShapeValues& shape, int view, AcGePoint3dArray& points, AcArray<double>& bulges);

// Helix bending data: radius a/2, angle 360, one flat turn, c turns of pitch b, one flat turn.
void helixBendingData(const SpecialShapeValues& shape, int& radius, int& angle, AcArray<int>& turns,
                      AcArray<int>& pitches);
// Chairs and angle loop as a chain of straight pieces (x, y, z in mm).
void chainBendingData(const SpecialShapeValues& shape, AcArray<int>& x, AcArray<int>& y, AcArray<int>& z);

// A helix cut into delivered bars: two end bars of equal length, then the full bars of the base
// length, each group with its turns and pitches. Nothing without a base length.
struct HelixCoilData {
    int radius = 0;
    int angle = 0;
    AcArray<int> counts;
    AcArray<double> lengths;
    AcArray<AcArray<int>> turns;
    AcArray<AcArray<int>> pitches;
};
HelixCoilData helixCoilData(const SpecialShapeValues& shape);
