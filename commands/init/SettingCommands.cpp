// The commands that change one whole-number setting at the command line, within its bounds.
#include "InitCommands.h"
#include "InitTexts.h"

#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "ed/acedDisplay.h"
#include "ed/acedInput.h"
#include "ed/acutPrint.h"

namespace {

struct IntSetting {
    const wchar_t* key;
    int minimum;
    int maximum;
    // Drawing settings are stored in the drawing, the others in the application database.
    bool inDrawing;
    // Objects draw themselves from the value.
    bool regenerates;
};

constexpr IntSetting kCoordListCol1{L"coordListCol1", 5, 100, true, true};
constexpr IntSetting kCoordListCol2{L"coordListCol2", 5, 100, true, true};
constexpr IntSetting kCoordListCol3{L"coordListCol3", 5, 100, true, true};
constexpr IntSetting kCoordListCol4{L"coordListCol4", 5, 100, true, true};
constexpr IntSetting kDrawSpaceZoom{L"drawSpaceZoom", 0, 1, false, false};
constexpr IntSetting kDrawSpaceRotate{L"drawSpaceRotate", 0, 1, false, false};
constexpr IntSetting kMinPlaitSize{L"minPlaitSize", 10, 100, false, true};

// Asks until a number within the bounds comes or the user ends the prompt; only a number within
// the bounds is set (in memory).
void promptIntSetting(KOBAR_ArxService& service, const CString& key, int minimum, int maximum)
{
    CString upperKey = key;
    upperKey.MakeUpper();
    CString prompt = withTwoValues(service.getCommandText(kInitTextGroup, kSettingPrompt), L"§1", upperKey, L"§2",
                                   intToString(service.getIntData(key)));
    // Negative numbers are refused at the first answer only, as the host forgets the restriction.
    acedInitGet(RSG_NONEG, nullptr);
    for (;;) {
        int value = 0;
        if (acedGetInt(prompt, &value) != RTNORM)
            return;
        if (value >= minimum && value <= maximum) {
            service.setData(key, value);
            return;
        }
        prompt = withTwoValues(service.getCommandText(kInitTextGroup, kSettingRangePrompt), L"§1", intToString(minimum),
                               L"§2", intToString(maximum));
        acutPrintf(L"%ls", static_cast<const wchar_t*>(prompt));
    }
}

// Stores and regenerates whether or not the user gave a new value.
void changeSetting(KOBAR_ArxService& service, const IntSetting& setting)
{
    promptIntSetting(service, setting.key, setting.minimum, setting.maximum);
    if (setting.inDrawing)
        service.saveDwgData();
    else
        service.saveAppData();
    if (setting.regenerates)
        ads_regen();
}

} // namespace

void coordListCol1Command(KOBAR_ArxService& service) { changeSetting(service, kCoordListCol1); }
void coordListCol2Command(KOBAR_ArxService& service) { changeSetting(service, kCoordListCol2); }
void coordListCol3Command(KOBAR_ArxService& service) { changeSetting(service, kCoordListCol3); }
void coordListCol4Command(KOBAR_ArxService& service) { changeSetting(service, kCoordListCol4); }
void drawSpaceZoomCommand(KOBAR_ArxService& service) { changeSetting(service, kDrawSpaceZoom); }
void drawSpaceRotateCommand(KOBAR_ArxService& service) { changeSetting(service, kDrawSpaceRotate); }
void minPlaitSizeCommand(KOBAR_ArxService& service) { changeSetting(service, kMinPlaitSize); }
