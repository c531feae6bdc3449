#include "BendingListHeight.h"

#include "ListTexts.h"

#include "QZTRBiegeListe.h"

#include "KOBAR_ArxService.h"

#include "ed/acedInput.h"

namespace {

// Below the default no schedule fits its rows on a page.
constexpr int kLowestMaxHeight = static_cast<int>(QZTRBiegeListe::kDefaultMaxHeight);
// Neither Enter, nor zero, nor a negative value is an answer.
constexpr int kPositiveValueOnly = 7;

} // namespace

bool askMaxHeight(KOBAR_ArxService& service, double& height)
{
    const CString prompt = service.getCommandText(kListTextGroup, kMaxHeightPrompt);
    for (;;) {
        acedInitGet(kPositiveValueOnly, nullptr);
        int value = 0;
        if (acedGetInt(prompt, &value) != RTNORM)
            return false;
        if (value >= kLowestMaxHeight) {
            height = value;
            return true;
        }
        printListText(service, kHeightTooLowNote);
    }
}
