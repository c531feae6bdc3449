/*
 * Drags a label, together with its marker if it has one, until a point or Enter is given.
 * sampler() feeds current_, and update() moves either the marker with its label or the label
 * alone. ORTHOMODE is switched off for as long as the jig object lives, so its scope decides when
 * the setting comes back.
 */
#include "KOBAR_BezVerlegtJig.h"

#include "DescrTexts.h"
#include "JigSample.h"
#include "MarkerPlacement.h"

#include "QZTRBezVerlegt.h"
#include "QZTRMark.h"

#include "KOBAR_ArxService.h"

#include "rx/SwallowedShortage.h"

namespace {

constexpr int kLabelPrompt = 26;
constexpr int kChangeSide = 5;

} // namespace

// cast() gives null when the label has no temporary marker of this class; entity() and update()
// then work on the label alone.
KOBAR_BezVerlegtJig::KOBAR_BezVerlegtJig(KOBAR_ArxService& service, QZTRBezVerlegt* label, const AcGePoint3d& start)
    : service_(service), label_(label), marker_(QZTRMark::cast(label->tempMark())), start_(start), current_(start)
{
    label_->setOrthoMode(0);
    service_.saveOrthoMode(0);
}

// Short of memory, ORTHOMODE stays as the jig left it: the command's walk back puts it back.
KOBAR_BezVerlegtJig::~KOBAR_BezVerlegtJig()
{
    noteShortageOf([this] { service_.restoreOrthoMode(); });
}

AcDbEntity* KOBAR_BezVerlegtJig::entity() const
{
    return marker_ != nullptr ? static_cast<AcDbEntity*>(marker_) : label_;
}

void KOBAR_BezVerlegtJig::run()
{
    accepted_ = false;
    const CommandPrompt prompt =
        descrPrompt(service_, kLabelPrompt, {L"Aligned", L"Normal", L"Horizontal", L"Vertical", L"Side"});
    for (;;) {
        setKeywordList(prompt.keywordList);
        setDispPrompt(static_cast<const wchar_t*>(prompt.text));
        const DragStatus status = drag();
        if (status == kNormal || status == kNull) {
            update();
            accepted_ = true;
            return;
        }
        const int keyword = kKW1 - status + 1;
        // Keywords 1 to 4 are the text directions 0 to 3, so Vertical, the fourth, stores 3. A new
        // direction starts on side 0 again; Side flips whichever side is set.
        if (keyword >= 1 && keyword < kChangeSide) {
            label_->setDirectMode(static_cast<Adesk::UInt16>(keyword - 1));
            label_->setSideMode(0);
        } else if (keyword == kChangeSide) {
            label_->changeSideMode();
        } else {
            return;
        }
        update();
    }
}

AcEdJig::DragStatus KOBAR_BezVerlegtJig::sampler()
{
    setUserInputControls(static_cast<UserInputControls>(kNullResponseAccepted | kNoDwgLimitsChecking |
                                                        kNoNegativeResponseAccepted | kAccept3dCoordinates));
    setSpecialCursorType(kCrosshair);
    AcGePoint3d point;
    const DragStatus status = acquirePoint(point);
    // Enter puts the point back to the start, wherever the cursor was. Reporting it as a normal
    // point lets run() accept it like a click.
    if (status == kNull) {
        current_ = start_;
        return kNormal;
    }
    return followSampledPoint(status, point, current_);
}

Adesk::Boolean KOBAR_BezVerlegtJig::update()
{
    if (marker_ != nullptr)
        followCursor(service_, *marker_, label_, current_);
    else
        label_->setBasePoint(current_);
    return Adesk::kTrue;
}
