#pragma once
// The drawing of a steel profile: the cross-section or a view of a member, with visible edges,
// hidden edges and axes, and the section's area, surface and weight per metre.
#include "SteelProfileCatalogue.h"

#include "db/AcDbObjectId.h"
#include "ge/AcGePoint2d.h"

#include <array>

class AcDbBlockTableRecord;

enum SteelProfileView : int { kSectionView, kViewFromAbove, kViewFromBelow, kViewFromLeft, kViewFromRight };

// Which layer and colour an edge gets.
enum SteelProfileEdge : int { kVisibleEdge, kHiddenEdge, kAxisEdge, kSteelProfileEdgeCount };

struct SteelProfileDrawingRequest {
    int family = kFamilyHEA;
    SteelProfileDimensions dimensions;
    int view = kSectionView;
    int lengthMm = 1000;
    bool axes = true;
    // Drawing units per mm: 1 in a mm drawing, 0.1 in a cm drawing.
    double unitFactor = 1.0;
    // kg/m³
    int specificGravity = 7850;
    std::array<AcDbObjectId, kSteelProfileEdgeCount> layers;
    std::array<int, kSteelProfileEdgeCount> colours = {256, 256, 256};
};

struct SteelProfileFigures {
    double area = 0.0;    // cm²
    double surface = 0.0; // m² per m
    double weight = 0.0;  // kg per m
    // Of the section as drawn (drawing units); the channel and angle views are laid out by it.
    AcGePoint2d centroid;
};

// Draws the request into the block, which the caller holds open for write; without a block only
// the figures are measured.
SteelProfileFigures drawSteelProfile(const SteelProfileDrawingRequest& request, AcDbBlockTableRecord* block);
