#pragma once
// How the formwork dialogs show a colour index: a swatch in the colour and a one-line list with
// its name. By block shows as white, by layer as the layer's colour.
class CColorStaticST;
class CListBox;
class KOBAR_ArxService;

inline constexpr int kColorByBlock = 0;
inline constexpr int kColorByLayer = 256;

void showColorChoice(KOBAR_ArxService& service, CColorStaticST& swatch, CListBox& names, int colorIndex,
                     int layerColorIndex);
