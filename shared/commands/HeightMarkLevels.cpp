/*
 * Checks a level in metres against the limit for height marks and, when it is refused, prints a
 * note that names the limit.
 */
#include "HeightMarkLevels.h"

#include "CommandTexts.h"
#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "ed/acutPrint.h"

namespace {

// The formwork commands' text group, which holds the height marks' texts.
constexpr int kHeightMarkTextGroup = 13;
constexpr int kLevelLimitNote = 14;

} // namespace

bool acceptsLevel(KOBAR_ArxService* service, double metres)
{
    if (isShowableLevel(metres))
        return true;
    // Without a service there is no text to print, and the level is refused silently.
    if (service != nullptr) {
        const CString note = withArgument(service->getCommandText(kHeightMarkTextGroup, kLevelLimitNote),
                                          doubleToString(kLevelLimitMetres, 0, 0));
        acutPrintf(L"%ls", static_cast<const wchar_t*>(note));
    }
    return false;
}
