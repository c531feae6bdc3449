/*
 * Shows drawables in a dialog control through a chain of graphics objects: manager, kernel,
 * device, view and, on request, a model. The owner calls initGraphics once the window exists, adds
 * drawables and then calls fit, which stores the camera that later refits return to. Mouse
 * messages change only the view, not the stored camera. If a step of the setup fails, view_ stays
 * null, and drawing, zooming and panning then do nothing.
 */
#include "GsPreviewCtrl.h"

#include "gs/AcGsDevice.h"
#include "gs/AcGsGraphicsKernel.h"
#include "gs/AcGsKernelDescriptor.h"
#include "gs/AcGsManager.h"
#include "gs/AcGsModel.h"
#include "gs/AcGsView.h"

#include <cmath>

namespace {

constexpr UINT kInsideCursor = 141;
constexpr UINT kPanCursor = 142;

// The fitted view leaves a margin round the drawing.
constexpr double kFitZoom = 0.9;
// Each notch of the wheel, whatever its size.
constexpr double kWheelZoomIn = 1.5;
// In and out are not inverse: one notch each way leaves 1.5 * 0.5 = 0.75 of the former zoom. A
// middle double click brings back the fitted view.
constexpr double kWheelZoomOut = 0.5;

} // namespace

GsPreviewCtrl::~GsPreviewCtrl() { releaseGraphics(); }

// Needs a created window, since the device is bound to m_hWnd and sized from its client area. Each
// object is made from the ones before it, so the order is fixed.
void GsPreviewCtrl::initGraphics(HINSTANCE module, bool withModel)
{
    insideCursor_ = LoadCursor(module, MAKEINTRESOURCE(kInsideCursor));
    panCursor_ = LoadCursor(module, MAKEINTRESOURCE(kPanCursor));
    // Kept so that the end of panning and the loss of focus can put it back.
    formerCursor_ = GetCursor();
    manager_ = acgsGetGsManager();
    if (!manager_)
        return;
    AcGsKernelDescriptor descriptor;
    descriptor.addRequirement(AcGsKernelDescriptor::kDraw3D);
    kernel_ = AcGsManager::acquireGraphicsKernel(descriptor);
    if (!kernel_)
        return;
    device_ = manager_->createDevice(*kernel_, m_hWnd);
    if (!device_)
        return;
    RECT client{};
    GetClientRect(&client);
    device_->onSize(client.right - client.left, client.bottom - client.top);
    view_ = kernel_->createView();
    if (withModel)
        model_ = manager_->createModel(*kernel_);
    device_->add(view_);
}

// Takes things down against the order of their making: the view leaves the device before the
// kernel deletes it, and the kernel goes last because it is still needed for that. Clearing
// manager_ makes a second call do nothing, so an owner may call this before the destructor does.
void GsPreviewCtrl::releaseGraphics()
{
    if (!manager_)
        return;
    if (model_)
        manager_->destroyModel(model_);
    model_ = nullptr;
    if (device_) {
        if (view_) {
            view_->eraseAll();
            device_->erase(view_);
            kernel_->deleteView(view_);
            view_ = nullptr;
        }
        manager_->destroyDevice(device_);
        device_ = nullptr;
    }
    if (kernel_)
        AcGsManager::releaseGraphicsKernel(kernel_);
    kernel_ = nullptr;
    manager_ = nullptr;
}

void GsPreviewCtrl::resetView()
{
    if (view_)
        view_->setView(position_, AcGePoint3d::kOrigin, upVector_, fieldWidth_, fieldHeight_);
}

void GsPreviewCtrl::clear()
{
    if (view_)
        view_->eraseAll();
}

bool GsPreviewCtrl::add(AcGiDrawable* drawable)
{
    // False without a view. model_ is null when initGraphics ran without a model.
    return view_ && view_->add(drawable, model_);
}

// For corners (0, 0, 0) and (4, 2, 0) the target is (2, 1, 0), the eye (2, 1, 1) and the field 4
// by 2. The eye is just one unit above the target, as distance does not change the size in a
// parallel view.
void GsPreviewCtrl::fit(const AcGePoint3d& minimum, const AcGePoint3d& maximum)
{
    const AcGeVector3d sight = AcGeVector3d::kZAxis;
    target_ = minimum + (maximum - minimum) / 2.0;
    position_ = target_ + sight;
    upVector_ = sight.crossProduct(sight.perpVector());
    fieldWidth_ = std::fabs(maximum.x - minimum.x);
    // The absolute values let the corners come in either order.
    fieldHeight_ = std::fabs(maximum.y - minimum.y);
    showFitted();
}

void GsPreviewCtrl::showFitted()
{
    if (!view_)
        return;
    view_->setView(position_, target_, upVector_, fieldWidth_, fieldHeight_, AcGsView::kParallel);
    view_->zoom(kFitZoom);
    view_->update();
}

void GsPreviewCtrl::OnPaint()
{
    if (!view_)
        return;
    // Marks the whole view as outdated so that update draws it again even when no drawable has
    // changed.
    view_->invalidate();
    view_->update();
}

// Wheel messages go to the window with the focus, so a click makes the wheel work here.
void GsPreviewCtrl::OnLButtonDown(UINT, CPoint) { SetFocus(); }

void GsPreviewCtrl::OnMButtonDown(UINT, CPoint point)
{
    SetFocus();
    panning_ = true;
    // Capture keeps the moves and the button release coming when the pointer leaves the control.
    SetCapture();
    // With a class cursor set, Windows would put it back over the pan cursor as the mouse moves.
    SetClassLongPtr(m_hWnd, GCLP_HCURSOR, 0);
    SetCursor(panCursor_);
    lastPoint_ = point;
}

void GsPreviewCtrl::OnMouseMove(UINT, CPoint point)
{
    if (!panning_ || !view_)
        return;
    // The camera moves against the mouse so that the picture follows it; y is turned round because
    // screen y grows downwards. From (100, 100) to (110, 95) gives (-10, -5): camera left and
    // down, picture right and up.
    const AcGeVector3d pixels(lastPoint_.x - point.x, point.y - lastPoint_.y, 0.0);
    view_->dolly(pixels * view_->unitsPerPixel());
    Invalidate();
    // The next move is then measured from here and not from where the button went down.
    lastPoint_ = point;
}

void GsPreviewCtrl::OnMButtonUp(UINT, CPoint)
{
    ReleaseCapture();
    panning_ = false;
    SetClassLongPtr(m_hWnd, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(insideCursor_));
    SetCursor(formerCursor_);
}

void GsPreviewCtrl::OnMButtonDblClk(UINT, CPoint) { showFitted(); }

BOOL GsPreviewCtrl::OnMouseWheel(UINT, short delta, CPoint)
{
    if (!view_)
        return FALSE;
    SetCursor(insideCursor_);
    // Only the sign of delta counts, so a fast turn reported as one large delta zooms by a single
    // step.
    view_->zoom(delta > 0 ? kWheelZoomIn : kWheelZoomOut);
    Invalidate();
    return TRUE;
}

void GsPreviewCtrl::OnSetFocus(CWnd*)
{
    SetClassLongPtr(m_hWnd, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(insideCursor_));
}

void GsPreviewCtrl::OnKillFocus(CWnd*)
{
    SetClassLongPtr(m_hWnd, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(formerCursor_));
}
