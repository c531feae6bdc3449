#pragma once

// Outcome codes of geometry constructions that can fail on their input.
struct AcGe {
    enum ErrorCondition {
        kOk,
        kLinearlyDependentArg1Arg2Arg3, // three points on one line (or coinciding): no circle through them
    };
};
