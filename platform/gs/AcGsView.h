#pragma once
// A view of drawables through a camera: the eye at a position looking at a target, the up vector
// upright on the screen, and a field (width and height in world units) that fits into the device,
// parallel or in perspective. The view keeps its drawables (a database object by its id, so that
// it is opened afresh for each drawing and an erased one is passed over) and draws them through
// the primitive recorder, into device pixels.
#include "db/AcDbObjectId.h"
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"
#include "gi/RecordedPrimitive.h"

#include <string>
#include <vector>

class AcGiDrawable;
class AcGsDevice;
class AcGsModel;

class AcGsView {
public:
    enum Projection { kParallel, kPerspective };

    AcGsView() = default;
    AcGsView(const AcGsView&) = delete;
    AcGsView& operator=(const AcGsView&) = delete;

    void setView(const AcGePoint3d& position, const AcGePoint3d& target, const AcGeVector3d& upVector,
                 double fieldWidth, double fieldHeight, Projection projection = kParallel);
    AcGePoint3d position() const { return position_; }
    AcGePoint3d target() const { return target_; }
    AcGeVector3d upVector() const { return upVector_; }
    double fieldWidth() const { return fieldWidth_; }
    double fieldHeight() const { return fieldHeight_; }
    bool isPerspective() const { return projection_ == kPerspective; }

    // A factor above 1 comes closer: the field shrinks by it.
    void zoom(double factor);
    // Moves eye and target together by a vector in view coordinates (x to the right, y up, z
    // toward the eye).
    void dolly(const AcGeVector3d& vector);

    bool add(AcGiDrawable* drawable, AcGsModel* model);
    bool erase(AcGiDrawable* drawable);
    void eraseAll();
    int drawableCount() const { return static_cast<int>(drawables_.size()); }

    // World to view coordinates: the target at the origin, x to the right, y up, z toward the eye.
    AcGeMatrix3d viewingMatrix() const;
    // View coordinates to device pixels (y down), the field fitted into the device and centred.
    AcGeMatrix3d screenMatrix() const;
    // The world length of one device pixel; 0 while the device has no size.
    double unitsPerPixel() const;

    void invalidate() { valid_ = false; }
    bool isValid() const { return valid_; }
    // Draws now when the view is on a device: the device shows the new picture.
    void update();

    AcGsDevice* device() const { return device_; }
    // What the last drawing drew, in device pixels.
    const std::vector<RecordedPrimitive>& primitives() const { return primitives_; }
    // "target 0,0,0 field 28.8889 x 28.8889, 20 primitives"
    std::wstring describe() const;

private:
    friend class AcGsDevice;
    struct Shown {
        AcGiDrawable* drawable = nullptr; // when it is no database object
        AcDbObjectId id;
    };

    void setDevice(AcGsDevice* device) { device_ = device; }
    // Draws the drawables for the device; called by the device's update.
    void draw();

    AcGePoint3d position_ = AcGePoint3d(0.0, 0.0, 1.0);
    AcGePoint3d target_;
    AcGeVector3d upVector_ = AcGeVector3d::kYAxis;
    double fieldWidth_ = 1.0;
    double fieldHeight_ = 1.0;
    Projection projection_ = kParallel;
    std::vector<Shown> drawables_;
    std::vector<RecordedPrimitive> primitives_;
    AcGsDevice* device_ = nullptr;
    bool valid_ = false;
};
