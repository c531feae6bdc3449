// The commands that change one property of every selected label; most are sent by the label's
// right-click menu with the value behind the command name.
#include "DescrCommands.h"
#include "DescrTexts.h"
#include "SelectionChange.h"

#include "QZTRBezVerlegt.h"

#include "KOBAR_ArxService.h"

#include "ed/acedInput.h"

#include <optional>

namespace {

// Limits the selection to label entities by their DXF name.
constexpr const wchar_t* kLabelDxfName = L"QZTRBEZVERLEGT";
constexpr int kDirectPrompt = 39;
constexpr int kAnglePrompt = 34;
constexpr int kMultiPrompt = 35;
constexpr int kMemoPosPrompt = 33;
constexpr int kGridPrompt = 36;

// The place of the keyword the user answers among the command's keywords; 0 for an empty answer
// (and for a keyword the list does not have); nothing when the user ends the command.
std::optional<int> askKeyword(KOBAR_ArxService& service, int number, std::initializer_list<const wchar_t*> keywords)
{
    const CommandPrompt prompt = descrPrompt(service, number, keywords);
    // No flags are set, so Enter comes back as RTNONE and takes the first keyword.
    acedInitGet(0, prompt.keywordList);
    ACHAR answer[256] = L"";
    const int status = acedGetKword(prompt.text, answer, 256);
    if (status == RTNONE)
        return 0;
    if (status != RTNORM)
        return std::nullopt;
    const int index = keywordIndex(answer, keywords);
    return index < 0 ? 0 : index;
}

// Commands that ask for a value do so before coming here, so ending the prompt leaves the labels
// untouched.
void changeLabels(KOBAR_ArxService& service, const std::function<void(QZTRBezVerlegt&)>& change)
{
    changeSelectedOf<QZTRBezVerlegt>(service, kLabelDxfName, change);
}

} // namespace

void descrPositionCommand(KOBAR_ArxService& service)
{
    // For a vector kIdentity is the zero vector, so the text loses its offset.
    changeLabels(service, [](QZTRBezVerlegt& label) { label.setTextVec(AcGeVector3d::kIdentity); });
}

void descrChangeCommand(KOBAR_ArxService& service)
{
    changeLabels(service, [](QZTRBezVerlegt& label) {
        // Base vector and side mode change in the same step: the vector is turned round and the
        // side switched with it.
        label.setBaseVector(-label.baseVector());
        label.changeSideMode();
    });
}

void descrDirectCommand(KOBAR_ArxService& service)
{
    // The keyword's place is the stored mode: Aligned 0, Normal 1, Horizontal 2, Vertical 3.
    // Reordering the list would change what is written to the labels.
    const std::optional<int> direct =
        askKeyword(service, kDirectPrompt, {L"Aligned", L"Normal", L"Horizontal", L"Vertical"});
    if (!direct)
        return;
    changeLabels(service, [&](QZTRBezVerlegt& label) {
        // Read before the mode changes, because checkBasePoint needs to know whether the label was
        // on its line until then.
        const bool onLine = label.isOnLine();
        label.setDirectMode(static_cast<Adesk::UInt16>(*direct));
        label.checkBasePoint(onLine);
    });
}

void descrAngleCommand(KOBAR_ArxService& service)
{
    ads_real angle = 0.0;
    // The angle arrives in radians; Enter means 0.
    const int status = acedGetAngle(nullptr, descrText(service, kAnglePrompt), &angle);
    if (status == RTNONE)
        angle = 0.0;
    else if (status != RTNORM)
        return;
    changeLabels(service, [&](QZTRBezVerlegt& label) {
        AcGeVector3d direction = AcGeVector3d::kXAxis;
        // The angle counts from the label's own rotation: 30 degrees typed for a label rotated by
        // 90 gives a direction of 120 degrees. rotateBy changes the vector in place, so the two
        // turns add up.
        direction.rotateBy(angle, AcGeVector3d::kZAxis).rotateBy(label.getRotation(), AcGeVector3d::kZAxis);
        label.setBaseVector(direction);
        // The free-angle mode goes with the explicit base vector, and the side starts again at 0.
        label.setDirectMode(QZTRBezVerlegt::kFreeAngle);
        label.setSideMode(0);
    });
}

void descrMultiCommand(KOBAR_ArxService& service)
{
    int multi = 0;
    // Negative numbers are refused at the prompt, while 0 stays allowed and is also what Enter
    // gives.
    acedInitGet(RSG_NONEG, nullptr);
    const int status = acedGetInt(descrText(service, kMultiPrompt), &multi);
    if (status == RTNONE)
        multi = 0;
    else if (status != RTNORM)
        return;
    changeLabels(service, [&](QZTRBezVerlegt& label) {
        label.setMulti(multi);
        // Runs after setMulti so that it works with the new multiplier.
        label.updateHeraus();
    });
}

void descrMemoPosCommand(KOBAR_ArxService& service)
{
    // Below is stored as 0, Behind as 1 and Above as 2, so Enter puts the remarks below.
    const std::optional<int> position = askKeyword(service, kMemoPosPrompt, {L"Below", L"Behind", L"Above"});
    if (!position)
        return;
    changeLabels(service, [&](QZTRBezVerlegt& label) { label.setMemoPos(static_cast<Adesk::UInt16>(*position)); });
}

void descrGridCommand(KOBAR_ArxService& service)
{
    // The place serves directly as the hide flag: Show is 0, Hide is 1, and Enter shows the
    // spacing.
    const std::optional<int> hide = askKeyword(service, kGridPrompt, {L"Show", L"Hide"});
    if (!hide)
        return;
    changeLabels(service, [&](QZTRBezVerlegt& label) { label.setHideGrid(static_cast<Adesk::UInt16>(*hide)); });
}
