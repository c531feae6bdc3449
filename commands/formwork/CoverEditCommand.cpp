// COVEREDIT: the four cover fields of the current layout, asked one after another and cut to the
// length each keeps; nothing is written unless all four are answered. Only in paper space.
#include "FormworkCommands.h"
#include "FormworkTexts.h"

#include "CommandNames.h"

#include "KOBAR_ArxService.h"

#include "ed/acedInput.h"

#include <iterator>
#include <optional>

namespace {

struct CoverField {
    int prompt;
    int keptLength;
};

// Fields one to four in the order they are asked.
constexpr CoverField kFields[] = {{95, 2}, {96, 2}, {97, 5}, {98, 1}};
constexpr int kLongestAnswer = 256;

// The field's new value, or the old one for an empty answer; nothing when the user ends.
std::optional<CString> askField(KOBAR_ArxService& service, const CoverField& field, const CString& value)
{
    CString prompt = service.getCommandText(kFormworkTextGroup, field.prompt);
    prompt.Replace(L"§", value);
    ACHAR answer[kLongestAnswer] = L"";
    const int status = acedGetString(0, prompt, answer, kLongestAnswer);
    if (status != RTNORM && status != RTNONE)
        return std::nullopt;
    const CString typed = status == RTNORM ? CString(answer) : CString();
    const CString kept = typed.IsEmpty() ? value : typed;
    return kept.Right(field.keptLength);
}

} // namespace

void coverEditCommand(KOBAR_ArxService& service)
{
    if (isModelSpaceActive())
        return;
    CString values[] = {L"XX", L"XX", L"0", L"0"};
    service.getLayoutCoverInfo(values[0], values[1], values[2], values[3]);
    for (size_t i = 0; i < std::size(kFields); ++i) {
        const std::optional<CString> value = askField(service, kFields[i], values[i]);
        if (!value)
            return;
        values[i] = *value;
    }
    service.setLayoutCoverInfo(values[0], values[1], values[2], values[3]);
}
