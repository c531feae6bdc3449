#include "ReinforcementRules.h"

#include <gtest/gtest.h>

TEST(ReinforcementRules, HookLengthsAndGeometry)
{
    struct Case {
        int diameter, hookType, mode, given, mandrel, normMultiple, hookMulti;
        int length;
        double offset, leg;
    };
    const Case cases[] = {
        // 90°: straight end 0.45·4·16 + 50 = 78.8, outer radius 48, quarter arc 40·π/2.
        {16, kHookType90, kHookLengthByNorm, 0, 4, 0, 0, 100, 0.0, 133.168},
        // The norm's 10 d is longer than the bend's own rule.
        {16, kHookType90, kHookLengthByNorm, 0, 4, 10, 0, 180, 0.0, 213.168},
        {16, kHookType135, kHookLengthByNorm, 0, 4, 0, 0, 130, 67.882, 103.634},
        {16, kHookType180, kHookLengthByNorm, 0, 4, 0, 0, 160, 96.0, 130.336},
        {12, kHookType90, kHookLengthByMultiple, 0, 4, 0, 10, 120, 0.0, 0.0},
        {12, kHookType90, 2, 171, 4, 0, 0, 180, 0.0, 0.0},
        {12, kHookType90, 2, 170, 4, 0, 0, 170, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        const HookDimensions hook =
            hookDimensions(c.diameter, c.hookType, c.mode, c.given, c.mandrel, c.normMultiple, c.hookMulti);
        EXPECT_EQ(hook.length, c.length) << "d " << c.diameter << " type " << c.hookType << " mode " << c.mode;
        if (c.leg != 0.0) {
            EXPECT_NEAR(hook.offset, c.offset, 1e-3) << "d " << c.diameter << " type " << c.hookType;
            EXPECT_NEAR(hook.leg, c.leg, 1e-3) << "d " << c.diameter << " type " << c.hookType;
        }
    }
}

TEST(ReinforcementRules, AnchorageLengthFollowsTheBondOfThickBars)
{
    // fbd = 2.25 · 2.2 / 1.5 = 3.3; bars above 32 mm bond by (132 - d) / 100.
    EXPECT_EQ(anchorageLength(2.2, 435, 16, 1.0, 1.0), 530);
    EXPECT_EQ(anchorageLength(2.2, 435, 32, 1.0, 1.0), 1050);
    EXPECT_EQ(anchorageLength(2.2, 435, 33, 1.0, 1.0), 1100);
    EXPECT_EQ(anchorageLength(2.2, 435, 40, 1.0, 1.0), 1430);
    EXPECT_EQ(anchorageLength(2.2, 435, 16, 0.7, 1.0), 370);
}

TEST(ReinforcementRules, SpacingsAreRoundedAndWritten)
{
    struct Case {
        double spacing;
        int unitMode, roundingMode;
        const wchar_t* text;
    };
    const Case cases[] = {
        {123, 0, 1, L"125"}, {127.6, 0, 1, L"130"}, {122.5, 0, 1, L"120"}, {137, 0, 3, L"125"},
        {138, 0, 3, L"150"}, {125, 1, 1, L"12.5"},  {130, 1, 2, L"13"},    {124, 1, 2, L"12"},
        {170, 0, 4, L"150"}, {175, 0, 4, L"200"},   {123.4, 0, 0, L"123"}, {118, 1, 1, L"12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(spacingText(c.spacing, c.unitMode, c.roundingMode), CString(c.text))
            << c.spacing << " unit " << c.unitMode << " rounding " << c.roundingMode;
    EXPECT_EQ(minimumSpacing(20), 40.0);
    EXPECT_EQ(minimumSpacing(22), 44.0);
    EXPECT_EQ(minimumSpacing(25), 50.0);
    EXPECT_EQ(bendingRadius(10, 4), 30.0);
}
