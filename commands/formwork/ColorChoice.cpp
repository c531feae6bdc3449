/*
 * Shows one colour index twice: as a painted swatch, for which by block and by layer are first
 * replaced by a real colour, and as a name taken from the index as given.
 */
#include "ColorChoice.h"

#include "CColorStaticST.h"

#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "ed/acedColor.h"
#include "mfc/CListBox.h"

namespace {

constexpr int kWhite = 7;

// The translation keys of the colours that have names.
CString colorNameKey(int colorIndex)
{
    switch (colorIndex) {
    case kColorByBlock:
        return L"VonBlock";
    case 1:
        return L"Rot";
    case 2:
        return L"Gelb";
    case 3:
        return L"Grün";
    case 4:
        return L"Cyan";
    case 5:
        return L"Blau";
    case 6:
        return L"Magenta";
    case kWhite:
        return L"Weiss";
    case kColorByLayer:
        return L"VonLayer";
    default:
        return L"";
    }
}

} // namespace

void showColorChoice(KOBAR_ArxService& service, CColorStaticST& swatch, CListBox& names, int colorIndex,
                     int layerColorIndex)
{
    // Index 256 on a layer of colour 3 paints the swatch in 3, while the list still names it by
    // layer.
    const int shown = colorIndex == kColorByBlock ? kWhite : colorIndex == kColorByLayer ? layerColorIndex : colorIndex;
    swatch.setFillColor(static_cast<long>(acedGetRGB(shown)));
    const CString key = colorNameKey(colorIndex);
    names.ResetContent();
    // An index without a name key is listed as its number, so 30 reads " 30".
    names.AddString(L" " + (key.IsEmpty() ? intToString(colorIndex) : service.getTranslation(key, false)));
}
