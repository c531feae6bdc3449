#pragma once
// The scale module's texts: group 5 of the translation database.
#include "mfc/CString.h"

class KOBAR_ArxService;

inline constexpr int kScaleTextGroup = 5;

enum class ScaleText : int {
    kNothingFound = 1,
    kSelectPolylineOrSpace = 2,
    kNotAPolylineOrSpace = 3,
    kOriginPrompt = 4,
    kXAxisPrompt = 5,
    kPointOnOrigin = 6,
    kSelectDrawSpace = 7,
    kSelectDrawSpaceOrWindow = 8,
    kNotADrawSpace = 9,
    kDragWindow = 10,
    kFirstCorner = 11,
    kOppositeCorner = 12,
    kWindowWithoutWidth = 13,
    kWindowWithoutHeight = 14,
    kScalePrompt = 15,
    kScaleNotListed = 16,
    kSelectPolylineOrActiveSpace = 17,
    kPlaceViewport = 18,
};

enum class ScaleContextText : int {
    kDrawSpaceOff = 3,
    kDrawSpaceActive = 4,
};

CString scaleText(KOBAR_ArxService& service, ScaleText text);
void printScaleText(KOBAR_ArxService& service, ScaleText text);
CString scaleContextText(KOBAR_ArxService& service, ScaleContextText text);
