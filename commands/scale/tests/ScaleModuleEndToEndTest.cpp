// The scale module as the host loads it: its commands, its status-bar panes and what a click on
// them sends, the drawing scale typed at the command line, and unloading it.
#include "ScaleSessionTest.h"

#include "ap/AcApStatusBar.h"
#include "ed/AcEdCommand.h"
#include "ed/AcEdCommandStack.h"
#include "rx/AcRxClass.h"

namespace {

class ScaleModuleEndToEndTest : public ScaleSessionTest {};

const std::wstring kShippedPanes =
    L"[    1:20    ][    1:25    ][    1:50    ][    [cm] - 1:50    ][       Zeichenbereich aus  ]";

TEST_F(ScaleModuleEndToEndTest, CommandsCarryTheirLocalNamesAndFlags)
{
    startScale();
    const AcEdCommand* command = acedRegCmds->lookupGlobalCmd(L"SETSCALE");
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->localName(), std::wstring(L"SETZEMASZSTAB"));
    EXPECT_EQ(command->commandFlags(), ACRX_CMD_MODAL);
    ASSERT_TRUE(run(L"SETZEMASZSTAB\n100\n")) << session->error();
    EXPECT_EQ(panes(),
              L"[    1:20    ][    1:25    ][    1:50    ][    [cm] - 1:100    ][       Zeichenbereich aus  ]");
}

TEST_F(ScaleModuleEndToEndTest, PanesShowTheDrawingOnceAndFollowIt)
{
    startScale();
    EXPECT_EQ(panes(), kShippedPanes);
    ASSERT_TRUE(saveAndReopen("scale")) << session->error();
    EXPECT_EQ(panes(), kShippedPanes) << "a drawing opened later gets no second set of panes";
}

// A quick-scale pane is only built for a row of the scale-button table.
TEST_F(ScaleModuleEndToEndTest, OnlyTheQuickScalesOfTheTableGetPanes)
{
    folder.exec("databases/Appldata.db3", "DELETE FROM tbl_Appl_ScaleButtons WHERE Id > 1");
    startScale();
    EXPECT_EQ(panes(), L"[    1:20    ][    [cm] - 1:50    ][       Zeichenbereich aus  ]");
}

// The prompt shows the current scale; a scale the table does not offer is refused and asked again;
// Enter or Escape ends without a change.
TEST_F(ScaleModuleEndToEndTest, SetScaleTakesOnlyTheScalesOfTheTable)
{
    startScale();
    const std::string before = dump();
    ASSERT_TRUE(run(L"_SETSCALE\n\n_SETSCALE\n30\n*CANCEL*\n")) << session->error() << text();
    EXPECT_EQ(count(L"Maßstab 1: eingeben <50>:"), 3) << text();
    EXPECT_EQ(count(scaleText(16)), 1) << text();
    EXPECT_EQ(changedSince(before), "");
    EXPECT_EQ(panes(), kShippedPanes);

    ASSERT_TRUE(run(L"_SETSCALE\n30\n100\n")) << session->error();
    EXPECT_NE(panes().find(L"[    [cm] - 1:100    ]"), std::wstring::npos) << panes();
    ASSERT_TRUE(saveAndReopen("set-scale")) << session->error();
    EXPECT_NE(panes().find(L"[    [cm] - 1:100    ]"), std::wstring::npos) << panes();
    ASSERT_TRUE(run(L"_SETSCALE\n\n")) << session->error();
    EXPECT_TRUE(shows(L"Maßstab 1: eingeben <100>:")) << text();
}

// A quick-scale pane queues SETSCALE with its value under the global name; the main pane the
// scaling command.
TEST_F(ScaleModuleEndToEndTest, PaneClicksSendTheGlobalCommands)
{
    startScale();
    ASSERT_TRUE(run(L"pane 2 click\n")) << session->error();
    EXPECT_NE(panes().find(L"[    [cm] - 1:25    ]"), std::wstring::npos) << panes() << "\n" << text();
    EXPECT_TRUE(shows(L"Command: _SETSCALE\nMaßstab 1: eingeben <50>: 25\n")) << text();
}

// A click or a command after the unload must not reach the module: its panes, commands and
// reactor classes are gone, and loaded again it builds one set of panes.
TEST_F(ScaleModuleEndToEndTest, UnloadingLeavesNoPaneCommandOrReactor)
{
    startScale();
    ASSERT_NE(acrxFindClass(L"KOBAR_EditorReact2"), nullptr);
    ASSERT_NE(acrxFindClass(L"KOBAR_DocumentReact1"), nullptr);
    ASSERT_TRUE(run(L".unload KOBAR_ScaleUI\n")) << session->error();
    EXPECT_EQ(acedGetApplicationStatusBar()->GetPaneCount(), 0);
    EXPECT_EQ(acedRegCmds->lookupGlobalCmd(L"SETSCALE"), nullptr);
    EXPECT_EQ(acrxFindClass(L"KOBAR_EditorReact2"), nullptr);
    EXPECT_EQ(acrxFindClass(L"KOBAR_DocumentReact1"), nullptr);
    EXPECT_FALSE(acedGetApplicationStatusBar()->click(0));

    ASSERT_TRUE(run(L".load KOBAR_ScaleUI\n_SETSCALE\n20\n")) << session->error() << text();
    EXPECT_EQ(panes(), L"[    1:20    ][    1:25    ][    1:50    ][    [cm] - 1:20    ][       Zeichenbereich aus  ]");
}

TEST_F(ScaleModuleEndToEndTest, WithoutTheDataModuleNoPaneIsBuiltAndTheCommandSaysWhy)
{
    start({L"KOBAR_ScaleUI"});
    EXPECT_EQ(acedGetApplicationStatusBar()->GetPaneCount(), 0);
    ASSERT_TRUE(run(L"_SETSCALE\n")) << session->error();
    EXPECT_EQ(count(L"KOBAR_DataDB is not running"), 1) << text();
}

} // namespace
