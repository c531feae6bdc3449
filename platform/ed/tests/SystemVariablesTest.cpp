/*
 * Checks reading and writing of system variables, through result buffers and through the typed
 * calls of the shared SystemVariables instance. A buffer's restype says which resval member holds
 * the value; a write is refused when the variable is unknown, read-only or cannot take the value.
 * A variable can also be bound to callbacks that keep its value elsewhere.
 */
#include "EditorFixture.h"

#include "ed/DrawingVariables.h"
#include "ed/acedSysVar.h"

class SystemVariablesTest : public EditorFixture {};

// Written as orthomode and read as ORTHOMODE: names are matched without regard to case.
TEST_F(SystemVariablesTest, ReadsAndWritesThroughResultBuffersByType)
{
    resbuf value{};
    value.restype = RTSHORT;
    value.resval.rint = 1;
    EXPECT_EQ(acedSetVar(L"orthomode", &value), RTNORM);
    resbuf read{};
    ASSERT_EQ(acedGetVar(L"ORTHOMODE", &read), RTNORM);
    EXPECT_EQ(read.restype, RTSHORT);
    EXPECT_EQ(read.resval.rint, 1);

    value.restype = RTREAL;
    value.resval.rreal = 0.5;
    EXPECT_EQ(acedSetVar(L"SNAPANG", &value), RTNORM);
    EXPECT_EQ(SystemVariables::instance().realValue(L"SNAPANG"), 0.5);

    ASSERT_EQ(acedGetVar(L"CLAYER", &read), RTNORM);
    EXPECT_EQ(read.restype, RTSTR);
    EXPECT_STREQ(read.resval.rstring, L"0");
    // The string acedGetVar returns belongs to the caller.
    acutDelString(read.resval.rstring);
}

TEST_F(SystemVariablesTest, RefusesUnknownReadOnlyAndMistypedValues)
{
    resbuf text{};
    text.restype = RTSTR;
    text.resval.rstring = const_cast<ACHAR*>(L"LINE");
    EXPECT_EQ(acedSetVar(L"CMDNAMES", &text), RTERROR);
    EXPECT_EQ(acedSetVar(L"ORTHOMODE", &text), RTERROR);
    EXPECT_EQ(acedSetVar(L"NOSUCHVAR", &text), RTERROR);
    resbuf read{};
    EXPECT_EQ(acedGetVar(L"NOSUCHVAR", &read), RTERROR);
    // ERRNO accepts a long buffer if the value fits a short: 70000 is above 32767 and is refused,
    // 52 is stored.
    resbuf big{};
    big.restype = RTLONG;
    big.resval.rlong = 70000;
    EXPECT_EQ(acedSetVar(L"ERRNO", &big), RTERROR);
    big.resval.rlong = 52;
    EXPECT_EQ(acedSetVar(L"ERRNO", &big), RTNORM);
}

TEST_F(SystemVariablesTest, BoundVariablesAskTheirOwner)
{
    std::wstring layer = L"WALLS";
    SystemVariables::instance().bind(L"CLAYER", {[&]() -> std::optional<SysVarValue> { return layer; },
                                                 [&](const SysVarValue& v) -> std::optional<bool> {
                                                     // A false from the setter reaches the caller as
                                                     // RTERROR, and layer stays as it was.
                                                     if (std::get<std::wstring>(v) == L"MISSING")
                                                         return false;
                                                     layer = std::get<std::wstring>(v);
                                                     return true;
                                                 }});
    EXPECT_EQ(SystemVariables::instance().stringValue(L"CLAYER"), L"WALLS");
    resbuf text{};
    text.restype = RTSTR;
    text.resval.rstring = const_cast<ACHAR*>(L"MISSING");
    EXPECT_EQ(acedSetVar(L"CLAYER", &text), RTERROR);
    text.resval.rstring = const_cast<ACHAR*>(L"DOORS");
    EXPECT_EQ(acedSetVar(L"CLAYER", &text), RTNORM);
    EXPECT_EQ(layer, L"DOORS");
    // Binds again because the callbacks above refer to the local layer and must not be called once
    // it is gone.
    bindDrawingVariables(SystemVariables::instance());
}
