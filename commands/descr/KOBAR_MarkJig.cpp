/*
 * Runs the drag shared by the marker jigs, from the constructor that raises the jig flag and saves
 * ortho to the destructor that undoes both. In between, run prompts and drags, sampler turns the
 * cursor or Enter into current_, and the derived update places marker and label there. A keyword
 * changes a setting and the drag starts again, until a point is accepted, a label is joined or the
 * user ends it.
 */
#include "KOBAR_MarkJig.h"

#include "DescrTexts.h"
#include "JigSample.h"
#include "LinkedLabelPick.h"

#include "QZTRBezVerlegt.h"
#include "QZTRMark.h"

#include "GeometryHelpers.h"
#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "rx/SwallowedShortage.h"

#include <vector>

// The label is the marker's temporary one and may be null, so each use of label_ checks it first.
KOBAR_MarkJig::KOBAR_MarkJig(KOBAR_ArxService& service, QZTRMark* marker, Setup setup)
    : service_(service), marker_(marker), label_(QZTRBezVerlegt::cast(marker->tempBez())), setup_(std::move(setup))
{
    service_.setIsJig(true);
    service_.saveOrthoMode(label_ != nullptr ? label_->orthoMode() : 2);
}

// Short of memory, ORTHOMODE stays as the jig left it: the command's walk back puts it back.
KOBAR_MarkJig::~KOBAR_MarkJig()
{
    service_.setIsJig(false);
    // Two separate guards, so that a shortage while restoring ORTHOMODE does not keep the label's
    // ortho mode from being cleared.
    noteShortageOf([this] { service_.restoreOrthoMode(); });
    if (label_ != nullptr)
        noteShortageOf([this] { label_->setOrthoMode(0); });
}

AcDbEntity* KOBAR_MarkJig::entity() const
{
    return marker_;
}

AcEdJig::DragStatus KOBAR_MarkJig::sampler()
{
    // The user can switch ortho in the middle of a drag, so the label takes over the current state
    // at each sample.
    if (label_ != nullptr)
        label_->setOrthoMode(service_.getOrthoMode() ? 1 : 0);
    const AcGePoint3d jigPoint = marker_->getJigPoint(current_);
    service_.setJigPoint(jigPoint);
    setUserInputControls(static_cast<UserInputControls>(kNullResponseAccepted | kNoDwgLimitsChecking |
                                                        kNoNegativeResponseAccepted | kAccept3dCoordinates));
    setSpecialCursorType(kCrosshair);
    AcGePoint3d point;
    const DragStatus status = acquirePoint(point, jigPoint);
    if (status != kNull)
        return followSampledPoint(status, point, current_);
    // Enter: the drawing's distance from the rubber band's start, towards the cursor.
    const double distance = service_.getIntData(setup_.distanceKey) * marker_->getPBF();
    // A stored distance of 10 and a factor of 2.5 put the marker 25 units from jigPoint, in the
    // direction of the last current_.
    current_ = getPolarPoint(jigPoint, getAngle(jigPoint, current_), distance);
    if (updatesOnEmptyAnswer())
        update();
    return kNormal;
}

bool KOBAR_MarkJig::applyKeyword(const KeywordAction& action)
{
    switch (action.kind) {
    case KeywordAction::Ortho: {
        // Mode 0 switches on and other modes switch off; without a label the keyword can only
        // switch on. Label and service change together, because the next sample copies the
        // service's state into the label.
        const bool on = label_ == nullptr || label_->orthoMode() == 0;
        if (label_ != nullptr)
            label_->setOrthoMode(on ? 1 : 0);
        service_.setOrthoMode(on);
        return true;
    }
    case KeywordAction::Join:
        // An empty pick goes back to dragging. A picked label ends the jig with accepted_ set,
        // which tells joining apart from a cancel.
        joinedLabel_ = pickLinkBez(service_, setup_.number, setup_.labelKind, marker_->getAusType());
        if (joinedLabel_.isNull())
            return true;
        accepted_ = true;
        return false;
    case KeywordAction::Direction:
        if (label_ != nullptr) {
            label_->setDirectMode(static_cast<Adesk::UInt16>(action.value));
            label_->setSideMode(0);
        }
        return true;
    case KeywordAction::ChangeSide:
        if (label_ != nullptr)
            label_->changeSideMode();
        return true;
    case KeywordAction::Type:
        setMarkerType(action.value);
        return true;
    }
    return false;
}

void KOBAR_MarkJig::run()
{
    accepted_ = false;
    std::vector<const wchar_t*> globals;
    for (const KeywordAction& action : setup_.keywords)
        globals.push_back(action.global);
    const CString distance = intToString(service_.getIntData(setup_.distanceKey));
    for (;;) {
        CommandPrompt prompt = descrPrompt(service_, setup_.prompt, globals);
        prompt.text.Replace(L"%1", distance);
        setKeywordList(prompt.keywordList);
        setDispPrompt(static_cast<const wchar_t*>(prompt.text));
        const DragStatus status = drag();
        if (status == kNormal || status == kNull) {
            accepted_ = true;
            return;
        }
        const int keyword = kKW1 - status;
        if (keyword < 0 || keyword >= static_cast<int>(setup_.keywords.size()))
            return;
        if (!applyKeyword(setup_.keywords[static_cast<size_t>(keyword)]))
            return;
        // Shows the changed setting at the last point before the next drag begins.
        update();
    }
}
