// The information module as the host loads it: its commands with their local names and flags, the
// position manager's buttons with their tooltips, and what it does without the data module.
#include "InfoSessionTest.h"

#include "ed/AcEdCommand.h"

namespace {

class InfoModuleEndToEndTest : public InfoSessionTest {};

TEST_F(InfoModuleEndToEndTest, CommandsCarryTheirLocalNamesAndFlagsInTableOrder)
{
    startInfo();
    expectCommandGroup(L"QZTRKOBAR_InfoUI", {{L"BONDLENGTH", L"VERANKERUNG", ACRX_CMD_TRANSPARENT},
                                             {L"POSMANAGER", L"POSMANAGER", ACRX_CMD_MODAL},
                                             {L"DWGCHECK", L"PRUEFUNG", ACRX_CMD_MODAL}});
}

// Each picture button says what it does.
TEST_F(InfoModuleEndToEndTest, ThePositionManagersButtonsCarryTheirTooltips)
{
    startInfo();
    ASSERT_TRUE(addBarPosition(1, 0, 1000, 1)) << session->error() << text();
    ASSERT_TRUE(run(L"_POSMANAGER\ndialog 113\nlook 201\nlook 209\nlook 208\nlook 216\nlook 217\ncancel\n"))
        << session->error() << text();
    EXPECT_EQ(looked(113, 201), L"control 201: \"\", tooltip \"Zur Position zoomen\"");
    EXPECT_EQ(looked(113, 209), L"control 209: \"\", tooltip \"Nummer mit einer anderen Position tauschen\"");
    EXPECT_EQ(looked(113, 208), L"control 208: \"\", tooltip \"Mit der nächsten Position tauschen\"");
    EXPECT_EQ(looked(113, 216), L"control 216: \"1\"") << "the pieces of its label";
    EXPECT_EQ(looked(113, 217), L"control 217: \"12\"");
}

TEST_F(InfoModuleEndToEndTest, WithoutTheDataModuleEachCommandSaysWhyItCannotRun)
{
    start({L"KOBAR_ObjectsDB", L"KOBAR_InfoUI"});
    ASSERT_TRUE(run(L"_BONDLENGTH\n_POSMANAGER\n_DWGCHECK\n")) << session->error();
    EXPECT_EQ(count(L"KOBAR_DataDB is not running"), 3) << text();
}

} // namespace
