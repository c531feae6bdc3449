// A window is taken down also while memory runs short (a command ended by it leaves its dialog on
// the way out): that takes no memory, and each object that stands for the window or a control hears
// it once, also when a handler detaches another. An object whose attach ran short holds no window.
#include "FailingAllocations.h"
#include "mfc/CWnd.h"
#include "mfc/WindowState.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>

namespace {

class Listener : public CWnd {
public:
    void OnDestroy() override
    {
        ++heard;
        if (detachesOnDestroy != nullptr)
            detachesOnDestroy->Detach();
        if (asksFor != nullptr)
            answered = CWnd::FromHandle(asksFor);
    }

    int heard = 0;
    CWnd* detachesOnDestroy = nullptr;
    HWND asksFor = nullptr;
    CWnd* answered = nullptr;
};

constexpr UINT kFirstControl = 100;
constexpr UINT kSecondControl = 101;

TEST(WindowDestruction, TakesNoMemoryAndEachAttachedObjectHearsItOnce)
{
    auto dialog = std::make_unique<HWND__>();
    dialog->kind = ControlKind::Dialog;
    for (UINT id : {kFirstControl, kSecondControl}) {
        auto control = std::make_unique<HWND__>();
        control->id = id;
        control->parent = dialog.get();
        dialog->children.push_back(std::move(control));
    }
    Listener first;
    Listener second;
    Listener third;
    Listener onControl;
    for (Listener* object : {&first, &second, &third})
        ASSERT_TRUE(object->Attach(dialog.get()));
    ASSERT_TRUE(onControl.Attach(dialog->child(kFirstControl)));
    // The last attached stands for the window and hears first.
    third.detachesOnDestroy = &second;
    first.detachesOnDestroy = &first;
    // A control asked for by id makes an object of its own.
    ASSERT_NE(dialog->child(kSecondControl)->object(), nullptr);

    FailingAllocations::count();
    dialog.reset();
    FailingAllocations::stop();

    EXPECT_EQ(FailingAllocations::counted(), 0);
    EXPECT_EQ(third.heard, 1);
    EXPECT_EQ(second.heard, 0) << "detached before its turn";
    EXPECT_EQ(first.heard, 1);
    EXPECT_EQ(onControl.heard, 1);
    for (const Listener* object : {&first, &second, &third, &onControl})
        EXPECT_EQ(object->m_hWnd, nullptr);
}

// A handler that asks for the window's object once none stands for it gets none: a new one would
// take memory, and stand for a window that goes.
TEST(WindowDestruction, AWindowBeingTakenDownGetsNoNewObject)
{
    auto window = std::make_unique<HWND__>();
    Listener alone;
    ASSERT_TRUE(alone.Attach(window.get()));
    alone.detachesOnDestroy = &alone;
    alone.asksFor = window.get();

    FailingAllocations::count();
    window.reset();
    FailingAllocations::stop();

    EXPECT_EQ(FailingAllocations::counted(), 0);
    EXPECT_EQ(alone.heard, 1);
    EXPECT_EQ(alone.answered, nullptr);
}

// An object whose attach ran short of memory stands for no window: it holds none, so that it
// touches none once the window is gone.
TEST(WindowDestruction, AnObjectWhoseAttachRanShortHoldsNoWindow)
{
    auto window = std::make_unique<HWND__>();
    Listener first;
    ASSERT_TRUE(first.Attach(window.get()));
    Listener second;
    FailingAllocations::failFrom(1);
    EXPECT_THROW(second.Attach(window.get()), std::bad_alloc);
    FailingAllocations::stop();
    EXPECT_EQ(second.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandle(window.get()), &first);
    window.reset();
    EXPECT_EQ(second.heard, 0);
}

} // namespace
