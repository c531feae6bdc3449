/*
 * Names the texts that the layer commands print, so that callers pass an enum value instead of a
 * bare number.
 */
#pragma once
// The layer tools' command-line texts: group 14 of the translation database.
class KOBAR_ArxService;

// The values are the keys of the lookup: kNoLaterState asks for text 3 of the group. Renumbering
// one without the database prints a different text.
enum class LayerToolsText : int {
    kNoEarlierState = 1,
    kSteppedBack = 2,
    kNoLaterState = 3,
    kSteppedForward = 4,
    kHistoryDeleted = 5,
    kNoHistoryToDelete = 6,
    kAllLayersOn = 7,
    kNothingSelected = 8,
    kSelectLayersOff = 9,
    kSelectLayersOnly = 10,
    kAllLayersThawed = 11,
    kSelectLayersFreeze = 12,
    kUserStateSaved = 13,
    kUserStateRestored = 14,
    kNoUserState = 15,
    kRegenWhenCommandEnds = 16,
    kRegenerating = 17,
    kRegeneratingAll = 18,
    kCurrentLayerNotFrozen = 19,
};

void printLayerToolsText(KOBAR_ArxService& service, LayerToolsText text);
