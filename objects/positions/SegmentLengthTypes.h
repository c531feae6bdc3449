#pragma once
// What a segment label's length is: fixed from the geometry, variable between a start and an end
// length (1-3 an arc keeps its radius, 4-6 its angle), or one of a circle bar's two entries.
inline constexpr int kLenTypeFixed = 0;
inline constexpr int kLenTypeFirstVariable = 1;
inline constexpr int kLenTypeLastVariable = 6;
// Variable arcs up to this type keep their radius, the later ones their included angle.
inline constexpr int kLenTypeLastRadiusKept = 3;
inline constexpr int kLenTypeCircleOverlap = 7;
inline constexpr int kLenTypeCircleEntry = 8;
// The segments of a circle bar whose labels hold its overlap and its circumference.
inline constexpr int kCircleOverlapSegment = 2;
inline constexpr int kCircleEntrySegment = 3;

inline constexpr bool isVariableLenType(int lenType)
{
    return lenType >= kLenTypeFirstVariable && lenType <= kLenTypeLastVariable;
}
