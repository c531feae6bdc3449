#pragma once
#include "db/AcDbEntity.h"
#include "ge/AcGePoint2d.h"

#include <array>

// A window of a layout's paper space onto model space: a rectangle of paper (centre, width,
// height) showing the model around a view centre at a scale, turned by a twist angle. A
// non-rectangular viewport is clipped by an entity of the same layout (a closed polyline).
class AcDbViewport : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbViewport);

    AcDbViewport();
    ~AcDbViewport() override;

    AcGePoint3d centerPoint() const;
    Acad::ErrorStatus setCenterPoint(const AcGePoint3d& center);
    double width() const;
    // eInvalidInput unless positive.
    Acad::ErrorStatus setWidth(double width);
    double height() const;
    Acad::ErrorStatus setHeight(double height);

    // Paper units per model unit; keeping it while the height changes keeps the scale.
    double customScale() const;
    Acad::ErrorStatus setCustomScale(double scale);
    // The model height shown: height / custom scale.
    double viewHeight() const;
    Acad::ErrorStatus setViewHeight(double height);
    AcGePoint3d viewTarget() const;
    Acad::ErrorStatus setViewTarget(const AcGePoint3d& target);
    AcGePoint2d viewCenter() const;
    Acad::ErrorStatus setViewCenter(const AcGePoint2d& center);
    // Radians, counter-clockwise.
    double twistAngle() const;
    Acad::ErrorStatus setTwistAngle(double angle);

    bool isOn() const;
    Acad::ErrorStatus setOn();
    Acad::ErrorStatus setOff();
    bool isLocked() const;
    Acad::ErrorStatus setLocked();
    Acad::ErrorStatus setUnlocked();

    AcDbObjectId nonRectClipEntityId() const;
    Acad::ErrorStatus setNonRectClipEntityId(AcDbObjectId clipEntityId);
    bool isNonRectClipOn() const;
    Acad::ErrorStatus setNonRectClipOn();
    Acad::ErrorStatus setNonRectClipOff();

    // The display of a viewport is drawn from its fields each time; nothing is cached to refresh.
    Acad::ErrorStatus updateDisplay() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    // The frame, unless the clip entity draws the outline.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    // Moves the frame; a uniform scale or rotation also scales it and turns the view with it.
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    // The four corners, counter-clockwise from the lower left.
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    // The frame becomes the box of the moved corners.
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

private:
    std::array<AcGePoint3d, 4> corners() const;
    static bool isPositive(double value);

    AcGePoint3d center_;
    double width_ = 0.0;
    double height_ = 0.0;
    double customScale_ = 1.0;
    AcGePoint3d viewTarget_;
    AcGePoint2d viewCenter_;
    double twistAngle_ = 0.0;
    bool on_ = false;
    bool locked_ = false;
    AcDbObjectId clipEntityId_;
    bool clipOn_ = false;
};
