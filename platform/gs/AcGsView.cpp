/*
 * Turns a camera and a list of drawables into recorded primitives in device pixels. Changes to the
 * camera or the list only mark the view invalid; update passes to the device, which calls draw on
 * its views. draw combines viewingMatrix and screenMatrix, both computed from the current camera
 * and device size, and records each drawable through them. describe then reports the camera and
 * the number of primitives from that last drawing.
 */
#include "gs/AcGsView.h"

#include "gs/AcGsDevice.h"

#include "db/AcDbObject.h"
#include "db/AcDbObjectPointer.h"
#include "gi/DecimalText.h"
#include "gi/PrimitiveRecorder.h"

#include <algorithm>
#include <cmath>

namespace {

struct ViewAxes {
    AcGeVector3d x;
    AcGeVector3d y;
    AcGeVector3d z;
};

// The screen's axes in the world: z from the target toward the eye, y the up vector made upright
// to it. A degenerate camera (eye on the target, up along the line of sight) looks straight down.
ViewAxes axesOf(const AcGePoint3d& position, const AcGePoint3d& target, const AcGeVector3d& up)
{
    AcGeVector3d z = position - target;
    z = z.isZeroLength() ? AcGeVector3d::kZAxis : z.normal();
    // Removing the part of up that lies along z leaves y at a right angle to the line of sight. If
    // nothing is left, any perpendicular serves.
    AcGeVector3d y = up - z * up.dotProduct(z);
    y = y.isZeroLength() ? z.perpVector().normal() : y.normal();
    // The order y cross z makes the axes right-handed: (0,1,0) x (0,0,1) = (1,0,0).
    return {y.crossProduct(z), y, z};
}

// Up to four decimals, without trailing zeros.
std::wstring number(double value)
{
    std::string text = formatFixed(value, 4);
    // Without a decimal point, stripping zeros would turn 10 into 1. With one, 10.0000 becomes
    // "10." and then "10".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return {text.begin(), text.end()};
}

std::wstring point(const AcGePoint3d& p) { return number(p.x) + L"," + number(p.y) + L"," + number(p.z); }

} // namespace

void AcGsView::setView(const AcGePoint3d& position, const AcGePoint3d& target, const AcGeVector3d& upVector,
                       double fieldWidth, double fieldHeight, Projection projection)
{
    position_ = position;
    target_ = target;
    upVector_ = upVector;
    fieldWidth_ = std::fabs(fieldWidth);
    fieldHeight_ = std::fabs(fieldHeight);
    projection_ = projection;
    invalidate();
}

void AcGsView::zoom(double factor)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative factors.
    if (!(factor > 0.0) || !std::isfinite(factor))
        return;
    fieldWidth_ /= factor;
    fieldHeight_ /= factor;
    invalidate();
}

void AcGsView::dolly(const AcGeVector3d& vector)
{
    // Eye and target move by the same vector, so their difference, and with it the axes, stays the
    // same.
    const ViewAxes axes = axesOf(position_, target_, upVector_);
    const AcGeVector3d move = axes.x * vector.x + axes.y * vector.y + axes.z * vector.z;
    position_ += move;
    target_ += move;
    invalidate();
}

bool AcGsView::add(AcGiDrawable* drawable, AcGsModel* model)
{
    if (!drawable || !model)
        return false;
    Shown shown;
    // An object with an id is stored by id alone, everything else by pointer; such a drawable must
    // outlive its place in the list.
    const auto* object = AcDbObject::cast(drawable);
    if (object && !object->objectId().isNull())
        shown.id = object->objectId();
    else
        shown.drawable = drawable;
    drawables_.push_back(shown);
    invalidate();
    return true;
}

bool AcGsView::erase(AcGiDrawable* drawable)
{
    const auto* object = AcDbObject::cast(drawable);
    const AcDbObjectId id = object ? object->objectId() : AcDbObjectId::kNull;
    const auto at = std::find_if(drawables_.begin(), drawables_.end(), [&](const Shown& shown) {
        // Stored ids are never null, so the null id of a non-database drawable matches no id
        // entry. Only the first match goes: a drawable added twice stays once.
        return shown.drawable ? shown.drawable == drawable : shown.id == id;
    });
    if (at == drawables_.end())
        return false;
    drawables_.erase(at);
    invalidate();
    return true;
}

void AcGsView::eraseAll()
{
    drawables_.clear();
    invalidate();
}

AcGeMatrix3d AcGsView::viewingMatrix() const
{
    const ViewAxes axes = axesOf(position_, target_, upVector_);
    return AcGeMatrix3d::alignCoordSys(target_, axes.x, axes.y, axes.z, AcGePoint3d::kOrigin, AcGeVector3d::kXAxis,
                                       AcGeVector3d::kYAxis, AcGeVector3d::kZAxis);
}

double AcGsView::unitsPerPixel() const
{
    if (!device_ || device_->width() == 0 || device_->height() == 0)
        return 0.0;
    // The larger ratio lets the whole field fit. A 10 x 10 field on 200 x 100 pixels gives
    // max(0.05, 0.1) = 0.1, filling the height and 100 pixels of the width.
    return std::max(fieldWidth_ / device_->width(), fieldHeight_ / device_->height());
}

AcGeMatrix3d AcGsView::screenMatrix() const
{
    const double perPixel = unitsPerPixel();
    if (perPixel <= 0.0)
        return AcGeMatrix3d::kIdentity;
    AcGeMatrix3d toDevice;
    // On a 200 x 100 device the view origin lands on pixel 100,50; the negative y scale turns y up
    // into y down.
    toDevice.entry[0][0] = 1.0 / perPixel;
    toDevice.entry[1][1] = -1.0 / perPixel;
    toDevice.entry[0][3] = device_->width() / 2.0;
    toDevice.entry[1][3] = device_->height() / 2.0;
    return toDevice;
}

void AcGsView::update()
{
    if (device_)
        device_->update();
}

void AcGsView::draw()
{
    primitives_.clear();
    PrimitiveRecorder recorder;
    // The right-hand matrix applies first: world to view, then view to pixels.
    recorder.pushModelTransform(screenMatrix() * viewingMatrix());
    for (const Shown& shown : drawables_) {
        if (shown.drawable) {
            recorder.draw(shown.drawable);
            continue;
        }
        AcDbObjectPointer<AcDbObject> object(shown.id, AcDb::kForRead);
        if (object.openStatus() == Acad::eOk)
            recorder.draw(object.object());
    }
    primitives_ = recorder.takePrimitives();
    valid_ = true;
}

std::wstring AcGsView::describe() const
{
    return L"target " + point(target_) + L" field " + number(fieldWidth_) + L" x " + number(fieldHeight_) +
           (isPerspective() ? L" perspective, " : L", ") + std::to_wstring(primitives_.size()) + L" primitives";
}
