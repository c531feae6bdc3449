#pragma once
// The graphics kernel: the code that makes views. Callers acquire it from the manager with the
// capabilities they need and release it when done; views are made and deleted only through it.
#include <cstdint>

class AcGsView;

class AcGsGraphicsKernel {
public:
    explicit AcGsGraphicsKernel(std::uint32_t capabilities) : capabilities_(capabilities) {}
    AcGsGraphicsKernel(const AcGsGraphicsKernel&) = delete;
    AcGsGraphicsKernel& operator=(const AcGsGraphicsKernel&) = delete;

    std::uint32_t capabilities() const { return capabilities_; }

    AcGsView* createView();
    void deleteView(AcGsView* view);
    // Views made and not yet deleted, for tests of callers that must clean up.
    int liveViews() const { return liveViews_; }

private:
    std::uint32_t capabilities_;
    int liveViews_ = 0;
};
