// The label module as the host loads it: its commands in their group with their local names, what
// it does without the data module, and unloading it.
#include "DescrSessionTest.h"

#include "ed/AcDbDoubleClickEdit.h"
#include "ed/AcEdCommand.h"
#include "ed/AcEdCommandStack.h"
#include "rx/AcRxClass.h"
#include "rx/AcRxDynamicLinker.h"

namespace {

// Checks the label module from the host's side: the command table, the double-click editor
// attached to the label class, and the messages printed when a command cannot run. Each test
// starts its own session, two with the usual modules and one without the data module.
class DescrModuleEndToEndTest : public DescrSessionTest {};

TEST_F(DescrModuleEndToEndTest, CommandsCarryTheirLocalNames)
{
    startDescr();
    const struct {
        const wchar_t* global;
        const wchar_t* local;
    } names[] = {{L"MARKCIRCLE", L"MARKKREIS"},  {L"MARKLINERI", L"MARKLINIERE"}, {L"MARKLINELE", L"MARKLINIELI"},
                 {L"DESCREDIT", L"BEZBEARBEITEN"}, {L"TYPECOMB", L"KAMMTYP"},      {L"DESCRGRID", L"BEZRASTER"}};
    for (const auto& name : names) {
        const AcEdCommand* command = acedRegCmds->lookupGlobalCmd(name.global);
        ASSERT_NE(command, nullptr) << CString(name.global);
        EXPECT_EQ(command->localName(), std::wstring(name.local));
    }
}

TEST_F(DescrModuleEndToEndTest, UnloadingLeavesNeitherCommandsNorTheDoubleClickEditor)
{
    startDescr();
    // Seen attached first, so that the null after unloading shows the unloading removed it. The
    // label class itself must still be registered then, as it is looked up again.
    ASSERT_NE(acrxFindClass(L"QZTRBezVerlegt")->queryX(AcDbDoubleClickEdit::desc()), nullptr);
    ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"KOBAR_DescrUI", false)) << acrxDynamicLinker->lastError();
    EXPECT_EQ(acedRegCmds->lookupGlobalCmd(L"MARKCIRCLE"), nullptr);
    EXPECT_EQ(acedRegCmds->lookupGlobalCmd(L"DESCREDIT"), nullptr);
    EXPECT_EQ(acrxFindClass(L"QZTRBezVerlegt")->queryX(AcDbDoubleClickEdit::desc()), nullptr);
}

TEST_F(DescrModuleEndToEndTest, WithoutTheDataModuleEachCommandSaysWhyItCannotRun)
{
    // The data module is left out of the start list, though SetUp installed it.
    start({L"KOBAR_ObjectsDB", L"KOBAR_DescrUI"});
    ASSERT_TRUE(run(L"_MARKCIRCLE\n_MARKLINERI\n")) << session->error();
    EXPECT_EQ(count(L"KOBAR_DataDB is not running"), 2) << text();
    // The refusal comes before the first prompt, so the point is never asked for.
    EXPECT_EQ(count(L"Position des Symbols"), 0) << text();
}

} // namespace
