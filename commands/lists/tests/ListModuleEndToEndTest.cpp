// The list module as the host loads it: its commands in their group, in table order, with their
// local names and flags, what it does without the data module, and unloading it.
#include "ListSessionTest.h"

#include "ed/AcEdCommand.h"
#include "ed/AcEdCommandStack.h"
#include "rx/AcRxDynamicLinker.h"

namespace {

class ListModuleEndToEndTest : public ListSessionTest {};

TEST_F(ListModuleEndToEndTest, CommandsCarryTheirLocalNamesAndFlagsInTableOrder)
{
    startLists();
    expectCommandGroup(L"QZTRKOBAR_ListsUI",
                       {{L"STEELBARLIST", L"STABSTAHLLISTE", ACRX_CMD_MODAL},
                        {L"BENDINGLIST", L"BIEGELISTE", ACRX_CMD_MODAL},
                        {L"BENDINGHEIGHT", L"BIEGELISTEHOEHE", ACRX_CMD_MODAL},
                        {L"BENDINGEXPORT", L"BIEGELISTEEXPORT", ACRX_CMD_MODAL},
                        {L"MESHLIST", L"MATTENLISTE", ACRX_CMD_MODAL},
                        {L"MESHEXPORT", L"MATTENEXPORT", ACRX_CMD_MODAL},
                        {L"STEELBARRANGE", L"STABSTAHLBEREICH", ACRX_CMD_MODAL | ACRX_CMD_USEPICKSET},
                        {L"ABSBENDINGLIST", L"ABSBIEGELISTE", ACRX_CMD_MODAL}});
}

TEST_F(ListModuleEndToEndTest, UnloadingTakesTheCommandGroupAway)
{
    startLists();
    ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"KOBAR_ListUI", false)) << acrxDynamicLinker->lastError();
    EXPECT_EQ(acedRegCmds->lookupGlobalCmd(L"STEELBARLIST"), nullptr);
    EXPECT_EQ(acedRegCmds->lookupGlobalCmd(L"ABSBENDINGLIST"), nullptr);
}

TEST_F(ListModuleEndToEndTest, WithoutTheDataModuleEachCommandSaysWhyItCannotRun)
{
    start({L"KOBAR_ObjectsDB", L"KOBAR_ListUI"});
    // The export, last, did not write its file: the script stops there.
    EXPECT_FALSE(run(L"_STEELBARLIST\n_STEELBARRANGE\n_ABSBENDINGLIST\n"));
    EXPECT_EQ(session->error(), L"script:3: ABSBENDINGLIST ended without writing its file");
    EXPECT_EQ(count(L"KOBAR_DataDB is not running"), 3) << text();
}

} // namespace
