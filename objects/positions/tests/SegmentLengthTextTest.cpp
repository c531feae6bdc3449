#include "SegmentLengthText.h"

#include "BarShapeValues.h"
#include "SegmentLengthTypes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Terms in brackets show where a translation stands.
CString bracketed(const wchar_t* term)
{
    return CString(L"[") + term + L"]";
}

SegmentLabelValues fixed(int length, int radius = 0, bool centimetres = true)
{
    SegmentLabelValues values;
    values.length = length;
    values.radius = radius;
    values.centimetres = centimetres;
    return values;
}

SegmentLabelValues variable(int lenType, double start, double end, int pieces, bool centimetres = true)
{
    SegmentLabelValues values;
    values.lenType = lenType;
    values.length = 1200;
    values.startLength = start;
    values.endLength = end;
    values.pieces = pieces;
    values.centimetres = centimetres;
    return values;
}

std::wstring text(const SegmentLabelValues& values)
{
    return segmentLabelText(values, bracketed).str();
}

TEST(SegmentLengthText, FixedSegmentsInTheDrawingsUnit)
{
    EXPECT_EQ(text(fixed(2350, 0, false)), L"2350");
    EXPECT_EQ(text(fixed(2350)), L"235");
    // An arc shows its radius.
    EXPECT_EQ(text(fixed(1570, 500)), L"157 [Ra]50");
    EXPECT_EQ(text(fixed(1570, 500, false)), L"1570 [Ra]500");
}

TEST(SegmentLengthText, VariableSegmentsShowTheirRangeAndStep)
{
    // 1000 to 1400 over 5 bars: 100 mm from bar to bar.
    EXPECT_EQ(text(variable(1, 1000, 1400, 5)), L"100-140 [dl]=100mm");
    EXPECT_EQ(text(variable(1, 1000, 1400, 5, false)), L"1000-1400 [dl]=100mm");
    // Centimetres are cut, not rounded.
    EXPECT_EQ(text(variable(4, 1005, 1409, 0)), L"100-140 [dl]=404mm");
    // Fewer than two bars take the whole difference as one step.
    EXPECT_EQ(text(variable(1, 1000, 1400, 1)), L"100-140 [dl]=400mm");

    // On a quarter arc the radius runs: 1000 mm / (π/2) is 64 cm, 1400 mm 89 cm.
    SegmentLabelValues arc = variable(1, 1000, 1400, 6);
    arc.radius = 640;
    arc.angle = -2.0 * std::atan(1.0);
    EXPECT_EQ(text(arc), L"[Ra]64-89 [dr]=50mm");
    arc.centimetres = false;
    EXPECT_EQ(text(arc), L"[Ra]640-890 [dr]=50mm");

    // Positions listed by letter show the letter.
    SegmentLabelValues lettered = variable(2, 1000, 1400, 5);
    lettered.showsLetter = true;
    lettered.letter = L"B";
    EXPECT_EQ(text(lettered), L"B");
}

TEST(SegmentLengthText, CircleBarEntries)
{
    SegmentLabelValues overlap = variable(kLenTypeCircleOverlap, 400.7, 0, 0);
    overlap.length = 0;
    EXPECT_TRUE(showsSegmentLabel(overlap));
    EXPECT_EQ(text(overlap), L"[ü] 40");
    SegmentLabelValues circumference = fixed(3140, 500);
    circumference.lenType = kLenTypeCircleEntry;
    EXPECT_EQ(text(circumference), L"314 [Ra]50");
    circumference.lenType = 9;
    EXPECT_EQ(text(circumference), L"");
}

TEST(SegmentLengthText, RunningMetre)
{
    SegmentLabelValues run = fixed(kRunningMeterLength);
    run.lenType = 3;
    // 25 m in stock bars of 12.5 m with two laps of 60 cm.
    run.runningMeter = SegmentLabelRunningMeter{26200, 12500, 600};
    EXPECT_EQ(text(run), L"26.20 [Lfm], [Basislänge] 12.5m,  [Stosslänge] >60cm");
    run.centimetres = false;
    EXPECT_EQ(text(run), L"26.20 [Lfm], [Basislänge] 12.5m,  [Stosslänge] >600mm");
    run.runningMeter.reset();
    EXPECT_EQ(text(run), L"0.00 [Lfm], [Basislänge] ");
}

TEST(SegmentLengthText, NothingForASegmentWithoutLength)
{
    EXPECT_FALSE(showsSegmentLabel(fixed(0)));
    EXPECT_TRUE(showsSegmentLabel(fixed(kRunningMeterLength)));
    EXPECT_TRUE(showsSegmentLabel(fixed(10)));
}

} // namespace
