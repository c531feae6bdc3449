/*
 * Builds a right-click menu from one table and answers a pick by sending MODESPIDER with the
 * argument of the matching row.
 */
#include "QZTRMarkSpinneContext.h"

#include "ObjectsModuleResources.h"

#include "GlobalCommandInput.h"

namespace {

struct SpiderItem {
    UINT id;
    int text;
    const wchar_t* argument;
};

// Menu and handler both read these rows, so an entry's id, text and argument stay together;
// kItemSpiderEvery3, for example, sends -2.
constexpr SpiderItem kSpiderItems[] = {
    {kItemSpiderAll, 31, L"0 "},   {kItemSpiderEnds1, 32, L"1 "},   {kItemSpiderEnds2, 33, L"2 "},
    {kItemSpiderEnds3, 34, L"3 "}, {kItemSpiderEnds4, 35, L"4 "},   {kItemSpiderEnds5, 36, L"5 "},
    {kItemSpiderEvery2, 37, L"-1 "}, {kItemSpiderEvery3, 38, L"-2 "},
};

std::vector<ContextMenuItem> menuItems()
{
    std::vector<ContextMenuItem> items;
    for (const SpiderItem& item : kSpiderItems)
        items.push_back({item.id, item.text});
    return items;
}

} // namespace

QZTRMarkSpinneContext::QZTRMarkSpinneContext() : ObjectContextMenu(kMenuMarkSpinne, menuItems()) {}

void QZTRMarkSpinneContext::onCommand(Adesk::UInt32 itemId)
{
    // An id without a row sends nothing.
    for (const SpiderItem& item : kSpiderItems)
        if (item.id == itemId)
            sendToCommandLine(globalCommandInput(L"MODESPIDER") + item.argument);
}
