/*
 * Checks how a command stack adds, finds, hides, removes and lists commands by group. The tests
 * fill a stack belonging to the fixture, apart from the one that compares acedRegCmds with its
 * registry entry. Names are matched without case throughout, and groups are searched from the
 * newest to the oldest.
 */
#include "ed/AcEdCommandIterator.h"
#include "ed/AcEdCommandStack.h"
#include "rx/AcRxDictionary.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// These two are never called here; their addresses tell which of two commands of the same name a
// lookup found.
void first() {}
void second() {}
} // namespace

class CommandStackTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // A test may have used one group, both or none. Removing a missing group only returns
        // eKeyNotFound, so the results are not checked.
        stack.removeGroup(L"GROUP_A");
        stack.removeGroup(L"GROUP_B");
    }
    AcEdCommandStack stack;
};

TEST_F(CommandStackTest, IsTheSystemRegistryEntry)
{
    EXPECT_EQ(acrxSysRegistry()->at(L"ACAD_REGISTERED_COMMANDS"), acedRegCmds);
}

TEST_F(CommandStackTest, FindsCommandsByGlobalAndLocalNameWithoutCase)
{
    AcEdCommand* added = nullptr;
    ASSERT_EQ(stack.addCommand(L"GROUP_A", L"POSCREATE", L"POSERSTELLEN", ACRX_CMD_USEPICKSET, first, nullptr, -1,
                               nullptr, &added),
              Acad::eOk);
    EXPECT_EQ(stack.lookupGlobalCmd(L"poscreate"), added);
    EXPECT_EQ(stack.lookupLocalCmd(L"PosErstellen"), added);
    // The two kinds of name are kept apart: a global name is not found among the local ones.
    EXPECT_EQ(stack.lookupLocalCmd(L"POSCREATE"), nullptr);
    EXPECT_EQ(added->commandFlags(), ACRX_CMD_USEPICKSET);
    EXPECT_STREQ(added->groupName(), L"GROUP_A");
}

TEST_F(CommandStackTest, AMissingLocalNameIsTheGlobalName)
{
    ASSERT_EQ(stack.addCommand(L"GROUP_A", L"DESCREDIT", nullptr, ACRX_CMD_MODAL, first), Acad::eOk);
    EXPECT_STREQ(stack.lookupGlobalCmd(L"DESCREDIT")->localName(), L"DESCREDIT");
}

TEST_F(CommandStackTest, RefusesDuplicatesAndBadNames)
{
    ASSERT_EQ(stack.addCommand(L"GROUP_A", L"ONE", L"EINS", 0, first), Acad::eOk);
    // Case does not make a new name, and a different local name does not help either.
    EXPECT_EQ(stack.addCommand(L"GROUP_A", L"one", L"ANDERS", 0, second), Acad::eDuplicateKey);
    EXPECT_EQ(stack.addCommand(L"GROUP_A", L"TWO WORDS", L"X", 0, second), Acad::eInvalidInput);
    EXPECT_EQ(stack.addCommand(L"GROUP_A", L"", L"X", 0, second), Acad::eInvalidInput);
    EXPECT_EQ(stack.addCommand(L"GROUP_A", L"NOFUNCTION", L"X", 0, nullptr), Acad::eInvalidInput);
}

TEST_F(CommandStackTest, ALaterGroupHidesAnEarlierCommandOfTheSameName)
{
    ASSERT_EQ(stack.addCommand(L"GROUP_A", L"SAME", L"SAME", 0, first), Acad::eOk);
    // Duplicates are refused within one group only, so the second group may reuse the name.
    // Removing that group uncovers the earlier command again.
    ASSERT_EQ(stack.addCommand(L"GROUP_B", L"SAME", L"SAME", 0, second), Acad::eOk);
    EXPECT_EQ(stack.lookupGlobalCmd(L"SAME")->functionAddr(), &second);
    ASSERT_EQ(stack.removeGroup(L"GROUP_B"), Acad::eOk);
    EXPECT_EQ(stack.lookupGlobalCmd(L"SAME")->functionAddr(), &first);
}

TEST_F(CommandStackTest, RemovesCommandsAndGroups)
{
    ASSERT_EQ(stack.addCommand(L"GROUP_A", L"ONE", L"ONE", 0, first), Acad::eOk);
    ASSERT_EQ(stack.addCommand(L"GROUP_A", L"TWO", L"TWO", 0, second), Acad::eOk);
    EXPECT_EQ(stack.removeCmd(L"GROUP_A", L"one"), Acad::eOk);
    EXPECT_EQ(stack.lookupGlobalCmd(L"ONE"), nullptr);
    EXPECT_EQ(stack.removeCmd(L"GROUP_A", L"ONE"), Acad::eKeyNotFound);
    EXPECT_EQ(stack.removeGroup(L"group_a"), Acad::eOk);
    EXPECT_EQ(stack.lookupGlobalCmd(L"TWO"), nullptr);
    // The group itself went with its last commands, so a second removal has nothing to find.
    EXPECT_EQ(stack.removeGroup(L"GROUP_A"), Acad::eKeyNotFound);
}

TEST_F(CommandStackTest, IteratesGroupByGroupInLookupOrder)
{
    ASSERT_EQ(stack.addCommand(L"GROUP_A", L"A1", L"A1", 0, first), Acad::eOk);
    ASSERT_EQ(stack.addCommand(L"GROUP_A", L"A2", L"A2", 0, first), Acad::eOk);
    ASSERT_EQ(stack.addCommand(L"GROUP_B", L"B1", L"B1", 0, second), Acad::eOk);
    std::vector<std::wstring> seen;
    // The caller owns the iterator that the stack hands out.
    std::unique_ptr<AcEdCommandIterator> it(stack.iterator());
    for (; !it->done(); it->next())
        seen.push_back(std::wstring(it->commandGroup()) + L":" + it->command()->globalName());
    // The newest group comes first, but within a group the commands keep the order they were added
    // in.
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"GROUP_B:B1", L"GROUP_A:A1", L"GROUP_A:A2"}));
}
