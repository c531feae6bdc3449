#pragma once
// The object module's own resources (its menus), found by its module handle.
#include "win/WinTypes.h"

HINSTANCE objectsModuleInstance();

// Registers the module's resources under its handle; unregistering forgets them again.
void registerObjectsModuleResources();
void unregisterObjectsModuleResources();

// Right-click menus and their items.
inline constexpr UINT kMenuBezHeraus = 101;
inline constexpr UINT kItemTextAngleZero = 32700;

inline constexpr UINT kMenuPosVerlegt = 108;
inline constexpr UINT kItemWithoutBendingRadii = 32890;
inline constexpr UINT kItemWithBendingRadii = 32891;

inline constexpr UINT kMenuPosLaenge = 109;
inline constexpr UINT kItemTextToOrigin = 32895;

inline constexpr UINT kMenuAusSchnitt = 102;
inline constexpr UINT kItemSectionSide = 32710;

inline constexpr UINT kMenuAusRand = 106;
inline constexpr UINT kItemEdgeCover = 32920;
inline constexpr UINT kItemEdgeBarsIndented = 32921;
inline constexpr UINT kItemEdgeBarsNormal = 32922;
inline constexpr UINT kItemEdgeMirrorVariant = 32923;
inline constexpr UINT kItemEdgeChangeVariant = 32924;

inline constexpr UINT kMenuAusRaster = 110;
inline constexpr UINT kItemGridBarsIndented = 32910;
inline constexpr UINT kItemGridBarsNormal = 32911;
inline constexpr UINT kItemGridMirrorVariant = 32912;
inline constexpr UINT kItemGridChangeVariant = 32913;

inline constexpr UINT kMenuAusLinie = 107;
inline constexpr UINT kItemLineOffset = 32750;

inline constexpr UINT kMenuStabListe = 115;
inline constexpr UINT kItemSteelBarRange = 32948;
