// RUNNINGMETER as the engineer uses it: a straight bar becomes a run of factory-length bars with
// laps; the total follows the worked examples, a lap that is not shorter than the factory length
// is refused, and Cancel takes the run back.
#include "CreateSessionTest.h"

namespace {

class RunningMeterEndToEndTest : public CreateSessionTest {
protected:
    // A straight bar of the given length in drawing units (centimetres), made a position.
    void straightBar(int length)
    {
        ASSERT_TRUE(run(L"LINE\n0,0\n" + std::to_wstring(length) + L",0\n\n_POSMAIN\npick 10,0\ndialog 110\nok\n0,500\n"
                        L"0,800\n\n"))
            << session->error() << text();
    }

    std::wstring barSegmentLabel() const
    {
        const std::string handle = ShapeRecord(objects("QZTRPosHeraus").at(0)).segmentLabels.at(2);
        return std::wstring(handle.begin(), handle.end());
    }

    // The record's lengths in millimetres: reinforced, factory, lap, allowance; and its type.
    std::vector<std::string> record() const
    {
        const FiledObject run = objects("QZTRPosLaufmeter").at(0);
        return {run.fromEnd(4), run.fromEnd(3), run.fromEnd(2), run.fromEnd(1), run.fromEnd(0)};
    }
};

TEST_F(RunningMeterEndToEndTest, TheTotalCountsTheLapsOfTheWorkedExamples)
{
    struct Case {
        int length;
        const wchar_t* allowance;
        const wchar_t* total;
    };
    // 2000 on bars of 1200 with laps of 50: one lap; 2400: two laps (three bars); 1000: none.
    for (const Case& example : {Case{2000, L"10", L"2060"}, Case{2400, L"0", L"2500"}, Case{1000, L"10", L"1010"}}) {
        SCOPED_TRACE(example.length);
        startCreate();
        straightBar(example.length);
        ASSERT_TRUE(run(L"_RUNNINGMETER\nhandle " + barSegmentLabel() +
                        L"\ndialog 113\nchoose 250 1200\nset 301 50\nset 302 " + example.allowance + L"\nok\n"))
            << session->error() << text();
        ASSERT_EQ(objects("QZTRPosLaufmeter").size(), 1u) << text();
        EXPECT_EQ(record()[0], "Int32 " + std::to_string(example.length * 10));
        EXPECT_EQ(record()[1], "UInt32 12000");
        EXPECT_EQ(record()[2], "UInt32 500");
        EXPECT_EQ(ShapeRecord(objects("QZTRPosHeraus").at(0)).field("posType"), "1");
        // The label gives the length to order.
        const std::wstring total = example.total;
        EXPECT_NE(picture("run.svg").find("lg.=" + std::string(total.begin(), total.end()) + "cm<"), std::string::npos);
        stop();
    }
}

TEST_F(RunningMeterEndToEndTest, ALapNotShorterThanTheFactoryLengthIsRefused)
{
    startCreate();
    straightBar(2000);
    ASSERT_TRUE(run(L"_RUNNINGMETER\nhandle " + barSegmentLabel() +
                    L"\ndialog 113\nchoose 250 1200\nset 301 50\nset 301 1200\nok\n"))
        << session->error() << text();
    EXPECT_EQ(record()[2], "UInt32 500") << text();
    EXPECT_EQ(count(L"(009/015)"), 1) << text();
}

// The lap button takes the anchorage length chosen in its dialog.
TEST_F(RunningMeterEndToEndTest, TheLapComesFromTheAnchorageLengthDialog)
{
    startCreate();
    straightBar(2000);
    ASSERT_TRUE(run(L"_RUNNINGMETER\nhandle " + barSegmentLabel() +
                    L"\ndialog 113\nchoose 250 1200\ndialog 116\nset 300 65\nok\nclick 281\nok\n"))
        << session->error() << text();
    EXPECT_EQ(record()[2], "UInt32 650") << text();
}

TEST_F(RunningMeterEndToEndTest, CancelLeavesTheBarAsItWas)
{
    startCreate();
    straightBar(2000);
    const std::string before = dump();
    ASSERT_TRUE(run(L"_RUNNINGMETER\nhandle " + barSegmentLabel() + L"\ndialog 113\nset 301 50\ncancel\n"))
        << session->error() << text();
    EXPECT_EQ(changedSince(before), "");
}

} // namespace
