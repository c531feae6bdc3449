#pragma once
// The counting rule of the many-bar distributions: how many bars a usable length holds at a spacing,
// and what spacing a count gives. Lengths and spacings in mm.

// The most bars one distribution lays: far above any member built (a row of 2.5 km at 50 mm), and
// few enough that drawing, counting and filing them stays quick. An edit that would lay more is
// refused.
constexpr int kMostBarsOfADistribution = 50000;

struct BarCountRule {
    // The usable length along the path.
    double length = 0.0;
    // The spacing aimed at, measured along the path, and the smallest spacing the bars may come to.
    double spacing = 0.0;
    double minimum = 0.0;
    // Above 0 the path is an arc of this radius: the spacing that comes out is compared with the
    // minimum as the chord between two bars.
    double chordRadius = 0.0;
    // A full circle holds as many bars as gaps.
    bool closed = false;
    // End positions left empty (hidden end bars, indented edge bars).
    int emptySlots = 0;
};

// The count whose spacing lies nearest the one aimed at (the smaller count on a tie), one bar
// fewer when the spacing would fall below the minimum, less the empty positions, at least 2. A
// length or spacing of 0 (a spacing of 0 is what a count entered by number leaves) gives the
// lowest count, 2.
int countBars(const BarCountRule& rule);

// The spacing of `positions` bar positions over the length (intervals: positions - 1, or as many
// as positions on a closed path), as a chord on an arc. 0 when there is no interval.
double spacingOfPositions(double length, int positions, bool closed, double chordRadius);
// A spacing as the labels state it: whole millimetres, halves away from zero.
int wholeMillimetres(double spacing);

// The spacing of an old record whose count followed its spacing: the length counted (along
// turned bars, say) holds the nearest whole count of intervals, one fewer where the spacing along
// the length spaced would fall below the minimum; the result is that spacing (whole mm). A spacing
// of 0 keeps 0: such a record was counted by number.
int oldLayoutSpacing(double countedLength, double spacedLength, double spacing, double minimum, bool indented,
                     bool closed);
