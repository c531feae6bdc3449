// CHANGEPOS as the engineer uses it: the properties of a position are changed live in its dialog;
// OK keeps them, Cancel brings back the number and colour it had.
#include "CreateSessionTest.h"

#include "db/resbuf.h"
#include "ed/acedSysVar.h"

#include <filesystem>
#include <vector>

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

// An overlap typed with too many digits would make the ring stirrup longer than any bar built: the
// dialog refuses it, says why, and the stirrup keeps its overlap.
TEST_F(ChangePositionEndToEndTest, AnOverlapThatMakesTheRingLongerThanAnyBarIsRefused)
{
    startCreate();
    ASSERT_TRUE(run(L"CIRCLE\n0,0\n100\n_POSMAIN\npick 100,0\ndialog 110\nok\n500,0\n800,0\n\n"))
        << session->error() << text();
    ASSERT_EQ(objects("QZTRPosHeraus").size(), 1u) << text();
    const std::string ring = objects("QZTRPosHeraus")[0].handle;
    // The start length of the overlap's segment label.
    const auto overlap = [this] {
        const std::string label = shape().segmentLabels.at(2);
        for (const FiledObject& each : objects("QZTRPosLaenge"))
            if (each.handle == label)
                return each.fromEnd(6);
        return std::string();
    };
    const std::string before = overlap();
    ASSERT_FALSE(before.empty());
    ASSERT_TRUE(
        run(L"_CHANGEPOS\nhandle " + std::wstring(ring.begin(), ring.end()) + L"\ndialog 110\nset 301 300000000\nok\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"A bar would be longer than 1000 m after this edit and stays as it was."), 1) << text();
    EXPECT_EQ(overlap(), before);
}

// The queued undo of a cancelled live edit and the restoring of CMDECHO run after the command and
// before the next line of the script: every line after it runs, whether one or four are left.
TEST_F(ChangePositionEndToEndTest, EveryScriptLineAfterACancelledEditRuns)
{
    const std::vector<std::filesystem::path> files = {folder.root() / "after.kdw", folder.root() / "after.dump",
                                                      folder.root() / "after.svg"};
    const std::vector<std::wstring> lines = {L".save " + files[0].wstring(), L".dump " + files[1].wstring(),
                                             L".svg " + files[2].wstring(), L"REGEN"};
    for (size_t left = 1; left <= lines.size(); ++left) {
        SCOPED_TRACE(left);
        for (const std::filesystem::path& file : files)
            std::filesystem::remove(file);
        startCreate();
        ASSERT_TRUE(run(L"LINE\n0,0\n1000,0\n\n_POSMAIN\npick 500,0\ndialog 110\nok\n0,500\n1200,600\n\n"))
            << session->error() << text();
        std::wstring script = L"_CHANGEPOS\npick 500,500\ndialog 110\nchoose 271 16\ncancel\n";
        for (size_t i = 0; i < left; ++i)
            script += lines[i] + L"\n";
        ASSERT_TRUE(run(script)) << session->error() << text();
        for (size_t i = 0; i < files.size(); ++i)
            EXPECT_EQ(std::filesystem::exists(files[i]), i < left) << files[i];
        EXPECT_EQ(count(L"Command: REGEN"), left == lines.size() ? 1 : 0) << text();
        EXPECT_EQ(shape().field("diameter"), "12");
        resbuf echo{};
        ASSERT_EQ(acedGetVar(L"CMDECHO", &echo), RTNORM);
        EXPECT_EQ(echo.resval.rint, 1);
        stop();
    }
}

} // namespace
