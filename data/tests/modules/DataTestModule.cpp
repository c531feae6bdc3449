// A module standing for the system's command modules in the data module's end-to-end tests: it
// links the data module, finds the service as they do and offers commands that read and write
// settings and the snap angle through it, printing what it reads on the command line.
#include "CommandNames.h"
#include "KOBAR_ArxService.h"

#include "ed/AcEdCommandStack.h"
#include "ed/acedInput.h"
#include "ed/acutPrint.h"
#include "rx/AcRxDictionary.h"
#include "rx/AcRxDynamicLinker.h"

namespace {

constexpr const ACHAR* kGroup = L"QZTRKOBAR_DataTest";
constexpr int kTextLength = 256;

KOBAR_ArxService* service = nullptr;

CString askText(const ACHAR* prompt)
{
    ACHAR text[kTextLength] = {};
    return acedGetString(1, prompt, text, kTextLength) == RTNORM ? CString(text) : CString();
}

void setSetting()
{
    const CString key = askText(L"\nKey: ");
    const CString value = askText(L"\nValue: ");
    service->setData(key, value);
    service->saveDwgData();
}

void showSetting()
{
    const CString key = askText(L"\nKey: ");
    acutPrintf(L"\n%s=%s", key.GetString(), service->getStrData(key, -1).GetString());
}

// Turns the snap angle for its input, as the label commands do, and waits for a point.
void turnSnap()
{
    service->setSnapAngle(1.0);
    ads_point point = {0.0, 0.0, 0.0};
    acedGetPoint(nullptr, L"\nPoint: ", point);
}

void showSnap()
{
    acutPrintf(L"\nSNAPANG=%.3f", service->getSnapAngle());
}

void showCommand()
{
    acutPrintf(L"\ninnermost=%s plot=%d", getCommandNames().GetString(), service->isCommandPlot() ? 1 : 0);
}

void showCover()
{
    CString first = L"a", second = L"b", third = L"c", fourth = L"d";
    service->getLayoutCoverInfo(first, second, third, fourth);
    acutPrintf(L"\ncover=%s|%s|%s|%s", first.GetString(), second.GetString(), third.GetString(), fourth.GetString());
}

void setCover()
{
    const CString first = askText(L"\nFirst: ");
    const CString second = askText(L"\nSecond: ");
    const CString third = askText(L"\nThird: ");
    const CString fourth = askText(L"\nFourth: ");
    service->setLayoutCoverInfo(first, second, third, fourth);
}

} // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId)
{
    if (msg == AcRx::kInitAppMsg) {
        acrxDynamicLinker->unlockApplication(appId);
        AcRxObject* entry = acrxServiceDictionary->at(kKobarServiceName);
        if (entry == nullptr || !entry->isKindOf(KOBAR_ArxService::desc()))
            return AcRx::kRetOK;
        service = static_cast<KOBAR_ArxService*>(entry);
        acedRegCmds->addCommand(kGroup, L"KOBARSETTING", L"KOBARSETTING", 0, setSetting);
        acedRegCmds->addCommand(kGroup, L"KOBARSHOWSETTING", L"KOBARSHOWSETTING", 0, showSetting);
        acedRegCmds->addCommand(kGroup, L"KOBARTURNSNAP", L"KOBARTURNSNAP", 0, turnSnap);
        acedRegCmds->addCommand(kGroup, L"KOBARSHOWSNAP", L"KOBARSHOWSNAP", 0, showSnap);
        acedRegCmds->addCommand(kGroup, L"KOBARCOVER", L"KOBARCOVER", 0, showCover);
        acedRegCmds->addCommand(kGroup, L"KOBARCOMMAND", L"KOBARCOMMAND", ACRX_CMD_TRANSPARENT, showCommand);
        acedRegCmds->addCommand(kGroup, L"KOBARSETCOVER", L"KOBARSETCOVER", 0, setCover);
    } else if (msg == AcRx::kUnloadAppMsg) {
        acedRegCmds->removeGroup(kGroup);
        service = nullptr;
    }
    return AcRx::kRetOK;
}
