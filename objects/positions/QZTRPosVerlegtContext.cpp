/*
 * Hands the base class two entries that share one command name and differ in item number and
 * keyword.
 */
#include "QZTRPosVerlegtContext.h"

#include "ObjectsModuleResources.h"

#include "GlobalCommandInput.h"

QZTRPosVerlegtContext::QZTRPosVerlegtContext()
    : ObjectContextMenu(kMenuPosVerlegt, {{kItemWithoutBendingRadii, 121, L"SHOWBENDING", kKeywordWithoutBending},
                                          {kItemWithBendingRadii, 122, L"SHOWBENDING", kKeywordWithBending}})
{
}
