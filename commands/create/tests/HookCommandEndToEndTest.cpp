// HOOK as the engineer uses it: a closed rectangle becomes a stirrup with the drawing's 135-degree
// hooks; the hook dialog turns one end to 180 degrees and the placed bar follows; Cancel takes the
// dialog's changes back.
#include "CreateSessionTest.h"

namespace {

class HookCommandEndToEndTest : public CreateSessionTest {
protected:
    // A closed rectangle 1000 x 500 turned into a stirrup, drawn beside it at 2000,0.
    static constexpr const wchar_t* kStirrup = L"PLINE\n0,0\n1000,0\n1000,500\n0,500\nClose\n"
                                               L"_POSMAIN\npick 500,0\ndialog 110\nok\n2000,0\n2500,-200\n\n";

    ShapeRecord shape() const { return ShapeRecord(objects("QZTRPosHeraus").at(0)); }
    std::vector<std::string> placedBar() const { return objects("QZTRPosVerlegt").at(0).values; }
};

TEST_F(HookCommandEndToEndTest, AStirrupsHookTurnsTo180AndCancelKeepsIt)
{
    startCreate();
    ASSERT_TRUE(run(kStirrup)) << session->error() << text();
    ASSERT_EQ(objects("QZTRPosHeraus").size(), 1u) << text();
    EXPECT_EQ(shape().field("firstHook"), "2");
    EXPECT_EQ(shape().field("secondHook"), "2");
    EXPECT_EQ(shape().field("firstMode"), "0");
    EXPECT_NE(shape().field("firstLength"), "0");
    EXPECT_EQ(objects("AcDbPolyline").size(), 1u) << "the real outline only";

    const std::vector<std::string> placedBefore = placedBar();
    ASSERT_TRUE(run(L"_HOOK\npick 2300,0\ndialog 112\nclick 205\nok\n")) << session->error() << text();
    EXPECT_EQ(shape().field("firstHook"), "3");
    EXPECT_EQ(shape().field("secondHook"), "2");
    EXPECT_NE(placedBar(), placedBefore) << "the placed bar follows its shape";

    const std::string before = dump();
    ASSERT_TRUE(run(L"_HOOK\npick 2300,0\ndialog 112\nclick 204\ncancel\n")) << session->error() << text();
    EXPECT_EQ(shape().field("firstHook"), "3");
    EXPECT_EQ(changedSince(before), "");

    ASSERT_TRUE(saveAndReopen("stirrup")) << session->error();
    EXPECT_EQ(shape().field("firstHook"), "3");
    EXPECT_EQ(shape().field("secondHook"), "2");
}

// A hook length typed by hand is refused when its millimetres do not fit the position's field.
TEST_F(HookCommandEndToEndTest, AManualHookLengthBeyondItsFieldIsRefused)
{
    startCreate();
    ASSERT_TRUE(run(kStirrup)) << session->error() << text();
    ASSERT_TRUE(run(L"_HOOK\npick 2300,0\ndialog 112\nclick 208\nset 301 25\nset 301 4000\nok\n"))
        << session->error() << text();
    EXPECT_EQ(shape().field("firstMode"), "2");
    EXPECT_EQ(shape().field("firstLength"), "250");
    EXPECT_EQ(count(L"3276 cm"), 1) << text();
}

// Hooks laid out again by the norm take the texts of their segments along at once, where reading
// the drawing would put them.
TEST_F(HookCommandEndToEndTest, HooksLaidOutAgainTakeTheirSegmentTextsAlong)
{
    startCreate();
    ASSERT_TRUE(run(std::wstring(kStirrup) + L"_HOOK\npick 2300,0\ndialog 112\nclick 208\nset 301 25\nok\n"))
        << session->error() << text();
    ASSERT_TRUE(run(L"_HOOK\n_Recalculate\n_Minimum\nall\n\n")) << session->error() << text();
    EXPECT_EQ(shape().field("firstMode"), "0");
    EXPECT_NE(shape().field("firstLength"), "250");
    const std::string held = dump();
    ASSERT_TRUE(saveAndReopen("laid-out-again")) << session->error();
    EXPECT_EQ(changedSince(held), "");
}

} // namespace
