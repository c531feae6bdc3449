/*
 * Hands the base menu its whole table of entries: the four corner entries send one command with
 * different keywords, while the text entry has a command of its own and passes no keyword.
 */
#include "QZTRCoordPointContext.h"

#include "ObjectsModuleResources.h"

#include "GlobalCommandInput.h"

QZTRCoordPointContext::QZTRCoordPointContext()
    : ObjectContextMenu(kMenuCoordPoint, {{kItemCoordPointText, 161, L"COORDPOINTTEXT"},
                                          {kItemCoordUpperLeft, 162, L"COORDPOINTORIENT", kKeywordUpperLeft},
                                          {kItemCoordUpperRight, 163, L"COORDPOINTORIENT", kKeywordUpperRight},
                                          {kItemCoordLowerLeft, 164, L"COORDPOINTORIENT", kKeywordLowerLeft},
                                          {kItemCoordLowerRight, 165, L"COORDPOINTORIENT", kKeywordLowerRight}})
{
}
