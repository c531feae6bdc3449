#include "QZTRBezVerlegtContext.h"

#include "ObjectsModuleResources.h"
#include "ObjectsService.h"

#include "KOBAR_ArxService.h"

#include <iterator>

namespace {

// The prompts whose keywords the menu answers with, and how many each must have.
struct KeywordItem {
    UINT id;
    const wchar_t* command;
    int prompt;
    int keywordCount;
    // 1-based place of the keyword in the prompt's list.
    int keyword;
};

constexpr int kCommandTextGroup = 11;

constexpr KeywordItem kKeywordItems[] = {
    {kItemDescrAligned, L"DESCRDIRECT", 39, 4, 1},  {kItemDescrNormal, L"DESCRDIRECT", 39, 4, 2},
    {kItemDescrHorizontal, L"DESCRDIRECT", 39, 4, 3}, {kItemDescrVertical, L"DESCRDIRECT", 39, 4, 4},
    {kItemDescrGridOn, L"DESCRGRID", 36, 2, 1},     {kItemDescrGridOff, L"DESCRGRID", 36, 2, 2},
    {kItemDescrMemoAbove, L"DESCRMEMOPOS", 33, 3, 3}, {kItemDescrMemoMiddle, L"DESCRMEMOPOS", 33, 3, 2},
    {kItemDescrMemoBelow, L"DESCRMEMOPOS", 33, 3, 1},
};

struct ArgumentItem {
    UINT id;
    const wchar_t* command;
    const wchar_t* argument;
};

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
                         {kItemDescrAligned, 44},
                         {kItemDescrNormal, 45},
                         {kItemDescrHorizontal, 46},
                         {kItemDescrVertical, 47},
                         {kItemDescrAngleInput, 48, L"DESCRANGLE"},
                         {kItemDescrAngle90, 49},
                         {kItemDescrAngle60, 50},
                         {kItemDescrAngle30, 51},
                         {kItemDescrAngle0, 52},
                         {kItemDescrAngleMinus30, 53},
                         {kItemDescrAngleMinus60, 54},
                         {kItemDescrAngleMinus90, 55},
                         {kItemDescrGridOn, 62},
                         {kItemDescrGridOff, 63},
                         {kItemDescrMemoAbove, 72},
                         {kItemDescrMemoMiddle, 73},
                         {kItemDescrMemoBelow, 74},
                         {kItemDescrMulti0, 82},
                         {kItemDescrMulti1, 83},
                         {kItemDescrMultiInput, 84, L"DESCRMULTI"}},
                        {{0, 41}, {1, 61}, {2, 71}, {3, 81}})
{
}

void QZTRBezVerlegtContext::onCommand(Adesk::UInt32 itemId)
{
    for (const ArgumentItem& item : kArgumentItems)
        if (item.id == itemId) {
            sendToCommandLine(commandText(item.command) + item.argument);
            return;
        }
    for (const KeywordItem& item : kKeywordItems) {
        if (item.id != itemId)
            continue;
        // The command asks with this prompt; its keywords in the user's language answer it. A
        // translation that lists other keywords than the command knows sends nothing.
        KOBAR_ArxService* service = objectsService();
        AcArray<CString> keywords;
        if (service == nullptr || service->getCommandKeys(kCommandTextGroup, item.prompt, keywords) != item.keywordCount ||
            keywords.length() != item.keywordCount)
            return;
        sendToCommandLine(commandText(item.command) + keywords[item.keyword - 1] + L" ");
        return;
    }
    ObjectContextMenu::onCommand(itemId);
}
