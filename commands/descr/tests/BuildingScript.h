#pragma once
// A building detailed by command as an engineer details one, position by position: each position
// made with POSMAIN from a drawn L-shaped bar and placed three times, laid out twice along an edge
// (POSBORDER), twice in section (POSCUTMULTI) and twice as a free grid (POSRASTERFREE), its placed
// bars marked with dashes (MARKDASH), its distributions with combs and lines (MARKCOMB, MARKLINE),
// and one free label (DESCRPLACED). The building benchmark builds it; the undo tests run it.
#include <string>
#include <vector>

namespace BuildingScript {

// Each position has a square of the building to itself, 25 in a row.
constexpr double kCell = 5000;
constexpr int kCellsInARow = 25;

// A point of a position's square, from its corner.
struct Cell {
    double x = 0.0;
    double y = 0.0;
    // The script's text of the point (dx, dy) from the corner.
    std::wstring operator()(double dx, double dy) const;
};
Cell cellOf(int position);

// Where the things of a position are, from its square's corner: the bar drawn and its two copies
// along y = 0, the bending shape above them with its label, the distributions in a row further up
// (each along a line of 1 m), the markers' labels above those.
constexpr double kShapeY = 1000;
constexpr double kPlacedX[] = {0, 1500, 3000};
constexpr double kDistributionY = 2000;
constexpr double kEdgeX[] = {0, 400};
constexpr double kSectionX[] = {800, 1200};
constexpr double kGridX[] = {1600, 2000};
constexpr double kMarkerLabelY = 3300;
// Points on things to pick, from the corner: the shape's straight segment and the label of its
// length (what distributions take their length from), an edge distribution's first bar, a
// section's first dot, a grid's first bar, the free label.
constexpr Cell kShape{500, kShapeY};
constexpr Cell kSegmentLabel{500, kShapeY - 12};
constexpr Cell kEdgeBar{5, kDistributionY + 30};
constexpr Cell kSectionDot{1.25, kDistributionY + 1.25};
constexpr Cell kGridBar{5, kDistributionY + 10};
constexpr Cell kFreeLabel{2000, kShapeY + 300};
// A window round everything of a position, from the corner.
constexpr Cell kWindowFrom{-150, -650};
constexpr Cell kWindowTo{4700, 3850};

// The commands of one position (its number is position + 1), each a script of its own: 24, 18 of
// them placing something.
std::vector<std::wstring> positionCommands(int position);
constexpr int kPlacingCommands = 18;

} // namespace BuildingScript
