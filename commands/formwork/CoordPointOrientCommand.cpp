// COORDPOINTORIENT: one label corner, asked first, for every selected coordinate point; the
// point's right-click menu sends it with the corner's keyword.
#include "FormworkCommands.h"
#include "FormworkTexts.h"

#include "LabelCorners.h"
#include "QZTRCoordPoint.h"

#include "CommandInput.h"
#include "GlobalCommandInput.h"

#include "db/AcDbObjectPointer.h"
#include "ed/acedInput.h"

#include <optional>

namespace {

constexpr int kCornerPrompt = 4;

// The keywords in the order of the prompt, with the corner each stands for.
constexpr const wchar_t* kCornerKeywords[] = {kKeywordUpperLeft, kKeywordUpperRight, kKeywordLowerLeft,
                                              kKeywordLowerRight};
constexpr int kKeywordCorners[] = {kCornerUpperLeft, kCornerUpperRight, kCornerLowerLeft, kCornerLowerRight};

// The corner the user answers; Enter keeps the upper right one; nothing when the user ends.
std::optional<int> askCorner(KOBAR_ArxService& service)
{
    const CommandPrompt prompt =
        commandPrompt(service, kFormworkTextGroup, kCornerPrompt, std::span<const wchar_t* const>(kCornerKeywords));
    acedInitGet(0, prompt.keywordList);
    ACHAR answer[256] = L"";
    const int status = acedGetKword(prompt.text, answer, 256);
    if (status == RTNONE)
        return kCornerUpperRight;
    if (status != RTNORM)
        return std::nullopt;
    for (size_t i = 0; i < std::size(kCornerKeywords); ++i)
        if (CString(answer) == kCornerKeywords[i])
            return kKeywordCorners[i];
    return std::nullopt;
}

} // namespace

void coordPointOrientCommand(KOBAR_ArxService& service)
{
    const std::optional<int> corner = askCorner(service);
    if (!corner)
        return;
    const std::optional<AcDbObjectIdArray> selected = selectOfType(L"QZTRCOORDPOINT");
    if (!selected || selected->isEmpty()) {
        printFormworkText(service, kNothingSelectedNote);
        return;
    }
    for (const AcDbObjectId& id : *selected) {
        AcDbObjectPointer<QZTRCoordPoint> point(id, AcDb::kForWrite);
        if (point.openStatus() == Acad::eOk)
            point->setTextPosition(static_cast<Adesk::UInt16>(*corner));
    }
}
