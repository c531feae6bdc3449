#pragma once
// A graphics device: the surface of one window that its views draw into, in pixels with y down.
// An update draws every view it holds; what the window last showed is written to its state, so
// that a look at the control reads it as a user sees the picture.
#include "mfc/WinUser.h"

#include <vector>

class AcGsView;

class AcGsDevice {
public:
    explicit AcGsDevice(HWND window) : window_(window) {}
    ~AcGsDevice();
    AcGsDevice(const AcGsDevice&) = delete;
    AcGsDevice& operator=(const AcGsDevice&) = delete;

    HWND window() const { return window_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void onSize(int width, int height);

    // A view draws on one device at a time; false when it is on this one already or on another.
    bool add(AcGsView* view);
    bool erase(AcGsView* view);
    const std::vector<AcGsView*>& views() const { return views_; }

    void invalidate() { valid_ = false; }
    bool isValid() const { return valid_; }
    // Draws the views when something changed since the last update.
    void update();

private:
    HWND window_;
    int width_ = 0;
    int height_ = 0;
    std::vector<AcGsView*> views_;
    bool valid_ = false;
};
