/*
 * Keeps the views of one window in step with their back pointers and redraws them when the device
 * or one of its views is invalid.
 */
#include "gs/AcGsDevice.h"

#include "gs/AcGsView.h"

#include "mfc/WindowState.h"

#include <algorithm>

AcGsDevice::~AcGsDevice()
{
    // Views can outlive the device, so none may keep a pointer to it.
    for (AcGsView* view : views_)
        view->setDevice(nullptr);
}

void AcGsDevice::onSize(int width, int height)
{
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    invalidate();
}

bool AcGsDevice::add(AcGsView* view)
{
    if (!view || view->device())
        return false;
    views_.push_back(view);
    view->setDevice(this);
    invalidate();
    return true;
}

bool AcGsDevice::erase(AcGsView* view)
{
    const auto at = std::find(views_.begin(), views_.end(), view);
    if (at == views_.end())
        return false;
    views_.erase(at);
    view->setDevice(nullptr);
    invalidate();
    return true;
}

void AcGsDevice::update()
{
    bool changed = !valid_;
    for (AcGsView* view : views_)
        changed = !view->isValid() || changed;
    if (!changed)
        return;
    std::wstring shown;
    // One stale view redraws them all, because the window's text is rebuilt from every
    // description.
    for (AcGsView* view : views_) {
        view->draw();
        shown += (shown.empty() ? L"" : L"; ") + view->describe();
    }
    window_->drawnView = shown;
    valid_ = true;
}
