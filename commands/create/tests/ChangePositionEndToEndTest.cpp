// CHANGEPOS as the engineer uses it: the properties of a position are changed live in its dialog;
// OK keeps them, Cancel brings back the number and colour it had.
#include "CreateSessionTest.h"

#include "db/resbuf.h"
#include "ed/acedSysVar.h"

namespace {

class ChangePositionEndToEndTest : public CreateSessionTest {
protected:
    ShapeRecord shape() const { return ShapeRecord(objects("QZTRPosHeraus").at(0)); }
};

TEST_F(ChangePositionEndToEndTest, OkKeepsTheChangesAndCancelTakesThemBack)
{
    startCreate();
    ASSERT_TRUE(run(L"LINE\n0,0\n1000,0\n\n_POSMAIN\npick 500,0\ndialog 110\nok\n0,500\n1200,600\n\n"))
        << session->error() << text();
    const std::string before = dump();
    ASSERT_TRUE(run(L"_CHANGEPOS\npick 500,500\ndialog 110\nchoose 270 2\nchoose 271 16\ncancel\n"))
        << session->error() << text();
    EXPECT_EQ(shape().field("number"), "1");
    EXPECT_EQ(changedSince(before), "");
    // The undo runs without echo; the commands after it echo again.
    resbuf echo{};
    ASSERT_EQ(acedGetVar(L"CMDECHO", &echo), RTNORM);
    EXPECT_EQ(echo.resval.rint, 1);

    ASSERT_TRUE(run(L"_CHANGEPOS\npick 500,500\ndialog 110\nchoose 271 16\nok\n")) << session->error() << text();
    EXPECT_EQ(shape().field("diameter"), "16");
    ASSERT_TRUE(saveAndReopen("changed")) << session->error();
    EXPECT_EQ(shape().field("diameter"), "16");
}

} // namespace
