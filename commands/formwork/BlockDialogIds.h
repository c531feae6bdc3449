#pragma once
// The control ids of the block manager and the block change dialog (beside the shared ones of
// FormworkDialogIds.h: logo, group boxes 205 to 208).
#include "win/WinTypes.h"

// The block manager: 12 picture slots in 3 rows of 4 with a label under each, the page buttons
// with their captions, the categories, the scale, the layer and the colour of the reference.
inline constexpr UINT kFirstSlotButton = 260;
inline constexpr UINT kFirstSlotLabel = 330;
inline constexpr UINT kPreviousPageButton = 250;
inline constexpr UINT kNextPageButton = 252;
inline constexpr UINT kPreviousLabel = 210;
inline constexpr UINT kNextLabel = 211;
inline constexpr UINT kCategoryList = 290;
inline constexpr UINT kScaleGroup = 209;
inline constexpr UINT kScaleValue = 240;
inline constexpr UINT kScaleSpin = 342;
inline constexpr UINT kSymbolLayerList = 280;
inline constexpr UINT kCurrentLayerCheck = 300;
inline constexpr UINT kSymbolColorName = 291;
inline constexpr UINT kSymbolSwatch = 201;
inline constexpr UINT kSymbolColorButton = 251;
inline constexpr UINT kCurrentColorCheck = 301;
// The side of a slot's face, in pixels (dialog units at the standard font).
inline constexpr int kSlotSize = 64;

// The block change dialog's list of block definitions.
inline constexpr UINT kBlockList = 290;
