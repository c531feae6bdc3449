// The layer tools as the host loads them: their commands in their group with their local names
// and flags, what they do without the data module, and unloading them.
#include "LayerToolsSessionTest.h"

#include "ed/AcEdCommand.h"
#include "ed/AcEdCommandStack.h"
#include "rx/AcRxClass.h"
#include "rx/AcRxDynamicLinker.h"

namespace {

class LayerToolsModuleEndToEndTest : public LayerToolsSessionTest {};

TEST_F(LayerToolsModuleEndToEndTest, CommandsCarryTheirLocalNamesAndFlags)
{
    ASSERT_TRUE(startLayerTools()) << session->error();
    constexpr Adesk::Int32 kTransparent = ACRX_CMD_TRANSPARENT;
    constexpr Adesk::Int32 kWithPickfirst = ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET;
    const struct {
        const wchar_t* global;
        const wchar_t* local;
        Adesk::Int32 flags;
    } commands[] = {
        {L"LAYSTATBEFORE", L"LAYSTATVORHER", kTransparent},   {L"LAYSTATNEXT", L"LAYSTATNACHHER", kTransparent},
        {L"LAYSTATDELETE", L"LAYSTATLOESCHEN", kTransparent}, {L"LAYSTATSAVE", L"LAYSTATSICHERN", kTransparent},
        {L"LAYSTATLOAD", L"LAYSTATLADEN", kTransparent},      {L"ALLLAYERON", L"ALLELAYEREIN", kTransparent},
        {L"LAYEROFF", L"LAYERAUS", kWithPickfirst},           {L"LAYERONLY", L"LAYERNUR", kWithPickfirst},
        {L"ALLLAYERTHAW", L"ALLELAYERTAUEN", kWithPickfirst}, {L"LAYERFREEZE", L"LAYERFRIEREN", kWithPickfirst},
    };
    for (const auto& expected : commands) {
        const AcEdCommand* command = acedRegCmds->lookupGlobalCmd(expected.global);
        ASSERT_NE(command, nullptr) << CString(expected.global);
        EXPECT_EQ(command->localName(), std::wstring(expected.local));
        EXPECT_EQ(command->commandFlags(), expected.flags) << CString(expected.global);
    }
    // The local name runs the command.
    ASSERT_TRUE(run(L"LAYSTATVORHER\n")) << session->error();
    EXPECT_EQ(count(layerText(1)), 1) << text();
}

// A command ended after the unload must not call into the module any more: its reactor is gone
// with its class, and so are its commands.
TEST_F(LayerToolsModuleEndToEndTest, UnloadingLeavesNeitherCommandsNorTheReactor)
{
    ASSERT_TRUE(startLayerTools()) << session->error();
    ASSERT_NE(acrxFindClass(L"KOBAR_EditorReact3"), nullptr);
    ASSERT_TRUE(run(L"LINE\n0,30\n'_ALLLAYERTHAW\n10,30\n\n")) << session->error();
    ASSERT_TRUE(run(L".unload KOBAR_LayerToolsUI\nLINE\n0,40\n'_ALLLAYERTHAW\n10,40\n\n")) << session->error();
    EXPECT_EQ(count(layerText(16)), 1) << text();
    EXPECT_EQ(acedRegCmds->lookupGlobalCmd(L"LAYSTATBEFORE"), nullptr);
    EXPECT_EQ(acrxFindClass(L"KOBAR_EditorReact3"), nullptr);

    ASSERT_TRUE(run(L".load KOBAR_LayerToolsUI\n_LAYSTATBEFORE\n")) << session->error();
    EXPECT_EQ(count(layerText(2)), 1) << "loaded again, the module steps back the thaw of the first LINE\n" << text();
}

TEST_F(LayerToolsModuleEndToEndTest, WithoutTheDataModuleEachCommandSaysWhyItCannotRun)
{
    start({L"KOBAR_LayerToolsUI"});
    ASSERT_TRUE(run(L"LINE\n0,0\n10,0\n\n_LAYSTATBEFORE\n_ALLLAYERON\n_LAYEROFF\n")) << session->error();
    EXPECT_EQ(count(L"KOBAR_DataDB is not running"), 3) << text();
    EXPECT_TRUE(shows(L"Load KOBAR_DataDB before KOBAR_LayerToolsUI.")) << text();
}

} // namespace
