/*
 * Asks for a new end point until the answer is usable. The end arrives in world coordinates, is
 * shown to AutoCAD in user coordinates, and the answer is turned back before project and coincides
 * see it.
 */
#include "TrimPointInput.h"

#include "PlaceTexts.h"

#include "GeometryHelpers.h"

#include "ed/acedInput.h"

namespace {

constexpr int kEndsCoincide = 7;
constexpr const wchar_t* kKeepKeyword = L"Keep";

} // namespace

TrimPoint askTrimPoint(KOBAR_ArxService& service, int prompt, const AcGePoint3d& from,
                       const std::function<AcGePoint3d(const AcGePoint3d&)>& project,
                       const std::function<bool(const AcGePoint3d&)>& coincides)
{
    const CommandPrompt text = placePrompt(service, prompt, {kKeepKeyword});
    const AcGePoint3d base = wcsToUcs(from);
    const ads_point basePoint = {base.x, base.y, base.z};
    for (;;) {
        // Keywords hold for one input call only, so they are set again on each round.
        acedInitGet(0, text.keywordList);
        ads_point shown;
        const int status = acedGetPoint(basePoint, text.text, shown);
        // Keep is the only keyword offered, so any keyword means it.
        if (status == RTNONE || status == RTKWORD)
            return {TrimPoint::Answer::Keep, from};
        if (status != RTNORM)
            return {};
        const AcGePoint3d point = project(ucsToWcs(AcGePoint3d(shown[0], shown[1], shown[2])));
        if (!coincides(point))
            return {TrimPoint::Answer::Moved, point};
        printPlaceText(service, kEndsCoincide);
    }
}
