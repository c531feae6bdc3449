// Stepping back and forward through the layer states that the visibility commands store, as the
// drawing keeps them: the ring of states, the steps taken back, and both after saving.
#include "LayerToolsSessionTest.h"

namespace {

class LayerStateHistoryEndToEndTest : public LayerToolsSessionTest {
protected:
    static constexpr const char* kAllOn = "0:-- A:-- B:--";
    static constexpr const char* kAOff = "0:-- A:O- B:--";
    static constexpr const char* kAOffBFrozen = "0:-- A:O- B:-F";

    static std::wstring ring(int slot) { return L"QZTR_Layerstatus_" + std::to_wstring(slot); }

    // Saves, closes and opens the drawing; what it holds reads back as it was.
    void saveAndReopenUnchanged(const char* name)
    {
        // ASSERT_TRUE returns without a value when it fails, so this helper has to be void; such a
        // failure ends the helper, not the calling test.
        const std::string before = dump();
        ASSERT_TRUE(saveAndReopen(name)) << session->error();
        EXPECT_EQ(changedSince(before), "");
    }
};

TEST_F(LayerStateHistoryEndToEndTest, StepsBackAndForwardAlsoAfterTheDrawingWasSaved)
{
    ASSERT_TRUE(startLayerTools()) << session->error();
    ASSERT_TRUE(run(L"_LAYEROFF\npick 5,0\n\n")) << session->error();
    EXPECT_EQ(layers(), kAOff);
    ASSERT_TRUE(run(L"_LAYERFREEZE\npick 5,10\n\n")) << session->error();
    EXPECT_EQ(layers(), kAOffBFrozen);
    // Each of the two commands stored the state before it, newest in slot 1: slot 1 holds A off,
    // slot 2 everything on.
    EXPECT_EQ(ringSlots(), "1 2");
    EXPECT_EQ(backPosition(), -1) << "nothing stepped back yet: no record";

    // A step back turns the ring by one slot: slot 1 is restored, slot 2 moves down to 1 and the
    // state being left goes to slot 20. The occupied slots change from 1 2 to 1 20.
    ASSERT_TRUE(run(L"_LAYSTATBEFORE\n")) << session->error();
    EXPECT_EQ(layers(), kAOff);
    EXPECT_EQ(count(layerText(2)), 1) << text();
    EXPECT_EQ(backPosition(), 1);
    EXPECT_EQ(ringSlots(), "1 20");
    EXPECT_EQ(stateLayers(ring(20)), kAOffBFrozen) << "the state left is kept at the top";

    // The same turn again: the state kept in 20 moves to 19, and A off, just left, takes 20. Slot
    // 1 is empty now, as the oldest state is the one shown.
    ASSERT_TRUE(run(L"_LAYSTATBEFORE\n")) << session->error();
    EXPECT_EQ(layers(), kAllOn);
    EXPECT_EQ(backPosition(), 2);
    EXPECT_EQ(ringSlots(), "19 20");

    saveAndReopenUnchanged("steps");
    EXPECT_EQ(layers(), kAllOn);
    EXPECT_EQ(backPosition(), 2);
    EXPECT_EQ(ringSlots(), "19 20");

    // Forward turns the ring the other way: slot 20 is restored, slot 19 moves up to 20 and the
    // state being left returns to slot 1.
    ASSERT_TRUE(run(L"_LAYSTATNEXT\n")) << session->error();
    EXPECT_EQ(layers(), kAOff);
    EXPECT_EQ(count(layerText(4)), 1) << text();
    EXPECT_EQ(backPosition(), 1);
    EXPECT_EQ(ringSlots(), "1 20");

    // A new state drops the one stepped over: there is nothing to go forward to any more.
    ASSERT_TRUE(run(L"_ALLLAYERON\n")) << session->error();
    EXPECT_EQ(layers(), kAllOn);
    EXPECT_EQ(count(layerText(7)), 1) << text();
    // Zero differs from the -1 above: the record stays once a step was taken, with its count set
    // back.
    EXPECT_EQ(backPosition(), 0);
    EXPECT_EQ(ringSlots(), "1 2");
    EXPECT_EQ(stateLayers(ring(1)), kAOff);

    const std::string before = dump();
    ASSERT_TRUE(run(L"_LAYSTATNEXT\n")) << session->error();
    EXPECT_EQ(count(layerText(3)), 1) << text();
    EXPECT_EQ(changedSince(before), "");

    saveAndReopenUnchanged("new-state");
}

// C1 turns A off, C2 freezes B, C3 turns every layer on again.
TEST_F(LayerStateHistoryEndToEndTest, TheWorkedExample)
{
    const char* beforeC1 = kAllOn;
    const char* beforeC2 = kAOff;
    const char* beforeC3 = kAOffBFrozen;
    // ALLLAYERON switches layers on but thaws none, so B stays frozen.
    const char* afterC3 = "0:-- A:-- B:-F";
    ASSERT_TRUE(startLayerTools()) << session->error();
    ASSERT_TRUE(run(L"_LAYEROFF\npick 5,0\n\n_LAYERFREEZE\npick 5,10\n\n_ALLLAYERON\n")) << session->error();
    EXPECT_EQ(layers(), afterC3);
    EXPECT_EQ(ringSlots(), "1 2 3");
    EXPECT_EQ(stateLayers(ring(1)), beforeC3);
    EXPECT_EQ(stateLayers(ring(2)), beforeC2);
    EXPECT_EQ(stateLayers(ring(3)), beforeC1);

    // The first step restores beforeC3 and puts afterC3 in 20; the second restores beforeC2, moves
    // afterC3 to 19 and puts beforeC3 in 20. beforeC1 comes down from slot 3 to 1.
    ASSERT_TRUE(run(L"_LAYSTATBEFORE\n_LAYSTATBEFORE\n")) << session->error();
    EXPECT_EQ(layers(), beforeC2);
    EXPECT_EQ(stateLayers(ring(20)), beforeC3);
    EXPECT_EQ(stateLayers(ring(19)), afterC3);
    EXPECT_EQ(stateLayers(ring(1)), beforeC1);
    EXPECT_EQ(ringSlots(), "1 19 20");

    ASSERT_TRUE(run(L"_LAYSTATNEXT\n")) << session->error();
    EXPECT_EQ(layers(), beforeC3);
    EXPECT_EQ(backPosition(), 1);

    // A visibility command two steps back stores what is shown and forgets the steps.
    ASSERT_TRUE(run(L"_LAYSTATBEFORE\n")) << session->error();
    ASSERT_EQ(backPosition(), 2);
    // The pick at y 20 switches layer 0 off. The shown beforeC2 goes to slot 1 and pushes beforeC1
    // to 2, while the forward states in 19 and 20 are dropped.
    ASSERT_TRUE(run(L"_LAYEROFF\npick 5,20\n\n")) << session->error();
    EXPECT_EQ(layers(), "0:O- A:O- B:--");
    EXPECT_EQ(backPosition(), 0);
    EXPECT_EQ(ringSlots(), "1 2");
    EXPECT_EQ(stateLayers(ring(1)), beforeC2);
    EXPECT_EQ(stateLayers(ring(2)), beforeC1);
}

TEST_F(LayerStateHistoryEndToEndTest, KeepsTwentyStatesAndGoesBackTwentySteps)
{
    ASSERT_TRUE(startLayerTools()) << session->error();
    // -LAYER is not one of the visibility commands, so switching A off this way stores no state.
    ASSERT_TRUE(run(L"-LAYER\nOFF\nA\n\n")) << session->error();
    // The first of 21 commands stores A off; the twentieth after it pushes that state out.
    std::wstring commands;
    for (int i = 0; i < 21; ++i)
        commands += L"_ALLLAYERON\n";
    ASSERT_TRUE(run(commands)) << session->error();
    std::string slots;
    for (int slot = 1; slot <= 20; ++slot) {
        slots += (slot > 1 ? " " : "") + std::to_string(slot);
        EXPECT_EQ(stateLayers(ring(slot)), kAllOn) << slot;
    }
    EXPECT_EQ(ringSlots(), slots);

    std::wstring stepsBack;
    for (int i = 0; i < 20; ++i)
        stepsBack += L"_LAYSTATBEFORE\n";
    ASSERT_TRUE(run(stepsBack)) << session->error();
    EXPECT_EQ(count(layerText(2)), 20) << text();
    EXPECT_EQ(backPosition(), 20);
    EXPECT_EQ(layers(), kAllOn);

    // After twenty steps each slot holds a state that was left, slot 1 too, so the stored position
    // of 20 is what shows that nothing earlier remains.
    const std::string before = dump();
    ASSERT_TRUE(run(L"_LAYSTATBEFORE\n")) << session->error();
    EXPECT_EQ(count(layerText(1)), 1) << text();
    EXPECT_EQ(changedSince(before), "");
}

TEST_F(LayerStateHistoryEndToEndTest, ANewDrawingHasNothingToStepBackTo)
{
    ASSERT_TRUE(startLayerTools()) << session->error();
    const std::string before = dump();
    ASSERT_TRUE(run(L"_LAYSTATBEFORE\n_LAYSTATNEXT\n")) << session->error();
    EXPECT_EQ(count(layerText(1)), 1) << text();
    EXPECT_EQ(count(layerText(3)), 1) << text();
    // Refused steps write nothing, not even the record of the position.
    EXPECT_EQ(changedSince(before), "");
}

TEST_F(LayerStateHistoryEndToEndTest, DeletingTheHistoryKeepsTheStepsTakenBack)
{
    ASSERT_TRUE(startLayerTools()) << session->error();
    ASSERT_TRUE(run(L"_LAYEROFF\npick 5,0\n\n_ALLLAYERON\n_LAYSTATBEFORE\n")) << session->error();
    ASSERT_EQ(backPosition(), 1);
    // The first call deletes the ring and reports text 5; the second finds it empty and reports
    // text 6.
    ASSERT_TRUE(run(L"_LAYSTATDELETE\n_LAYSTATDELETE\n")) << session->error();
    EXPECT_EQ(count(layerText(5)), 1) << text();
    EXPECT_EQ(count(layerText(6)), 1) << text();
    EXPECT_EQ(ringSlots(), "");
    EXPECT_EQ(backPosition(), 1);

    // The position still says 1, but slot 20 is empty, so there is no state to go forward to.
    ASSERT_TRUE(run(L"_LAYSTATNEXT\n")) << session->error();
    EXPECT_EQ(count(layerText(3)), 1) << text();
    ASSERT_TRUE(run(L"_ALLLAYERON\n")) << session->error();
    EXPECT_EQ(backPosition(), 0) << "the next visibility command starts again";
    EXPECT_EQ(ringSlots(), "1");
}

} // namespace
