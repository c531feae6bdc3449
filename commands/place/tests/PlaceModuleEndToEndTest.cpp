// The placing module as the host loads it: its commands in their group with their names, what it
// does without the data module, and unloading it.
#include "PlaceSessionTest.h"

#include "ed/AcDbDoubleClickEdit.h"
#include "ed/AcEdCommand.h"
#include "ed/AcEdCommandStack.h"
#include "rx/AcRxClass.h"
#include "rx/AcRxDynamicLinker.h"

namespace {

class PlaceModuleEndToEndTest : public PlaceSessionTest {};

TEST_F(PlaceModuleEndToEndTest, CommandsCarryTheirLocalNamesAndFlags)
{
    startPlace();
    struct Expected {
        const wchar_t* global;
        const wchar_t* local;
        Adesk::Int32 flags;
    };
    constexpr Adesk::Int32 kPickfirst = ACRX_CMD_MODAL | ACRX_CMD_USEPICKSET;
    const Expected commands[] = {
        {L"POSPLACED", L"VERLEGEN", ACRX_CMD_MODAL},          {L"POSCUTMULTI", L"SCHNITT", ACRX_CMD_MODAL},
        {L"POSCUTSINGLE", L"SCHNITTEINZEL", ACRX_CMD_MODAL},  {L"POSBARSINGLE", L"EINZELSTAB", ACRX_CMD_MODAL},
        {L"EDITCUTMULTI", L"SCHNITTAENDERN", kPickfirst},     {L"EDITCUTSINGLE", L"EINZELSCHNITTAENDERN", kPickfirst},
        {L"BARSINGLEOFFSET", L"EINZELSTABVERSATZ", kPickfirst}, {L"EDITBARSINGLE", L"EINZELSTABAENDERN", kPickfirst},
        {L"POSCUTSIDE", L"SCHNITTSEITE", kPickfirst},         {L"POSRASTERFREE", L"RASTERFREI", ACRX_CMD_MODAL},
        {L"POSBORDER", L"RAND", ACRX_CMD_MODAL},              {L"POSRASTSECT", L"RASTERSCHNITT", ACRX_CMD_MODAL},
        {L"EDITBORDER", L"RANDAENDERN", kPickfirst},          {L"BORDERCOVER", L"RANDDECKUNG", kPickfirst},
        {L"EDITRASTER", L"RASTERAENDERN", kPickfirst},        {L"BORDEROFFSET", L"RANDEINRUECKEN", kPickfirst},
        {L"RASTERIZEOFFSET", L"RASTEREINRUECKEN", kPickfirst}, {L"CHANGEVARIANT", L"VARIANTE", kPickfirst},
        {L"MIRRORVARIANT", L"VARIANTESPIEGELN", kPickfirst}};
    for (const Expected& command : commands) {
        const AcEdCommand* registered = acedRegCmds->lookupGlobalCmd(command.global);
        ASSERT_NE(registered, nullptr) << CString(command.global);
        EXPECT_EQ(registered->localName(), std::wstring(command.local));
        EXPECT_EQ(registered->commandFlags(), command.flags) << CString(command.global);
    }
}

TEST_F(PlaceModuleEndToEndTest, WithoutTheDataModuleACommandSaysWhyItCannotRun)
{
    start({L"KOBAR_ObjectsDB", L"KOBAR_PlaceUI"});
    ASSERT_TRUE(run(L"_BARSINGLEOFFSET\n")) << session->error();
    EXPECT_EQ(count(L"KOBAR_DataDB is not running"), 1) << text();
    EXPECT_EQ(count(L"Load KOBAR_DataDB before KOBAR_PlaceUI."), 1) << text();
}

TEST_F(PlaceModuleEndToEndTest, UnloadingLeavesNeitherCommandsNorDoubleClickEditors)
{
    startPlace();
    for (const wchar_t* edited : {L"QZTRAusLinie", L"QZTRAusSchnittLinear", L"QZTRAusSchnittSingle", L"QZTRAusRandRadial",
                                  L"QZTRAusRasterFrei"})
        ASSERT_NE(acrxFindClass(edited)->queryX(AcDbDoubleClickEdit::desc()), nullptr) << CString(edited);
    ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"KOBAR_PlaceUI", false)) << acrxDynamicLinker->lastError();
    EXPECT_EQ(acedRegCmds->lookupGlobalCmd(L"BARSINGLEOFFSET"), nullptr);
    for (const wchar_t* edited : {L"QZTRAusLinie", L"QZTRAusSchnittLinear", L"QZTRAusSchnittSingle", L"QZTRAusRandRadial",
                                  L"QZTRAusRasterFrei"})
        EXPECT_EQ(acrxFindClass(edited)->queryX(AcDbDoubleClickEdit::desc()), nullptr) << CString(edited);
}

} // namespace
