/*
 * Builds a right-click menu from a list of items and turns a click into command line input. The
 * constructor hands the base class the items, most of them with a command and some with an
 * argument too. The fixed angles and the multipliers 0 and 1 have no command there, so onCommand
 * looks them up in a table of its own first. An id missing from that table goes on to
 * ObjectContextMenu::onCommand.
 */
#include "QZTRBezVerlegtContext.h"

#include "ObjectsModuleResources.h"

namespace {

struct ArgumentItem {
    UINT id;
    const wchar_t* command;
    const wchar_t* argument;
};

// The space after each value ends the input as Enter would, so the command takes the value without
// another key. An item listed in the constructor without a command needs a row here.
constexpr ArgumentItem kArgumentItems[] = {
    {kItemDescrAngle90, L"DESCRANGLE", L"90 "},     {kItemDescrAngle60, L"DESCRANGLE", L"60 "},
    {kItemDescrAngle30, L"DESCRANGLE", L"30 "},     {kItemDescrAngle0, L"DESCRANGLE", L"0 "},
    {kItemDescrAngleMinus30, L"DESCRANGLE", L"-30 "}, {kItemDescrAngleMinus60, L"DESCRANGLE", L"-60 "},
    {kItemDescrAngleMinus90, L"DESCRANGLE", L"-90 "}, {kItemDescrMulti0, L"DESCRMULTI", L"0 "},
    {kItemDescrMulti1, L"DESCRMULTI", L"1 "},
};

} // namespace

QZTRBezVerlegtContext::QZTRBezVerlegtContext()
    : ObjectContextMenu(kMenuBezVerlegt,
                        {{kItemDescrPosition, 42, L"DESCRPOSITION"},
                         {kItemDescrChange, 43, L"DESCRCHANGE"},
                         {kItemDescrAligned, 44, L"DESCRDIRECT", L"Aligned"},
                         {kItemDescrNormal, 45, L"DESCRDIRECT", L"Normal"},
                         {kItemDescrHorizontal, 46, L"DESCRDIRECT", L"Horizontal"},
                         {kItemDescrVertical, 47, L"DESCRDIRECT", L"Vertical"},
                         {kItemDescrAngleInput, 48, L"DESCRANGLE"},
                         {kItemDescrAngle90, 49},
                         {kItemDescrAngle60, 50},
                         {kItemDescrAngle30, 51},
                         {kItemDescrAngle0, 52},
                         {kItemDescrAngleMinus30, 53},
                         {kItemDescrAngleMinus60, 54},
                         {kItemDescrAngleMinus90, 55},
                         {kItemDescrGridOn, 62, L"DESCRGRID", L"Show"},
                         {kItemDescrGridOff, 63, L"DESCRGRID", L"Hide"},
                         {kItemDescrMemoAbove, 72, L"DESCRMEMOPOS", L"Above"},
                         {kItemDescrMemoMiddle, 73, L"DESCRMEMOPOS", L"Behind"},
                         {kItemDescrMemoBelow, 74, L"DESCRMEMOPOS", L"Below"},
                         {kItemDescrMulti0, 82},
                         {kItemDescrMulti1, 83},
                         {kItemDescrMultiInput, 84, L"DESCRMULTI"}},
                        {{0, 41}, {1, 61}, {2, 71}, {3, 81}})
{
}

void QZTRBezVerlegtContext::onCommand(Adesk::UInt32 itemId)
{
    // The ids in the table differ, so the first match is the only one and the base class never
    // sees these items.
    for (const ArgumentItem& item : kArgumentItems)
        if (item.id == itemId) {
            sendToCommandLine(commandText(item.command) + item.argument);
            return;
        }
    ObjectContextMenu::onCommand(itemId);
}
