/*
 * Builds the menu for height points from a fixed table handed to the base class: the four corner
 * items send one command with differing keywords, while the two mark items each name their own
 * command and no keyword.
 */
#include "QZTRHpointContext.h"

#include "ObjectsModuleResources.h"

#include "GlobalCommandInput.h"

QZTRHpointContext::QZTRHpointContext()
    : ObjectContextMenu(kMenuHpoint, {{kItemHpointUpperLeft, 171, L"HPOINTORIENT", kKeywordUpperLeft},
                                      {kItemHpointUpperRight, 172, L"HPOINTORIENT", kKeywordUpperRight},
                                      {kItemHpointLowerLeft, 173, L"HPOINTORIENT", kKeywordLowerLeft},
                                      {kItemHpointLowerRight, 174, L"HPOINTORIENT", kKeywordLowerRight},
                                      {kItemHpointShowMark, 175, L"SHOWHKOTE"},
                                      {kItemHpointSetMark, 176, L"SETHPOINTHKOTE"}})
{
}
