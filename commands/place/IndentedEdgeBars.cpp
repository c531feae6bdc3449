/*
 * Asks for one of two keywords, lets the user select distributions and writes the answer to each
 * as an offset of 1 or 0. Ending the question or the selection leaves the drawing unchanged. The
 * caller gives the type names and the function that opens a row, so one loop serves different
 * kinds of distribution.
 */
#include "IndentedEdgeBars.h"

#include "PlaceTexts.h"

#include "CommandInput.h"

#include "ed/acedInput.h"

#include <optional>

namespace {

constexpr int kIndentPrompt = 42;
constexpr const wchar_t* kIndentedKeyword = L"Indented";
constexpr const wchar_t* kNormalKeyword = L"Normal";

// Nothing when the user ended the input.
std::optional<bool> askIndented(KOBAR_ArxService& service)
{
    const CommandPrompt prompt = placePrompt(service, kIndentPrompt, {kIndentedKeyword, kNormalKeyword});
    acedInitGet(0, prompt.keywordList);
    ACHAR answer[256] = L"";
    const int status = acedGetKword(prompt.text, answer, 256);
    if (status == RTNONE)
        return false;
    if (status != RTNORM)
        return std::nullopt;
    return CString(answer) == kIndentedKeyword;
}

} // namespace

void setIndentedEdgeBars(KOBAR_ArxService& service, std::initializer_list<const wchar_t*> dxfNames,
                         std::unique_ptr<BarRow> (*open)(AcDbObjectId, AcDb::OpenMode))
{
    const std::optional<bool> indented = askIndented(service);
    if (!indented)
        return;
    const std::optional<AcDbObjectIdArray> selected = selectOfTypes(dxfNames);
    if (!selected)
        return;
    for (const AcDbObjectId& id : *selected) {
        const std::unique_ptr<BarRow> row = open(id, AcDb::kForWrite);
        if (row == nullptr)
            continue;
        row->setOffsetDiam(*indented ? 1 : 0);
        // The marks are updated only once the row has gone from write to read.
        if (row->distribution().downgradeOpen() == Acad::eOk)
            row->distribution().updateBezMark();
    }
}
