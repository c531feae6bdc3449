// What each command of a building files for undo is what it changes: the same in a drawing of two
// positions as in one of twelve, and U of it gives back the drawing as it was before the command.
#include "BuildingScript.h"
#include "DescrSessionTest.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/DatabaseCore.h"

namespace {

class UndoCostEndToEndTest : public DescrSessionTest {
protected:
    static size_t filed() { return acdbHostApplicationServices()->workingDatabase()->core().undo().filedBytes(); }

    // The bytes each command of the position filed for undo.
    std::vector<size_t> detail(int position)
    {
        std::vector<size_t> bytes;
        for (const std::wstring& command : BuildingScript::positionCommands(position)) {
            const size_t before = filed();
            EXPECT_TRUE(run(command)) << session->error() << text();
            bytes.push_back(filed() - before);
        }
        return bytes;
    }
};

TEST_F(UndoCostEndToEndTest, EachCommandOfAPositionFilesWhatItChangesWhateverTheDrawingHolds)
{
    startDescrAndPlace();
    for (int position = 0; position < 2; ++position)
        detail(position);
    const std::vector<size_t> small = detail(2);
    for (int position = 3; position < 12; ++position)
        detail(position);
    const std::vector<size_t> large = detail(12);
    const std::vector<std::wstring> commands = BuildingScript::positionCommands(12);
    ASSERT_EQ(large.size(), small.size());
    for (size_t i = 0; i < large.size(); ++i) {
        const std::wstring name = commands[i].substr(0, commands[i].find(L'\n'));
        // A number of two digits where one was is filed a character longer.
        EXPECT_NEAR(static_cast<double>(large[i]), static_cast<double>(small[i]), 16.0)
            << std::string(name.begin(), name.end());
    }

    // U of each command of a position gives back the drawing as it was before it.
    for (const std::wstring& command : BuildingScript::positionCommands(13)) {
        const std::string before = dump();
        ASSERT_TRUE(run(command)) << session->error() << text();
        ASSERT_TRUE(run(L"U\n")) << session->error();
        const std::wstring name = command.substr(0, command.find(L'\n'));
        EXPECT_EQ(changedSince(before), "") << std::string(name.begin(), name.end());
        ASSERT_TRUE(run(command)) << session->error() << text();
    }
}

} // namespace
