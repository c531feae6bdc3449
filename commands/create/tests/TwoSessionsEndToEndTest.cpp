// The module loaded, unloaded with its session and loaded again by a second session in the same
// process: what it registered the first time (double-click editors, commands) went with the first
// load, and the second works as the first did.
#include "CreateSessionTest.h"

namespace {

class TwoSessionsEndToEndTest : public CreateSessionTest {};

TEST_F(TwoSessionsEndToEndTest, EachSessionDoubleClicksAPositionIntoItsEditor)
{
    for (const char* name : {"first", "second"}) {
        SCOPED_TRACE(name);
        startCreate();
        ASSERT_TRUE(run(L"LINE\n0,0\n1000,0\n\n_POSMAIN\npick 500,0\ndialog 110\nok\n0,500\n1200,600\n\n"))
            << session->error() << text();
        const std::string label = objects("QZTRBezHeraus").at(0).handle;
        ASSERT_TRUE(run(L"dblclick handle " + std::wstring(label.begin(), label.end()) + L"\ndialog 110\nset 300 3\nok\n"))
            << session->error() << text();
        EXPECT_EQ(count(L"Command: _CHANGEPOS"), 1) << text();
        ASSERT_TRUE(saveAndReopen(name)) << session->error();
        EXPECT_EQ(ShapeRecord(objects("QZTRPosHeraus").at(0)).field("multi"), "3");
        stop();
    }
}

} // namespace
