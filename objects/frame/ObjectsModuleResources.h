#pragma once
// The object module's own resources (its menus), registered under its module handle while it is
// loaded, as a host loads a module's resources with it.
#include "win/WinTypes.h"

// Menus and their items.
inline constexpr UINT kPlacedBarMenu = 108;
inline constexpr UINT kWithoutBendingRadiiItem = 32890;
inline constexpr UINT kWithBendingRadiiItem = 32891;
inline constexpr UINT kSegmentLabelMenu = 109;
inline constexpr UINT kTextToOriginItem = 32895;

HINSTANCE objectsModuleInstance();
void registerObjectsModuleResources();
void unregisterObjectsModuleResources();
