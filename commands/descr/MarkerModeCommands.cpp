// The commands that change the look of every selected spider or comb marker; the markers'
// right-click menus send them with the value behind the command name.
#include "DescrCommands.h"
#include "DescrTexts.h"
#include "SelectionChange.h"

#include "QZTRMark.h"
#include "QZTRMarkKamm.h"
#include "QZTRMarkSpinne.h"

#include "ed/acedInput.h"

#include <optional>

namespace {

constexpr int kSpiderTypePrompt = 37;
constexpr int kCombTypePrompt = 38;
constexpr int kCombModePrompt = 40;
constexpr int kSectionMarked = 1;
constexpr int kEdgeMarked = 2;

// The integer typed, 0 for an empty answer; nothing when the user ends the command or types a
// value outside first..last.
std::optional<int> askValue(KOBAR_ArxService& service, int number, int first, int last)
{
    int value = 0;
    const int status = acedGetInt(descrText(service, number), &value);
    if (status == RTNONE)
        return 0;
    if (status != RTNORM || value < first || value > last)
        return std::nullopt;
    return value;
}

} // namespace

void modeSpiderCommand(KOBAR_ArxService& service)
{
    const std::optional<int> type = askValue(service, kSpiderTypePrompt, -2, 5);
    if (!type)
        return;
    // The automatic types are those of section spiders only.
    changeSelectedOf<QZTRMarkSpinne>(service, L"QZTRMARKSPINNE", [&](QZTRMarkSpinne& spider) {
        spider.setType(static_cast<Adesk::Int16>(*type < 0 && spider.getAusType() != kSectionMarked ? 0 : *type));
    });
}

void modeCombCommand(KOBAR_ArxService& service)
{
    const std::optional<int> mode = askValue(service, kCombModePrompt, 0, 1);
    if (!mode)
        return;
    changeSelectedOf<QZTRMarkKamm>(service, L"QZTRMARKKAMM",
                                   [&](QZTRMarkKamm& comb) { comb.setMode(static_cast<Adesk::UInt8>(*mode)); });
}

void typeCombCommand(KOBAR_ArxService& service)
{
    const std::optional<int> type = askValue(service, kCombTypePrompt, -1, 5);
    if (!type)
        return;
    // The automatic type is that of edge combs only.
    changeSelectedOf<QZTRMarkKamm>(service, L"QZTRMARKKAMM", [&](QZTRMarkKamm& comb) {
        comb.setType(static_cast<Adesk::Int16>(*type < 0 && comb.getAusType() != kEdgeMarked ? 0 : *type));
    });
}
