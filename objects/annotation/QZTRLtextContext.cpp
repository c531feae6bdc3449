/*
 * Fills the menu through the base class constructor alone: a menu id and a table of entries, with
 * no handlers of its own.
 */
#include "QZTRLtextContext.h"

#include "ObjectsModuleResources.h"

#include "GlobalCommandInput.h"

// Entries that exclude one another share a command and differ by keyword, as the three LTEXTMODUS
// lines do; the numbers 181 to 187 are distinct.
QZTRLtextContext::QZTRLtextContext()
    : ObjectContextMenu(kMenuLtext, {{kItemLtextLeft, 181, L"LTEXTORIENT", kKeywordTextLeft},
                                     {kItemLtextRight, 182, L"LTEXTORIENT", kKeywordTextRight},
                                     {kItemLtextLineShort, 183, L"LTEXTMODUS", kKeywordLineShort},
                                     {kItemLtextLineBetween, 184, L"LTEXTMODUS", kKeywordLineBetween},
                                     {kItemLtextLineOutside, 185, L"LTEXTMODUS", kKeywordLineOutside},
                                     {kItemLtextRowsUp, 186, L"LTEXTVERTICAL", kKeywordRowsUp},
                                     {kItemLtextRowsDown, 187, L"LTEXTVERTICAL", kKeywordRowsDown}})
{
}
