/*
 * Fills the menu's table and leaves the rest to ObjectContextMenu. The four corner entries share
 * the command HNOTORIENT and differ in the keyword that goes with it, while the other three give a
 * command without a keyword.
 */
#include "QZTRHkoteContext.h"

#include "ObjectsModuleResources.h"

#include "GlobalCommandInput.h"

QZTRHkoteContext::QZTRHkoteContext()
    : ObjectContextMenu(kMenuHkote, {{kItemHkoteType, 151, L"HNOTTYPE"},
                                     {kItemHkoteUpperLeft, 152, L"HNOTORIENT", kKeywordUpperLeft},
                                     {kItemHkoteUpperRight, 153, L"HNOTORIENT", kKeywordUpperRight},
                                     {kItemHkoteLowerLeft, 154, L"HNOTORIENT", kKeywordLowerLeft},
                                     {kItemHkoteLowerRight, 155, L"HNOTORIENT", kKeywordLowerRight},
                                     {kItemHkoteShowPoints, 156, L"SHOWHPOINT"},
                                     {kItemHkoteTextOrigin, 157, L"HNOTORIGIN"}})
{
}
