/*
 * Fills the right-click menu through a table passed to the base class. Both BORDEROFFSET entries
 * run the same command and differ in the keyword sent with it.
 */
#include "QZTRAusRandContext.h"

#include "ObjectsModuleResources.h"

#include "GlobalCommandInput.h"

QZTRAusRandContext::QZTRAusRandContext()
    : ObjectContextMenu(kMenuAusRand, {{kItemEdgeCover, 101, L"BORDERCOVER"},
                                       {kItemEdgeBarsIndented, 102, L"BORDEROFFSET", kKeywordBarsIndented},
                                       {kItemEdgeBarsNormal, 103, L"BORDEROFFSET", kKeywordBarsNormal},
                                       {kItemEdgeMirrorVariant, 104, L"MIRRORVARIANT"},
                                       {kItemEdgeChangeVariant, 105, L"CHANGEVARIANT"}})
{
}
