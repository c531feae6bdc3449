/*
 * Holds the numbers that tie a menu template to the code that loads it and reacts to it. The
 * templates are built with them, LoadMenuW finds a menu by its kMenu number, and ObjectContextMenu
 * compares a chosen id with the ids in its item list. Menu numbers run from 101 to 115 and item
 * numbers lie between 32700 and 32987, each used once. A new item id must at least be unique
 * within its menu, because captions and commands are assigned by id alone.
 */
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

inline constexpr UINT kMenuMarkKamm = 103;
inline constexpr UINT kItemCombAutomatic = 32720;
inline constexpr UINT kItemCombAll = 32721;
// The ids for strokes at the ends are 32721 plus the number of strokes, so 4 strokes give 32725.
inline constexpr UINT kItemCombEnds1 = 32722;
inline constexpr UINT kItemCombEnds2 = 32723;
inline constexpr UINT kItemCombEnds3 = 32724;
inline constexpr UINT kItemCombEnds4 = 32725;
inline constexpr UINT kItemCombEnds5 = 32726;
inline constexpr UINT kItemCombTicks = 32727;
inline constexpr UINT kItemCombSections = 32728;

inline constexpr UINT kMenuMarkSpinne = 104;
inline constexpr UINT kItemSpiderAll = 32730;
// Here the base is 32730, so 4 strokes give 32734.
inline constexpr UINT kItemSpiderEnds1 = 32731;
inline constexpr UINT kItemSpiderEnds2 = 32732;
inline constexpr UINT kItemSpiderEnds3 = 32733;
inline constexpr UINT kItemSpiderEnds4 = 32734;
inline constexpr UINT kItemSpiderEnds5 = 32735;
inline constexpr UINT kItemSpiderEvery2 = 32736;
inline constexpr UINT kItemSpiderEvery3 = 32737;

inline constexpr UINT kMenuBezVerlegt = 105;
inline constexpr UINT kItemDescrPosition = 32760;
inline constexpr UINT kItemDescrChange = 32761;
inline constexpr UINT kItemDescrAligned = 32762;
inline constexpr UINT kItemDescrNormal = 32763;
inline constexpr UINT kItemDescrHorizontal = 32764;
inline constexpr UINT kItemDescrVertical = 32765;
inline constexpr UINT kItemDescrAngleInput = 32766;
inline constexpr UINT kItemDescrAngle90 = 32767;
// From this id on the values exceed 32767, the largest signed 16-bit number. Held in a signed
// short, 32768 would become -32768 and match no item, so ids have to stay unsigned wherever they
// are passed on.
inline constexpr UINT kItemDescrAngle60 = 32768;
inline constexpr UINT kItemDescrAngle30 = 32769;
inline constexpr UINT kItemDescrAngle0 = 32770;
inline constexpr UINT kItemDescrAngleMinus30 = 32771;
// The numbering jumps by 101 here, from 32771 to 32872. The angles fall in steps of 30 degrees but
// the ids do not follow evenly, so an angle cannot be worked out from its id across this point.
inline constexpr UINT kItemDescrAngleMinus60 = 32872;
inline constexpr UINT kItemDescrAngleMinus90 = 32873;
inline constexpr UINT kItemDescrGridOn = 32874;
inline constexpr UINT kItemDescrGridOff = 32875;
inline constexpr UINT kItemDescrMemoAbove = 32876;
inline constexpr UINT kItemDescrMemoMiddle = 32877;
inline constexpr UINT kItemDescrMemoBelow = 32878;
inline constexpr UINT kItemDescrMulti0 = 32879;
inline constexpr UINT kItemDescrMulti1 = 32880;
inline constexpr UINT kItemDescrMultiInput = 32881;

inline constexpr UINT kMenuPosVerlegt = 108;
inline constexpr UINT kItemWithoutBendingRadii = 32890;
inline constexpr UINT kItemWithBendingRadii = 32891;

inline constexpr UINT kMenuPosLaenge = 109;
inline constexpr UINT kItemTextToOrigin = 32895;

// The blocks do not stand in numeric order, 102 coming after 109 here, so a free number has to be
// looked for in the whole list.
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
// Only 32949 is free behind this id, as the items of kMenuHpoint begin at 32950.
inline constexpr UINT kItemSteelBarRange = 32948;

inline constexpr UINT kMenuHkote = 111;
inline constexpr UINT kItemHkoteType = 32930;
inline constexpr UINT kItemHkoteUpperLeft = 32931;
inline constexpr UINT kItemHkoteUpperRight = 32932;
inline constexpr UINT kItemHkoteLowerLeft = 32933;
inline constexpr UINT kItemHkoteLowerRight = 32934;
inline constexpr UINT kItemHkoteShowPoints = 32935;
inline constexpr UINT kItemHkoteTextOrigin = 32936;

inline constexpr UINT kMenuCoordPoint = 112;
inline constexpr UINT kItemCoordPointText = 32960;
inline constexpr UINT kItemCoordUpperLeft = 32961;
inline constexpr UINT kItemCoordUpperRight = 32962;
inline constexpr UINT kItemCoordLowerLeft = 32963;
inline constexpr UINT kItemCoordLowerRight = 32964;

inline constexpr UINT kMenuHpoint = 113;
inline constexpr UINT kItemHpointUpperLeft = 32950;
inline constexpr UINT kItemHpointUpperRight = 32951;
inline constexpr UINT kItemHpointLowerLeft = 32952;
inline constexpr UINT kItemHpointLowerRight = 32953;
inline constexpr UINT kItemHpointShowMark = 32954;
inline constexpr UINT kItemHpointSetMark = 32955;

inline constexpr UINT kMenuLtext = 114;
inline constexpr UINT kItemLtextLeft = 32980;
inline constexpr UINT kItemLtextRight = 32981;
inline constexpr UINT kItemLtextLineShort = 32982;
inline constexpr UINT kItemLtextLineBetween = 32983;
inline constexpr UINT kItemLtextLineOutside = 32984;
inline constexpr UINT kItemLtextRowsUp = 32985;
// 32986 is left out, so this is not the previous id plus one.
inline constexpr UINT kItemLtextRowsDown = 32987;
