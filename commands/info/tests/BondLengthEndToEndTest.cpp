// BONDLENGTH as the engineer uses it: the length of the drawing's concrete, steel, bond condition,
// diameter and multiplier, sent into the prompt of the command that waits for a length in the
// drawing's unit, and what it does when the reference data lack a list.
#include "InfoSessionTest.h"

namespace {

class BondLengthEndToEndTest : public InfoSessionTest {
protected:
    void setDrawingUnit(int unit)
    {
        folder.exec("databases/Appldata.db3",
                    "UPDATE tbl_Dwg_Scaling SET dataValue = '" + std::to_string(unit) + "' WHERE dataName = 'drawingUnit'");
    }
    // A circle whose radius is asked for while the anchorage dialog answers with these steps.
    bool circleWithBondLength(const std::wstring& steps)
    {
        return run(L"CIRCLE\n0,0\n'_BONDLENGTH\ndialog 114\n" + steps + L"\n");
    }
    std::string lastCircleRadius() const
    {
        const std::vector<FiledObject> circles = objects("AcDbCircle");
        return circles.empty() ? "" : circles.back().fromEnd(1);
    }
};

TEST_F(BondLengthEndToEndTest, ShowsTheLengthOfTheDrawingsChoicesInCentimetres)
{
    startInfo();
    const std::string before = dump();
    ASSERT_TRUE(run(L"_BONDLENGTH\ndialog 114\nlook 221\nlook 222\nlook 223\nlook 224\nlook 225\nlook 216\n"
                    L"choose 224 16\nlook 216\ncancel\n"))
        << session->error();
    EXPECT_NE(looked(114, 221).find(L"C25/30\""), std::wstring::npos) << looked(114, 221);
    EXPECT_NE(looked(114, 222).find(L"B550B\""), std::wstring::npos) << looked(114, 222);
    EXPECT_NE(looked(114, 224).find(L"selected \"12\""), std::wstring::npos) << looked(114, 224);
    EXPECT_NE(looked(114, 225).find(L"selected \"1.0\""), std::wstring::npos) << looked(114, 225);
    EXPECT_TRUE(shows(L"dialog 114 control 216: \"53\"")) << text();
    EXPECT_TRUE(shows(L"dialog 114 control 216: \"71\"")) << text();
    EXPECT_EQ(changedSince(before), "") << "the dialog only answers a question";
}

// Sent into CIRCLE's radius prompt: the length in the drawing's unit with three decimals.
TEST_F(BondLengthEndToEndTest, SendsTheLengthInTheDrawingUnitIntoTheWaitingPrompt)
{
    const struct {
        int unit;
        const wchar_t* sent;
        const char* radius;
    } cases[] = {{10, L"53.000", "Double 53"}, {1000, L"0.530", "Double 0.53"}, {1, L"530.000", "Double 530"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.unit);
        setDrawingUnit(each.unit);
        startInfo();
        ASSERT_TRUE(circleWithBondLength(L"click 1\nok\n")) << session->error() << text();
        EXPECT_TRUE(shows(each.sent)) << text();
        EXPECT_EQ(lastCircleRadius(), each.radius) << text();
        ASSERT_TRUE(saveAndReopen("bond")) << session->error();
        EXPECT_EQ(lastCircleRadius(), each.radius);
        stop();
    }
}

TEST_F(BondLengthEndToEndTest, ATypedLengthIsSentAsTypedAndCloseSendsNothing)
{
    startInfo();
    ASSERT_TRUE(circleWithBondLength(L"set 216 60\nclick 1\nok\n")) << session->error() << text();
    EXPECT_TRUE(shows(L"60.000")) << text();
    EXPECT_EQ(lastCircleRadius(), "Double 60");
    ASSERT_TRUE(run(L"CIRCLE\n0,0\n'_BONDLENGTH\ndialog 114\ncancel\n25\n")) << session->error() << text();
    EXPECT_EQ(lastCircleRadius(), "Double 25") << "closing sends nothing, the radius is typed";
}

// Started on its own, no prompt waits for the length: the send button is disabled, and OK types
// nothing that would run as a command. Inside a prompt it sends.
TEST_F(BondLengthEndToEndTest, TheSendButtonWorksOnlyWhereAPromptWaits)
{
    startInfo();
    const std::string before = dump();
    ASSERT_TRUE(run(L"_BONDLENGTH\ndialog 114\nlook 1\nok\n")) << session->error() << text();
    EXPECT_NE(looked(114, 1).find(L"disabled"), std::wstring::npos) << looked(114, 1);
    EXPECT_FALSE(shows(L"53.000")) << text();
    EXPECT_EQ(changedSince(before), "");
    ASSERT_TRUE(run(L"CIRCLE\n0,0\n25\n")) << session->error() << text();
    EXPECT_EQ(lastCircleRadius(), "Double 25") << "the next command is typed as it stands";

    ASSERT_TRUE(circleWithBondLength(L"look 1\nclick 1\nok\n")) << session->error() << text();
    EXPECT_EQ(looked(114, 1).find(L"disabled"), std::wstring::npos) << looked(114, 1);
    EXPECT_EQ(lastCircleRadius(), "Double 53");
}

// Reference data without diameters: no length is shown and none is sent, nothing is read past a list.
TEST_F(BondLengthEndToEndTest, AnEmptyReferenceListShowsNoLengthAndSendsNothing)
{
    folder.exec("databases/Appldata.db3", "DELETE FROM tbl_Appl_Diameter");
    startInfo();
    ASSERT_TRUE(run(L"CIRCLE\n0,0\n'_BONDLENGTH\ndialog 114\nlook 216\nclick 1\nok\n25\n")) << session->error() << text();
    EXPECT_TRUE(shows(L"dialog 114 control 216: \"\"")) << text();
    EXPECT_EQ(lastCircleRadius(), "Double 25");
}

} // namespace
