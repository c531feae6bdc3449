/*
 * Turns a choice in the comb marker's right-click menu into typed command input. One table
 * supplies both the menu entries, in its row order, and the command text sent for each, so the two
 * cannot drift apart.
 */
#include "QZTRMarkKammContext.h"

#include "ObjectsModuleResources.h"

#include "GlobalCommandInput.h"

namespace {

struct CombItem {
    UINT id;
    int text;
    const wchar_t* command;
    const wchar_t* argument;
};

// "Automatisch" is a type: the marking mode takes 0 and 1 only.
constexpr CombItem kCombItems[] = {
    {kItemCombAutomatic, 21, L"TYPECOMB", L"-1 "}, {kItemCombAll, 22, L"TYPECOMB", L"0 "},
    {kItemCombEnds1, 23, L"TYPECOMB", L"1 "},      {kItemCombEnds2, 24, L"TYPECOMB", L"2 "},
    {kItemCombEnds3, 25, L"TYPECOMB", L"3 "},      {kItemCombEnds4, 26, L"TYPECOMB", L"4 "},
    {kItemCombEnds5, 27, L"TYPECOMB", L"5 "},      {kItemCombTicks, 28, L"MODECOMB", L"0 "},
    {kItemCombSections, 29, L"MODECOMB", L"1 "},
};

std::vector<ContextMenuItem> menuItems()
{
    std::vector<ContextMenuItem> items;
    for (const CombItem& item : kCombItems)
        items.push_back({item.id, item.text});
    return items;
}

} // namespace

QZTRMarkKammContext::QZTRMarkKammContext() : ObjectContextMenu(kMenuMarkKamm, menuItems()) {}

void QZTRMarkKammContext::onCommand(Adesk::UInt32 itemId)
{
    // An id found in no row sends nothing. The blank ending each argument acts as Enter on the
    // AutoCAD command line, so the value is entered at once.
    for (const CombItem& item : kCombItems)
        if (item.id == itemId)
            sendToCommandLine(globalCommandInput(item.command) + item.argument);
}
