/*
 * Links the shared corner drag to one height mark: corner, position and base changes go straight
 * to mark_, which the drag displays. marker_ is handed to inputHkoteBase along with the mark when
 * a new base is asked for.
 */
#include "KOBAR_HkoteJig.h"

#include "HeightMarkBase.h"
#include "LabelCornerInput.h"

#include "QZTRHkote.h"

#include "HeightMarkLevels.h"

namespace {

constexpr int kPlacePrompt = 12;

// The corners, then the new base.
constexpr const wchar_t* kKeywordBase = L"Base";
// The order counts: the base keyword is fifth, which is why answer() tests for kKW5. A keyword put
// before it would shift that number.
constexpr const wchar_t* kMarkKeywords[] = {kKeywordUpperLeft, kKeywordUpperRight, kKeywordLowerLeft,
                                            kKeywordLowerRight, kKeywordBase};

} // namespace

KOBAR_HkoteJig::KOBAR_HkoteJig(KOBAR_ArxService& service, QZTRHkote* mark, AcDbObjectId marker)
    : CornerDragJig(service, mark, AcGePoint3d::kOrigin, kPlacePrompt, kMarkKeywords,
                    static_cast<UserInputControls>(kAccept3dCoordinates | kNullResponseAccepted |
                                                   kNoNegativeResponseAccepted | kNoDwgLimitsChecking)),
      mark_(mark), marker_(marker)
{
}

void KOBAR_HkoteJig::setCorner(int corner)
{
    mark_->setKoteAlign(static_cast<Adesk::Int16>(corner));
}

void KOBAR_HkoteJig::moveTo(const AcGePoint3d& point)
{
    mark_->setInsertPoint(point);
}

bool KOBAR_HkoteJig::answer(DragStatus status)
{
    // The base is asked for only after one of these two answers; any other status gives false at
    // once.
    return (status == kKW5 || status == kNull) && inputHkoteBase(service_, *mark_, marker_);
}

bool KOBAR_HkoteJig::canBePlaced() const
{
    return acceptsLevel(&service_, mark_->apexLevel());
}
