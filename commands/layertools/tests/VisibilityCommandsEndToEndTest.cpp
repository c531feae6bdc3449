// The visibility commands and the user's own layer state: what they switch, what they tell, the
// regeneration after a thaw (at once, or when the command they were typed in ends), U and Escape.
#include "LayerToolsSessionTest.h"

#include "ed/Display.h"
#include "ed/SystemVariables.h"

namespace {

class VisibilityCommandsEndToEndTest : public LayerToolsSessionTest {
protected:
    // Where the line first occurs in the command line; npos when it does not.
    size_t at(const std::wstring& line) const { return text().find(line); }
};

TEST_F(VisibilityCommandsEndToEndTest, LayerOnlyKeepsTheLayersOfTheSelectionOn)
{
    ASSERT_TRUE(startLayerTools()) << session->error();
    ASSERT_TRUE(run(L"_LAYERONLY\npick 5,20\n\n")) << session->error();
    EXPECT_EQ(layers(), "0:-- A:O- B:O-");
    EXPECT_EQ(ringSlots(), "1");
    // ALLLAYERON switches the line of A on again before it is picked. LAYERONLY takes that
    // selection without asking, so no empty line follows it in the script.
    ASSERT_TRUE(run(L"_ALLLAYERON\n.select pick 5,0\n_LAYERONLY\n")) << session->error();
    EXPECT_EQ(layers(), "0:O- A:-- B:O-") << "the pick-first set is the selection";
}

TEST_F(VisibilityCommandsEndToEndTest, FreezingTellsOnceThatTheCurrentLayerStaysThawed)
{
    ASSERT_TRUE(startLayerTools()) << session->error();
    // Layer 0 is current and is hit twice, at y 20 and y 25, yet the refusal appears once. B is
    // frozen all the same, and the three picks store one state.
    ASSERT_TRUE(run(L"LINE\n0,25\n10,25\n\n_LAYERFREEZE\npick 5,20\npick 5,10\npick 5,25\n\n")) << session->error();
    EXPECT_EQ(layers(), "0:-- A:-- B:-F");
    EXPECT_EQ(count(layerText(19)), 1) << text();
    EXPECT_EQ(ringSlots(), "1");
}

TEST_F(VisibilityCommandsEndToEndTest, NothingSelectedStoresNoStateAndChangesNothing)
{
    ASSERT_TRUE(startLayerTools()) << session->error();
    const std::string before = dump();
    // Three ways to end with no selection: an empty line at once, a pick that hits nothing, and
    // Escape. Each reports text 8.
    ASSERT_TRUE(run(L"_LAYEROFF\n\n_LAYERONLY\npick 500,500\n\n_LAYERFREEZE\n*CANCEL*\n")) << session->error();
    EXPECT_EQ(count(layerText(8)), 3) << text();
    EXPECT_EQ(changedSince(before), "");
}

TEST_F(VisibilityCommandsEndToEndTest, TheUsersOwnStateComesBackAndLeavesTheHistoryAlone)
{
    ASSERT_TRUE(startLayerTools()) << session->error();
    ASSERT_TRUE(run(L"_LAYSTATLOAD\n")) << session->error();
    EXPECT_EQ(count(layerText(15)), 1) << text();

    ASSERT_TRUE(run(L"_LAYEROFF\npick 5,0\n\n_LAYERFREEZE\npick 5,10\n\n_LAYSTATSAVE\n_ALLLAYERON\n"))
        << session->error();
    EXPECT_EQ(count(layerText(13)), 1) << text();
    EXPECT_EQ(layers(), "0:-- A:-- B:-F");
    // The drawing now shows "0:-- A:-- B:O-", so loading has to change A and both flags of B. Four
    // visibility commands filled four slots; LAYSTATSAVE and -LAYER store nothing in the ring.
    ASSERT_TRUE(run(L"_ALLLAYERTHAW\n-LAYER\nOFF\nB\n\n")) << session->error();
    const std::string ring = ringSlots();
    ASSERT_EQ(ring, "1 2 3 4");
    // Counted after the thaw above, so that its regeneration does not mix with what the load does.
    const int regens = Display::instance().regenCount();

    ASSERT_TRUE(run(L"_LAYSTATLOAD\n")) << session->error();
    EXPECT_EQ(layers(), "0:-- A:O- B:-F");
    EXPECT_EQ(count(layerText(14)), 1) << text();
    EXPECT_EQ(ringSlots(), ring);
    EXPECT_EQ(backPosition(), -1);
    EXPECT_EQ(Display::instance().regenCount(), regens) << "nothing was thawed";

    // Saving again replaces the state; loading one that thaws B regenerates.
    ASSERT_TRUE(run(L"_ALLLAYERTHAW\n_LAYSTATSAVE\n-LAYER\nFreeze\nB\n\n")) << session->error();
    // B was saved thawed and is frozen now, so the load has a layer to thaw. The count is taken
    // after ALLLAYERTHAW, whose own regeneration must stay out of it.
    const int regensBeforeLoad = Display::instance().regenCount();
    ASSERT_TRUE(run(L"_LAYSTATLOAD\n")) << session->error();
    EXPECT_EQ(layers(), "0:-- A:O- B:--");
    EXPECT_EQ(Display::instance().regenCount(), regensBeforeLoad + 1);
}

TEST_F(VisibilityCommandsEndToEndTest, ThawingAtThePromptRegeneratesAtOnceAndGivesCmdEchoBack)
{
    ASSERT_TRUE(startLayerTools()) << session->error();
    ASSERT_TRUE(run(L"-LAYER\nFreeze\nA,B\n\n_ALLLAYERTHAW\n")) << session->error();
    EXPECT_EQ(layers(), "0:-- A:-- B:--");
    // The command announces the regeneration, runs it and then reports the thaw; the positions of
    // the three texts show that order.
    ASSERT_NE(at(layerText(17)), std::wstring::npos) << text();
    EXPECT_LT(at(layerText(17)), at(L"Regenerating model."));
    EXPECT_LT(at(L"Regenerating model."), at(layerText(11)));
    EXPECT_EQ(count(layerText(18)), 0);
    EXPECT_EQ(SystemVariables::instance().intValue(L"CMDECHO"), 1);

    // In a layout text 18 takes the place of text 17. count() covers the whole session, so text 11
    // stands at 2 after both thaws.
    ASSERT_TRUE(run(L"LAYOUT\nSet\nLayout1\n_ALLLAYERTHAW\n")) << session->error();
    EXPECT_EQ(count(layerText(18)), 1) << text();
    EXPECT_LT(at(layerText(18)), at(L"Regenerating model - caching viewports.")) << text();
    EXPECT_EQ(count(layerText(11)), 2) << text();
    EXPECT_EQ(SystemVariables::instance().intValue(L"CMDECHO"), 1);
}

TEST_F(VisibilityCommandsEndToEndTest, ThawingInsideAnotherCommandRegeneratesWhenItEnds)
{
    const std::wstring notRegenerated = L"Modellbereich wurde nicht regeneriert, REGENALL erforderlich";
    ASSERT_TRUE(startLayerTools()) << session->error();
    const int regens = Display::instance().regenCount();
    // The apostrophe runs ALLLAYERTHAW inside LINE, between its two points. No layer is frozen
    // here, yet a regeneration is still requested; it waits until LINE ends.
    ASSERT_TRUE(run(L"LINE\n0,30\n'_ALLLAYERTHAW\n10,30\n\n")) << session->error();
    EXPECT_EQ(count(layerText(16)), 1) << text();
    EXPECT_EQ(count(layerText(17)), 0) << text();
    EXPECT_EQ(count(L"Regenerating"), 0) << "no REGEN runs inside LINE\n" << text();
    EXPECT_EQ(Display::instance().regenCount(), regens + 1) << "once, when LINE ended";
    // A second LINE shows that the request was used up by the first: the count stays at one more
    // than before.
    ASSERT_TRUE(run(L"LINE\n0,40\n10,40\n\n")) << session->error();
    EXPECT_EQ(Display::instance().regenCount(), regens + 1) << "the next command has nothing to regenerate";
    EXPECT_EQ(count(notRegenerated), 0);

    ASSERT_TRUE(run(L"LAYOUT\nSet\nLayout1\nLINE\n0,30\n'_ALLLAYERTHAW\n10,30\n\nLINE\n0,40\n10,40\n\n"))
        << session->error();
    EXPECT_EQ(count(layerText(16)), 2) << text();
    EXPECT_EQ(count(notRegenerated), 1) << text();
    // rfind takes the last text 16, the one of this LINE, because the first belongs to the model
    // space run.
    EXPECT_GT(at(notRegenerated), text().rfind(layerText(16)));
    EXPECT_EQ(Display::instance().regenCount(), regens + 2);
}

TEST_F(VisibilityCommandsEndToEndTest, UndoTakesEachCommandBackWithTheHistory)
{
    const struct {
        const wchar_t* name;
        const wchar_t* script;
    } commands[] = {
        {L"LAYSTATBEFORE", L"_LAYSTATBEFORE\n"}, {L"LAYSTATNEXT", L"_LAYSTATNEXT\n"},
        {L"LAYSTATDELETE", L"_LAYSTATDELETE\n"}, {L"LAYSTATSAVE", L"_LAYSTATSAVE\n"},
        {L"LAYSTATLOAD", L"_LAYSTATLOAD\n"},     {L"ALLLAYERON", L"_ALLLAYERON\n"},
        {L"LAYEROFF", L"_LAYEROFF\npick 5,0\n\n"}, {L"LAYERONLY", L"_LAYERONLY\npick 5,0\n\n"},
        {L"ALLLAYERTHAW", L"_ALLLAYERTHAW\n"},   {L"LAYERFREEZE", L"_LAYERFREEZE\npick 5,0\n\n"},
    };
    ASSERT_TRUE(startLayerTools()) << session->error();
    // B off in the user's state but on in the drawing, one step back taken, a frozen layer C.
    ASSERT_TRUE(run(L"-LAYER\nNew\nC\nFreeze\nC\n\n_LAYEROFF\npick 5,10\n\n_LAYSTATSAVE\n_ALLLAYERON\n_LAYSTATBEFORE\n"
                    L"-LAYER\nON\nB\n\n"))
        << session->error();
    // Slot 1 and slot 20 both hold a state now, so LAYSTATBEFORE and LAYSTATNEXT each have one to
    // restore.
    ASSERT_EQ(backPosition(), 1);
    // Every command starts from the same drawing, because the U at the end of the turn takes its
    // effect back.
    for (const auto& command : commands) {
        SCOPED_TRACE(command.name);
        const std::string before = dump();
        ASSERT_TRUE(run(command.script)) << session->error();
        // If the command changed nothing, the comparison after U would pass without proving
        // anything.
        EXPECT_NE(changedSince(before), "");
        ASSERT_TRUE(run(L"U\n")) << session->error();
        EXPECT_EQ(changedSince(before), "");
    }
}

} // namespace
