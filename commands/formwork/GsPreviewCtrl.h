#pragma once
// A dialog's static turned into a live picture of drawables through the host's graphics system:
// a parallel view straight down, fitted by its owner, that the wheel zooms, the middle button pans
// and a middle double click fits again. Without a graphics system it stays empty.
#include "mfc/CStatic.h"
#include "mfc/Cursors.h"

#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

class AcGiDrawable;
class AcGsDevice;
class AcGsGraphicsKernel;
class AcGsManager;
class AcGsModel;
class AcGsView;

class GsPreviewCtrl : public CStatic {
public:
    GsPreviewCtrl() = default;
    ~GsPreviewCtrl() override;

    void initGraphics(HINSTANCE module, bool withModel);
    void releaseGraphics();

    // Back to the fitted camera's eye and up vector, looking at the origin (the owner then sets the
    // real target through fit).
    void resetView();
    // The camera that fits the box between the points, seen straight down, and the view set to it.
    void fit(const AcGePoint3d& minimum, const AcGePoint3d& maximum);
    // Nothing shown any more.
    void clear();
    bool add(AcGiDrawable* drawable);
    AcGsView* view() const { return view_; }

    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMButtonDown(UINT flags, CPoint point) override;
    void OnMButtonUp(UINT flags, CPoint point) override;
    void OnMButtonDblClk(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    void OnSetFocus(CWnd* oldWindow) override;
    void OnKillFocus(CWnd* newWindow) override;

private:
    // The fitted camera with the margin round it.
    void showFitted();

    HCURSOR insideCursor_ = nullptr;
    HCURSOR panCursor_ = nullptr;
    HCURSOR formerCursor_ = nullptr;
    AcGsManager* manager_ = nullptr;
    AcGsGraphicsKernel* kernel_ = nullptr;
    AcGsDevice* device_ = nullptr;
    AcGsView* view_ = nullptr;
    AcGsModel* model_ = nullptr;
    double fieldWidth_ = 0.0;
    double fieldHeight_ = 0.0;
    AcGePoint3d target_;
    AcGeVector3d upVector_ = AcGeVector3d::kYAxis;
    AcGePoint3d position_ = AcGePoint3d(0.0, 0.0, 1.0);
    bool panning_ = false;
    CPoint lastPoint_;
};
