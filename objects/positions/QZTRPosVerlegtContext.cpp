#include "QZTRPosVerlegtContext.h"

#include "ObjectsModuleResources.h"
#include "ObjectsService.h"

#include "KOBAR_ArxService.h"

namespace {

// The prompt of SHOWBENDING among the position commands' texts.
constexpr int kPositionCommandGroup = 9;
constexpr int kShowBendingPrompt = 35;

} // namespace

QZTRPosVerlegtContext::QZTRPosVerlegtContext()
    : ObjectContextMenu(kPlacedBarMenu, {{kWithoutBendingRadiiItem, 121}, {kWithBendingRadiiItem, 122}})
{
}

void QZTRPosVerlegtContext::onCommand(Adesk::UInt32 itemId)
{
    KOBAR_ArxService* service = objectsService();
    AcArray<CString> keywords;
    if (service == nullptr || service->getCommandKeys(kPositionCommandGroup, kShowBendingPrompt, keywords) != 2)
        return;
    if (itemId == kWithoutBendingRadiiItem)
        sendToCommandLine(commandText(L"SHOWBENDING") + keywords[0] + L" ");
    else if (itemId == kWithBendingRadiiItem)
        sendToCommandLine(commandText(L"SHOWBENDING") + keywords[1] + L" ");
}
