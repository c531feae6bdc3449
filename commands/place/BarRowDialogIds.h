#pragma once
// Control ids of the edge and the grid distribution dialogs. Both share their layout; the grid
// dialog has no cover field, so its labels are numbered one lower from the cover's label on.
#include "win/WinTypes.h"

// Groups, the same in both dialogs.
inline constexpr UINT kRowGroupPosition = 201;
inline constexpr UINT kRowGroupMainDirection = 202;
inline constexpr UINT kRowGroupDistances = 203;
inline constexpr UINT kRowGroupFirstEnd = 204;
inline constexpr UINT kRowGroupSecondEnd = 205;
inline constexpr UINT kRowGroupLayout = 206;
inline constexpr UINT kRowGroupDrawnBars = 207;
inline constexpr UINT kRowGroupEdgeBarLength = 208;
inline constexpr UINT kRowGroupSingleBarLength = 209;
inline constexpr UINT kRowGroupBarLengths = 210;

// Value controls, the same in both dialogs.
inline constexpr UINT kRowNumberEdit = 221;
inline constexpr UINT kRowCoverEdit = 222; // edge dialog only
inline constexpr UINT kRowFirstEndEdit = 223;
inline constexpr UINT kRowSecondEndEdit = 224;
inline constexpr UINT kRowVisibleCountEdit = 225;
inline constexpr UINT kRowSingleIndexEdit = 226;
inline constexpr UINT kRowBuildLengthEdit = 227;
inline constexpr UINT kRowPlotLengthEdit = 228;
inline constexpr UINT kRowBySpacing = 232;
inline constexpr UINT kRowByCount = 233;
inline constexpr UINT kRowEdgeBarsFromPosition = 234;
inline constexpr UINT kRowEdgeBarsBuildLength = 235;
inline constexpr UINT kRowEdgeBarsPlotLength = 236;
inline constexpr UINT kRowSingleBarFromPosition = 237;
inline constexpr UINT kRowSingleBarBuildLength = 238;
inline constexpr UINT kRowSingleBarPlotLength = 239;
inline constexpr UINT kRowChangePosition = 243;
inline constexpr UINT kRowChangeMainDirection = 244;
inline constexpr UINT kRowChangeFirstDirection = 245;
inline constexpr UINT kRowChangeSecondDirection = 246;
inline constexpr UINT kRowSpacingButton = 247;
inline constexpr UINT kRowCountButton = 248;
inline constexpr UINT kRowNormal = 250;
inline constexpr UINT kRowShowFirst = 251;
inline constexpr UINT kRowShowLast = 252;
inline constexpr UINT kRowShowSingle = 253;
inline constexpr UINT kRowStaggered = 254;

// Labels of the edge dialog.
inline constexpr UINT kBorderNumberLabel = 211;
inline constexpr UINT kBorderCoverLabel = 212;
inline constexpr UINT kBorderFirstEndLabel = 213;
inline constexpr UINT kBorderSecondEndLabel = 214;
inline constexpr UINT kBorderPiecesLabel = 215;
inline constexpr UINT kBorderAtEndsLabel = 216;
inline constexpr UINT kBorderBarsLabel = 217;
inline constexpr UINT kBorderPlaceLabel = 218;
inline constexpr UINT kBorderBuildLengthLabel = 219;
inline constexpr UINT kBorderPlotLengthLabel = 220;
// Its up-down controls, beside the cover and the two end fields.
inline constexpr UINT kBorderCoverSpin = 229;
inline constexpr UINT kBorderFirstEndSpin = 230;
inline constexpr UINT kBorderSecondEndSpin = 231;

// Labels of the grid dialog.
inline constexpr UINT kRasterNumberLabel = 211;
inline constexpr UINT kRasterFirstEndLabel = 212;
inline constexpr UINT kRasterSecondEndLabel = 213;
inline constexpr UINT kRasterPiecesLabel = 214;
inline constexpr UINT kRasterAtEndsLabel = 215;
inline constexpr UINT kRasterBarsLabel = 216;
inline constexpr UINT kRasterPlaceLabel = 217;
inline constexpr UINT kRasterBuildLengthLabel = 218;
inline constexpr UINT kRasterPlotLengthLabel = 219;
// Its up-down controls, beside the two end fields.
inline constexpr UINT kRasterFirstEndSpin = 229;
inline constexpr UINT kRasterSecondEndSpin = 230;

// What the buttons beside the position and the directions ask the command to do before it opens
// the dialog again; kRowRequestNone when the dialog ended with OK.
enum BarRowRequest {
    kRowRequestNone = 0,
    kRowRequestPosition = 1,
    kRowRequestMainDirection = 2,
    kRowRequestFirstDirection = 3,
    kRowRequestSecondDirection = 4,
};
