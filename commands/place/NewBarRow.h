#pragma once
// What an edge or grid distribution takes from the drawing when a command creates it: the active
// drawing space, the layers, its position and segment label, and the drawing's defaults of its
// kind. The caller sets its path afterwards.
#include "BarRow.h"

class KOBAR_ArxService;

// The setting keys of one kind's defaults.
struct BarRowDefaults {
    const wchar_t* offsetDiameter;
    const wchar_t* plotLength;
    const wchar_t* countSide;
    const wchar_t* showSingle;
    const wchar_t* modeSingle;
    const wchar_t* modeSide;
};

inline constexpr BarRowDefaults kBorderDefaults{L"offsetDiameterBorder", L"borderPlotLength", L"borderCountSide",
                                                L"borderShowSingle",     L"borderModeSingle", L"borderModeSide"};
inline constexpr BarRowDefaults kRasterizeDefaults{L"offsetDiameterRasterize", L"rasterizePlotLength",
                                                   L"rasterizeCountSide",      L"rasterizeShowSingle",
                                                   L"rasterizeModeSingle",     L"rasterizeModeSide"};

// Whether the drawing has a bar shape to distribute; without one the user is told so.
bool drawingHasBarShapes(KOBAR_ArxService& service);

// Drawing space, layers and the drawing's defaults of the kind.
void takeBarRowDefaults(KOBAR_ArxService& service, BarRow& row, const BarRowDefaults& defaults);
// The singled-out bar is the third of three or more bars, else the second; after the path is set.
void chooseSingleBar(BarRow& row);

// The position and segment label of the bars, with the position's spacing; false (nothing set)
// when the label or its position does not open.
bool takeLengthLabel(BarRow& row, AcDbObjectId labelId);

// Appends the new distribution and enters it in its position's list. A distribution that cannot
// be appended is deleted; the answer is then the null id.
AcDbObjectId appendNewDistribution(QZTRAusMulti* distribution);
