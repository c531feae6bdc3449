#pragma once
// The control ids of the mesh module's dialogs.
#include "win/WinTypes.h"

// The logo both dialogs show, and the static that shows it.
inline constexpr UINT kMeshLogoBitmap = 120;
inline constexpr UINT kMeshLogoControl = 200;

// The group boxes: the mesh dialog has four, the marker dialog the first two.
inline constexpr UINT kFirstGroup = 201;
inline constexpr UINT kSecondGroup = 202;
inline constexpr UINT kThirdGroup = 203;
inline constexpr UINT kFourthGroup = 204;

// The mesh dialog: the catalogue lists, the sheet size, the weight of the type and the pieces.
inline constexpr UINT kWidthLabel = 205;
inline constexpr UINT kLengthLabel = 206;
inline constexpr UINT kWeightLabel = 207;
inline constexpr UINT kPiecesLabel = 208;
inline constexpr UINT kPiecesEdit = 230;
inline constexpr UINT kWeightEdit = 231;
inline constexpr UINT kGroupList = 240;
inline constexpr UINT kTypeList = 241;
inline constexpr UINT kNormList = 250;
inline constexpr UINT kWidthList = 251;
inline constexpr UINT kLengthList = 252;

// The marker dialog's three actions.
inline constexpr UINT kAddLineButton = 250;
inline constexpr UINT kRemoveLineButton = 251;
inline constexpr UINT kChangeMeshButton = 252;
