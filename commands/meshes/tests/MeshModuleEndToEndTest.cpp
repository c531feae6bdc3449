// The mesh module as the host loads it: its commands in their group, in table order, with their
// local names and flags, what it does without the data module or with an incomplete catalogue, and
// unloading it.
#include "MeshSessionTest.h"

#include "ShownMessageBoxes.h"

#include "ed/AcEdCommandStack.h"
#include "rx/AcRxDynamicLinker.h"

namespace {

// Adds a count of opened dialogs to the mesh session, so that a test can prove a command stopped
// before it showed one.
class MeshModuleEndToEndTest : public MeshSessionTest {
protected:
    size_t shownDialogs() const
    {
        // Entries of any other kind in the driver's log add 0, so a notice in a message box does
        // not pass for a dialog.
        size_t shown = 0;
        for (const DriverLogEntry& entry : DialogDriver::instance().log())
            shown += entry.kind == DriverLogEntry::Kind::Dialog ? 1 : 0;
        return shown;
    }
};

TEST_F(MeshModuleEndToEndTest, CommandsCarryTheirLocalNamesAndFlagsInTableOrder)
{
    startMeshes();
    expectCommandGroup(L"QZTRKOBAR_MeshesUI", {{L"RFMESHNEW", L"MATTENEU", 64},
                                               {L"RFMESHEDIT", L"MATTEBEARBEITEN", 66},
                                               {L"MESHMARK", L"MATTEMARKIEREN", 66},
                                               {L"MESHMARKEDIT", L"MATTEMARKBEARBEITEN", 66}});
}

TEST_F(MeshModuleEndToEndTest, UnloadingTakesTheCommandsAndTheDoubleClickEditorsAway)
{
    startMeshes();
    // The mesh must be placed while the module still runs: its handle feeds the double click
    // below, and front() needs a non-empty list.
    ASSERT_TRUE(newMesh(L"EN", L"Q188A", 1, L"0,0\n")) << session->error() << text();
    ASSERT_TRUE(run(L".unload KOBAR_MeshesUI\n")) << session->error() << text();
    // The first and the last command of the table stand for the whole group.
    EXPECT_EQ(acedRegCmds->lookupGlobalCmd(L"RFMESHNEW"), nullptr);
    EXPECT_EQ(acedRegCmds->lookupGlobalCmd(L"MESHMARKEDIT"), nullptr);
    // The host finds no editor for the mesh any more.
    EXPECT_FALSE(run(L"dblclick handle " + handles("QZTRMatte").front() + L"\n"));
    EXPECT_NE(session->error().find(L"no double-click editing for QZTRMatte"), std::wstring::npos) << text();
}

TEST_F(MeshModuleEndToEndTest, AnIncompleteCatalogueIsNamedAndOpensNoDialog)
{
    startMeshes();
    // This has to come before the damage: the mesh needs a complete catalogue, gives RFMESHEDIT
    // something to select and leaves Q188A as the last choice.
    ASSERT_TRUE(newMesh(L"EN", L"Q188A", 1, L"0,0\n")) << session->error() << text();
    const std::wstring mesh = handles("QZTRMatte").front();
    const std::string appldata = "databases/Appldata.db3";
    // Taken after newMesh, so the dialog that placed the mesh is already in the baseline.
    const size_t dialogs = shownDialogs();
    const struct {
        const char* damage;
        std::wstring script;
        const wchar_t* note;
    } cases[] = {
        // The dialog offers the last choice stored: Q188A, whose sheet sizes are gone.
        {"UPDATE tbl_Appl_Meshes_Types SET widths = '', lengths = '' WHERE name = '188A'", L"_RFMESHNEW\n",
         L"keine Tafelgröße der Matte Q188A"},
        {"DELETE FROM tbl_Appl_Meshes_Types WHERE sId = 2", L".select handles " + mesh + L"\n_RFMESHEDIT\n",
         L"keinen Mattentyp der Gruppe Q"},
        {"DELETE FROM tbl_Appl_Meshes_Groups WHERE norm = 'EN'", L"_RFMESHNEW\n", L"keine Mattengruppe der Norm EN"},
    };
    // The damage adds up, as nothing is restored between the cases; their order therefore matters.
    for (const auto& example : cases) {
        SCOPED_TRACE(example.damage);
        folder.exec(appldata, example.damage);
        // Dumped after the damage, so that only a change made by the command's own script can show
        // up as a difference.
        const std::string before = dump();
        ASSERT_TRUE(run(example.script)) << session->error() << text();
        EXPECT_TRUE(shows(example.note)) << text();
        EXPECT_EQ(changedSince(before), "");
    }
    EXPECT_EQ(shownDialogs(), dialogs);
}

TEST_F(MeshModuleEndToEndTest, AMeshOfNoPiecesIsRefused)
{
    startMeshes();
    // There are no jig answers, because a refused count leaves nothing to place; the run itself
    // still has to succeed.
    ASSERT_TRUE(newMesh(L"EN", L"Q188A", 0, L"")) << session->error() << text();
    EXPECT_TRUE(handles("QZTRMatte").empty());
    const std::vector<DriverLogEntry> boxes = shownMessageBoxes();
    // An assertion rather than an expectation, because front() below needs a box.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes.front().text.find(L"mindestens 1"), std::wstring::npos);
}

TEST_F(MeshModuleEndToEndTest, WithoutTheDataModuleEachCommandSaysWhyItCannotRun)
{
    // SetUp has installed the data module too; leaving it out of this list is what keeps it from
    // running.
    start({L"KOBAR_ObjectsDB", L"KOBAR_MeshesUI"});
    ASSERT_TRUE(run(L"_RFMESHNEW\n_RFMESHEDIT\n_MESHMARK\n_MESHMARKEDIT\n")) << session->error();
    // One notice for each of the four commands, so a refusal must not end the script early.
    EXPECT_EQ(count(L"KOBAR_DataDB is not running"), 4) << text();
}

} // namespace
