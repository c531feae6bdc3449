/*
 * Fills the caller's list; only the empty drawing gets a message here, while a failed read returns
 * false silently.
 */
#include "DrawingPositions.h"
#include "InfoTexts.h"

#include "KOBAR_SteelBars.h"

bool collectDrawingPositions(KOBAR_ArxService& service, KOBAR_SteelBars& positions)
{
    if (!positions.collectPositions(0, 0))
        return false;
    if (positions.count() == 0) {
        showInfoMessage(service, kNoPositionsMessage, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    return true;
}
