/*
 * Asks for a whole number at the AutoCAD command line and offers a drawing setting as the default.
 */
#include "SettingDistanceInput.h"

#include "PlaceTexts.h"

#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "ed/acedInput.h"

std::optional<int> askSettingDistance(KOBAR_ArxService& service, int prompt, const wchar_t* setting)
{
    const int current = service.getIntData(setting);
    const CommandPrompt text = placePrompt(service, prompt);
    // These flags hold for the next input call only, so nothing that asks for input may come
    // between.
    acedInitGet(RSG_NOZERO | RSG_NONEG, text.keywordList);
    int distance = 0;
    const int status = acedGetInt(withArgument(text.text, intToString(current)), &distance);
    if (status == RTNONE)
        return current;
    if (status != RTNORM)
        return std::nullopt;
    return distance;
}
