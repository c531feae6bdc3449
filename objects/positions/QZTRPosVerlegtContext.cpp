#include "QZTRPosVerlegtContext.h"

#include "ObjectsModuleResources.h"
#include "ObjectsService.h"

#include "KOBAR_ArxService.h"

namespace {

// The prompt of SHOWBENDING among the position commands' texts: [off/on].
constexpr int kPositionTextGroup = 9;
constexpr int kShowBendingPrompt = 35;

} // namespace

QZTRPosVerlegtContext::QZTRPosVerlegtContext()
    : ObjectContextMenu(kMenuPosVerlegt, {{kItemWithoutBendingRadii, 121}, {kItemWithBendingRadii, 122}})
{
}

void QZTRPosVerlegtContext::onCommand(Adesk::UInt32 itemId)
{
    const int keyword = itemId == kItemWithoutBendingRadii ? 0 : itemId == kItemWithBendingRadii ? 1 : -1;
    KOBAR_ArxService* service = objectsService();
    if (keyword < 0 || service == nullptr)
        return;
    AcArray<CString> keywords;
    if (service->getCommandKeys(kPositionTextGroup, kShowBendingPrompt, keywords) != 2)
        return;
    sendToCommandLine(commandText(L"SHOWBENDING") + keywords[keyword] + L" ");
}
