/*
 * Drags a label until a point is accepted. run() starts one drag after another: during a drag
 * sampler() reads the cursor and update() moves the label, while an answer that applyKeyword()
 * takes changes the label's offset or text modes and leads to the next drag. current_ carries the
 * last point from one drag to the next, so a keyword acts where the label already stands.
 */
#include "KOBAR_BezFreeJig.h"

#include "DescrTexts.h"
#include "JigSample.h"

#include "QZTRBezVerlegt.h"

#include "KOBAR_ArxService.h"

namespace {

constexpr int kFreePrompt = 31;

// Keyword order: circle on the point; beside it right, left, above, below; horizontal and
// vertical texts; the other side.
const std::initializer_list<const wchar_t*> kKeywords = {L"Center", L"Right", L"Left", L"Up",
                                                        L"Down",   L"Horizontal", L"Vertical", L"Side"};

} // namespace

// The jig keeps the plain pointer and never frees the label, so the label has to outlive it.
// ucsRotation_ is set in the initializer list because setOffset() below already turns the
// direction by it.
KOBAR_BezFreeJig::KOBAR_BezFreeJig(KOBAR_ArxService& service, QZTRBezVerlegt* label)
    : service_(service), label_(label), ucsRotation_(service.getUCSRotation())
{
    service_.getTblGeom(L"BezVerlegt");
    offsetLength_ = service_.getDblGeom(L"radiusCircle") * label_->getPBF();
    setOffset(service_.getIntData(L"descrFreePos"));
}

void KOBAR_BezFreeJig::setOffset(int mode)
{
    offsetMode_ = mode;
    switch (mode) {
    case 1:
        offsetDirection_ = AcGeVector3d::kXAxis;
        break;
    case 2:
        offsetDirection_ = -AcGeVector3d::kXAxis;
        break;
    case 3:
        offsetDirection_ = AcGeVector3d::kYAxis;
        break;
    case 4:
        offsetDirection_ = -AcGeVector3d::kYAxis;
        break;
    // Any other stored value counts as 0. kIdentity is the zero vector, so update() puts the
    // circle on the point itself and there is nothing to rotate.
    default:
        offsetMode_ = 0;
        offsetDirection_ = AcGeVector3d::kIdentity;
        return;
    }
    // The axes above are world axes; turning them makes right and above follow the user's
    // coordinate system. With a UCS turned by 90 degrees, mode 1 points along world Y.
    offsetDirection_.rotateBy(ucsRotation_, AcGeVector3d::kZAxis);
}

AcDbEntity* KOBAR_BezFreeJig::entity() const
{
    return label_;
}

// Keywords 2 to 5 are offset modes 1 to 4, hence the minus one. The side changes with the offset
// only if the texts run along that axis: Left gives horizontal texts side 1 but leaves vertical
// ones alone.
bool KOBAR_BezFreeJig::applyKeyword(int keyword)
{
    const Adesk::UInt16 direct = label_->directMode();
    switch (keyword) {
    case 1:
        setOffset(0);
        break;
    case 2:
    case 3:
        setOffset(keyword - 1);
        if (direct == QZTRBezVerlegt::kHorizontal)
            label_->setSideMode(keyword == 2 ? 0 : 1);
        break;
    case 4:
    case 5:
        setOffset(keyword - 1);
        if (direct == QZTRBezVerlegt::kVertical)
            label_->setSideMode(keyword == 4 ? 0 : 1);
        break;
    // Turning the texts picks the side from the present offset: a circle on the left (mode 2) gets
    // side 1, any other offset side 0.
    case 6:
        label_->setDirectMode(QZTRBezVerlegt::kHorizontal);
        label_->setSideMode(offsetMode_ == 2 ? 1 : 0);
        break;
    case 7:
        label_->setDirectMode(QZTRBezVerlegt::kVertical);
        label_->setSideMode(offsetMode_ == 4 ? 1 : 0);
        break;
    case 8:
        label_->changeSideMode();
        break;
    default:
        return false;
    }
    return true;
}

void KOBAR_BezFreeJig::run()
{
    accepted_ = false;
    const CommandPrompt prompt = descrPrompt(service_, kFreePrompt, kKeywords);
    for (;;) {
        setKeywordList(prompt.keywordList);
        setDispPrompt(static_cast<const wchar_t*>(prompt.text));
        const DragStatus status = drag();
        if (status == kNormal) {
            // A point equal to the last one sampled is no change to the host, but it is where
            // the user wants the label.
            update();
            accepted_ = true;
            return;
        }
        if (!applyKeyword(kKW1 - status + 1))
            return;
        // Shows the new offset at the last point at once, without waiting for the mouse to move.
        update();
    }
}

AcEdJig::DragStatus KOBAR_BezFreeJig::sampler()
{
    // Without a null response: Enter asks for the point again.
    setUserInputControls(static_cast<UserInputControls>(kNoDwgLimitsChecking | kNoNegativeResponseAccepted |
                                                        kAccept3dCoordinates));
    setSpecialCursorType(kCrosshair);
    AcGePoint3d point;
    const DragStatus status = acquirePoint(point);
    return followSampledPoint(status, point, current_);
}

Adesk::Boolean KOBAR_BezFreeJig::update()
{
    label_->setBasePoint(current_ + offsetDirection_ * offsetLength_);
    return Adesk::kTrue;
}
