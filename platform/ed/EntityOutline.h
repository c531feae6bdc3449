#pragma once
#include "ge/AcGePoint2d.h"
#include "gi/RecordedPrimitive.h"

#include <vector>

class AcDbExtents;
class AcGiDrawable;

// What a drawable draws, seen from above: each primitive as a chain of points in world x and y
// (arcs and circles as chords within a hundredth of a unit, texts as their boxes). Picking and
// window selection measure against these, as a CAD host measures against what it shows.
class EntityOutline {
public:
    struct Chain {
        std::vector<AcGePoint2d> points;
        bool closed = false;
        bool filled = false;
    };

    EntityOutline() = default;
    explicit EntityOutline(const std::vector<RecordedPrimitive>& primitives);
    // Draws the drawable through a recorder, as the host regenerates it.
    static EntityOutline of(AcGiDrawable* drawable);
    // What a pick or a crossing window measures in the area (world x and y): the outline there.
    // A drawable may leave out what lies wholly outside the area (pickArea); within it the
    // outline is the one of() gives.
    static EntityOutline within(AcGiDrawable* drawable, const AcGePoint2d& min, const AcGePoint2d& max);
    // The first point of the outline, found without drawing the rest where the drawable heeds
    // regenAbort; false when it draws nothing.
    static bool firstPointOf(AcGiDrawable* drawable, AcGePoint2d& point);
    // A box that holds the outline of the drawable (its arcs and circles whole), found as it is
    // drawn without making the outline (a drawable may draw a stand-in that holds it: measuresBox);
    // false when it draws nothing. With `drawn`, the drawable is drawn whole, and the extents of
    // what it draws (addDrawnExtents) are added up there on the way; with `primitives` too, what
    // it draws is kept there.
    static bool extentsOf(AcGiDrawable* drawable, AcGePoint2d& min, AcGePoint2d& max, AcDbExtents* drawn = nullptr,
                          std::vector<RecordedPrimitive>* primitives = nullptr);

    bool empty() const { return chains_.empty(); }
    const std::vector<Chain>& chains() const { return chains_; }

    // The distance from the point to the nearest drawn line; 0 inside a filled shape.
    double distanceTo(const AcGePoint2d& point) const;
    // Everything drawn lies inside the rectangle.
    bool isInside(const AcGePoint2d& corner1, const AcGePoint2d& corner2) const;
    // Something drawn lies inside the rectangle or crosses its edge.
    bool crosses(const AcGePoint2d& corner1, const AcGePoint2d& corner2) const;

private:
    void add(const RecordedPrimitive& primitive);

    std::vector<Chain> chains_;
};
