/*
 * Looks up table colours and asks for a colour through the scripted dialog. The caller's colour
 * changes only when an allowed answer is accepted.
 */
#include "ed/acedColor.h"

#include "ed/InputParsing.h"
#include "ed/Transcript.h"
#include "gi/AcCmEntityColor.h"
#include "mfc/DialogDriver.h"
#include "win/TextCase.h"

DWORD acedGetRGB(int colorIndex)
{
    const bool inTable = colorIndex >= 1 && colorIndex <= 255;
    const Adesk::UInt32 rgb =
        AcCmEntityColor::lookUpRGB(static_cast<Adesk::UInt16>(inTable ? colorIndex : AcCmEntityColor::kACIWhite));
    // The table value holds red in its highest colour byte, while RGB puts red in the lowest:
    // 0xFF8000 becomes 0x0080FF.
    return RGB(static_cast<BYTE>(rgb >> 16), static_cast<BYTE>(rgb >> 8), static_cast<BYTE>(rgb));
}

bool acedSetColorDialog(int& color, bool allowMetaColor, int currentLayerColor)
{
    const std::wstring description = L"colour dialog at " + std::to_wstring(color) + L" (layer colour " +
                                     std::to_wstring(currentLayerColor) + (allowMetaColor ? L", by layer and by block offered)" : L")");
    std::optional<std::wstring> answer = DialogDriver::instance().takeAnswer(L"color", description);
    if (!answer)
        return false;
    // An answer that is neither a known name nor an integer stays at -1, which the range check
    // below refuses.
    int chosen = -1;
    if (compareNoCase(*answer, L"bylayer") == 0)
        chosen = AcCmEntityColor::kACIbyLayer;
    else if (compareNoCase(*answer, L"byblock") == 0)
        chosen = AcCmEntityColor::kACIbyBlock;
    else if (std::optional<int> index = parseInteger(*answer))
        chosen = *index;
    // Typed numbers count as well: 256 means by layer and is refused unless allowMetaColor is set.
    const bool meta = chosen == AcCmEntityColor::kACIbyLayer || chosen == AcCmEntityColor::kACIbyBlock;
    if ((meta && !allowMetaColor) || (!meta && (chosen < 1 || chosen > 255))) {
        Transcript::instance().line(L"The colour dialog does not offer " + *answer + L": it is cancelled.");
        return false;
    }
    color = chosen;
    return true;
}
