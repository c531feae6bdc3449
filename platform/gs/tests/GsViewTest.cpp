/*
 * Drives a view, its device and the shared manager as a caller would, with a plain window state in
 * place of a real window. The fixture builds a 200 x 100 device holding one view, and its teardown
 * checks that no view, device or model is left. The tests read results from the recorded
 * primitives and from the text the device writes to the window.
 */
#include "gs/AcGsDevice.h"
#include "gs/AcGsGraphicsKernel.h"
#include "gs/AcGsKernelDescriptor.h"
#include "gs/AcGsManager.h"
#include "gs/AcGsView.h"

#include "db/AcDbLine.h"
#include "mfc/CWnd.h"
#include "mfc/WindowState.h"

#include <gtest/gtest.h>

namespace {

class GsViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AcGsKernelDescriptor descriptor;
        descriptor.addRequirement(AcGsKernelDescriptor::kDraw3D);
        kernel = AcGsManager::acquireGraphicsKernel(descriptor);
        ASSERT_NE(kernel, nullptr);
        device = manager().createDevice(*kernel, &window);
        device->onSize(200, 100);
        view = kernel->createView();
        model = manager().createModel(*kernel);
        device->add(view);
    }

    void TearDown() override
    {
        // Deleting the view also takes it off its device, so this comes while the device still
        // exists.
        kernel->deleteView(view);
        manager().destroyDevice(device);
        manager().destroyModel(model);
        AcGsManager::releaseGraphicsKernel(kernel);
        // Kernel and manager are shared by all tests, so a leftover here would upset the counts of
        // later ones.
        EXPECT_EQ(kernel->liveViews(), 0);
        EXPECT_EQ(manager().liveDevices(), 0);
        EXPECT_EQ(manager().liveModels(), 0);
    }

    static AcGsManager& manager() { return *acgsGetGsManager(); }

    // The first shown point of the first primitive, in device pixels.
    AcGePoint3d firstPixel() const
    {
        const RecordedPrimitive& line = view->primitives().at(0);
        return line.modelTransform * line.points.at(0);
    }

    HWND__ window;
    AcGsGraphicsKernel* kernel = nullptr;
    AcGsDevice* device = nullptr;
    AcGsView* view = nullptr;
    AcGsModel* model = nullptr;
};

} // namespace

// A wide device fits the field's height; zoom shrinks the field, a dolly moves eye and target.
TEST_F(GsViewTest, TheCameraMapsTheFieldIntoTheDeviceAndZoomAndDollyMoveIt)
{
    // The line is in no database, so the view keeps a pointer to it and must not draw after it
    // goes out of scope.
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    ASSERT_TRUE(view->add(&line, model));
    view->setView(AcGePoint3d(5, 0, 1), AcGePoint3d(5, 0, 0), AcGeVector3d::kYAxis, 10, 10);
    view->update();
    ASSERT_EQ(view->primitives().size(), 1u);
    // At 0.1 units per pixel the line's start lies 5 units left of the target: 100 - 5 / 0.1 = 50.
    EXPECT_NEAR(firstPixel().x, 50, 1e-9);
    EXPECT_NEAR(firstPixel().y, 50, 1e-9);
    EXPECT_EQ(window.drawnView, L"target 5,0,0 field 10 x 10, 1 primitives");

    view->zoom(2);
    view->dolly(AcGeVector3d(1, 2, 0));
    view->update();
    EXPECT_NEAR(view->unitsPerPixel(), 0.05, 1e-12);
    // The field is now 5 and the target 6,2, so the start falls on pixel -20,90, outside the
    // device.
    EXPECT_NEAR(firstPixel().x, 100 - 6 / 0.05, 1e-9);
    EXPECT_NEAR(firstPixel().y, 50 + 2 / 0.05, 1e-9);
    EXPECT_EQ(window.drawnView, L"target 6,2,0 field 5 x 5, 1 primitives");

    view->eraseAll();
    view->update();
    EXPECT_EQ(window.drawnView, L"target 6,2,0 field 5 x 5, 0 primitives");
}

TEST_F(GsViewTest, AViewDrawsOnOneDeviceAtATime)
{
    AcGsDevice* other = manager().createDevice(*kernel, &window);
    EXPECT_FALSE(other->add(view));
    EXPECT_TRUE(device->erase(view));
    EXPECT_TRUE(other->add(view));
    // The device goes while it still holds the view, whose back pointer must be cleared.
    manager().destroyDevice(other);
    EXPECT_EQ(view->device(), nullptr);
    EXPECT_EQ(manager().createDevice(*kernel, nullptr), nullptr);
}
