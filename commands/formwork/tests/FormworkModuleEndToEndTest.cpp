// The formwork module as the host loads it: its commands in their group, in table order, with their
// local names and flags, what it does without the data module, and unloading it.
#include "FormworkSessionTest.h"

#include "ed/AcEdCommand.h"
#include "ed/AcEdCommandStack.h"
#include "rx/AcRxDynamicLinker.h"

namespace {

// Adds nothing to the fixture. SetUp of the base only installs the modules, so each test decides
// which of them to start, and a test can leave one out.
class FormworkModuleEndToEndTest : public FormworkSessionTest {};

// Pins the command table as a whole: a command added, renamed or given another flag needs its row
// changed here too. Both names of a row are equal because none of these commands has a
// translation. ACRX_CMD_USEPICKSET marks the commands that can take over a selection made before
// they are called; the others carry ACRX_CMD_MODAL alone.
TEST_F(FormworkModuleEndToEndTest, CommandsCarryTheirLocalNamesAndFlagsInTableOrder)
{
    startFormwork();
    // A command without a row in the translation table is called by its global name.
    expectCommandGroup(L"QZTRKOBAR_FormworkUI",
                       {{L"STEELPROFILE", L"STEELPROFILE", ACRX_CMD_MODAL},
                        {L"LEADTEXT", L"LEADTEXT", ACRX_CMD_MODAL},
                        {L"LTEXTORIENT", L"LTEXTORIENT", ACRX_CMD_MODAL | ACRX_CMD_USEPICKSET},
                        {L"LTEXTMODUS", L"LTEXTMODUS", ACRX_CMD_MODAL | ACRX_CMD_USEPICKSET},
                        {L"LTEXTVERTICAL", L"LTEXTVERTICAL", ACRX_CMD_MODAL | ACRX_CMD_USEPICKSET},
                        {L"LTEXTEDIT", L"LTEXTEDIT", ACRX_CMD_MODAL | ACRX_CMD_USEPICKSET},
                        {L"SLOPELINES", L"SLOPELINES", ACRX_CMD_MODAL},
                        {L"BLOCKCHANGE", L"BLOCKCHANGE", ACRX_CMD_MODAL},
                        {L"HPOINTTEXT", L"HPOINTTEXT", ACRX_CMD_MODAL | ACRX_CMD_USEPICKSET},
                        {L"SHOWHKOTE", L"SHOWHKOTE", ACRX_CMD_MODAL | ACRX_CMD_USEPICKSET},
                        {L"SHOWHPOINT", L"SHOWHPOINT", ACRX_CMD_MODAL | ACRX_CMD_USEPICKSET},
                        {L"SETHPOINTHKOTE", L"SETHPOINTHKOTE", ACRX_CMD_MODAL | ACRX_CMD_USEPICKSET},
                        {L"HPOINTINS", L"HPOINTINS", ACRX_CMD_MODAL},
                        {L"HPOINTORIENT", L"HPOINTORIENT", ACRX_CMD_MODAL | ACRX_CMD_USEPICKSET},
                        {L"SEPERATE", L"SEPERATE", ACRX_CMD_MODAL},
                        {L"NUMTEXT", L"NUMTEXT", ACRX_CMD_MODAL},
                        {L"ITEXT", L"ITEXT", ACRX_CMD_MODAL},
                        {L"DIMSET", L"DIMSET", ACRX_CMD_MODAL},
                        {L"HNOTSET", L"HNOTSET", ACRX_CMD_MODAL},
                        {L"HNOTINS", L"HNOTINS", ACRX_CMD_MODAL},
                        {L"HNOTTYPE", L"HNOTTYPE", ACRX_CMD_MODAL | ACRX_CMD_USEPICKSET},
                        {L"HNOTORIENT", L"HNOTORIENT", ACRX_CMD_MODAL | ACRX_CMD_USEPICKSET},
                        {L"HNOTORIGIN", L"HNOTORIGIN", ACRX_CMD_MODAL | ACRX_CMD_USEPICKSET},
                        {L"BLOCKMAN", L"BLOCKMAN", ACRX_CMD_MODAL},
                        {L"COORDPOINTSET", L"COORDPOINTSET", ACRX_CMD_MODAL},
                        {L"COORDPOINTINS", L"COORDPOINTINS", ACRX_CMD_MODAL},
                        {L"COORDPOINTLIST", L"COORDPOINTLIST", ACRX_CMD_MODAL},
                        {L"COORDPOINTORIENT", L"COORDPOINTORIENT", ACRX_CMD_MODAL | ACRX_CMD_USEPICKSET},
                        {L"COORDPOINTTEXT", L"COORDPOINTTEXT", ACRX_CMD_MODAL | ACRX_CMD_USEPICKSET},
                        {L"COORDLISTTEXT", L"COORDLISTTEXT", ACRX_CMD_MODAL | ACRX_CMD_USEPICKSET},
                        {L"COORDEXPORT", L"COORDEXPORT", ACRX_CMD_MODAL},
                        {L"MAKEPOLYLINE", L"MAKEPOLYLINE", ACRX_CMD_MODAL},
                        {L"BLOCKMARK", L"BLOCKMARK", ACRX_CMD_MODAL},
                        {L"BLOCKMARKEDIT", L"BLOCKMARKEDIT", ACRX_CMD_MODAL | ACRX_CMD_USEPICKSET},
                        {L"COVEREDIT", L"COVEREDIT", ACRX_CMD_MODAL},
                        {L"FLAECHEREGION", L"FLAECHEREGION", ACRX_CMD_MODAL},
                        {L"CROSSPROFILE", L"CROSSPROFILE", ACRX_CMD_MODAL}});
}

// Commands left registered after the unload would point to code that is no longer loaded.
TEST_F(FormworkModuleEndToEndTest, UnloadingTakesTheCommandGroupAway)
{
    startFormwork();
    // Asserted rather than expected, since the lookup below says nothing about unloading if the
    // module is still loaded.
    ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"KOBAR_FormworkUI", false)) << acrxDynamicLinker->lastError();
    // One command stands for the group here; the lookup gives null when no command has that global
    // name.
    EXPECT_EQ(acedRegCmds->lookupGlobalCmd(L"COORDPOINTORIENT"), nullptr);
}

// The formwork module still has to load and register its commands without the data module; the
// refusal comes when a command is called.
TEST_F(FormworkModuleEndToEndTest, WithoutTheDataModuleEachCommandSaysWhyItCannotRun)
{
    // Started by hand instead of through startFormwork, which would bring in KOBAR_DataDB. The
    // objects module stays in the list, ahead of the formwork module as in the full start.
    start({L"KOBAR_ObjectsDB", L"KOBAR_FormworkUI"});
    // The three names follow each other with no input between them, so each command must end
    // before it prompts, or it would take the next name as its answer. The underscore calls a
    // command by its global name.
    ASSERT_TRUE(run(L"_COORDPOINTSET\n_COORDPOINTINS\n_COORDPOINTORIENT\n")) << session->error();
    // Three commands, three messages: a lower count means that one of them stayed silent.
    EXPECT_EQ(count(L"KOBAR_DataDB is not running"), 3) << text();
}

} // namespace
