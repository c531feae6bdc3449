#pragma once

class AcGePoint2d;
class AcGePoint3d;
class AcGeVector3d;

// The view a viewport-dependent drawing is made for.
class AcGiViewport {
public:
    virtual ~AcGiViewport() = default;

    // From the target towards the camera, in world coordinates: (0,0,1) for a plan view.
    virtual AcGeVector3d viewDir() const = 0;
    // How many device pixels a world unit square at the point covers, in x and y: the view's scale.
    virtual void getNumPixelsInUnitSquare(const AcGePoint3d& givenWorldpt, AcGePoint2d& pixelArea,
                                          bool bUsePerspective = true) const = 0;
};
