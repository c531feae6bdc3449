#pragma once
// The fields of a bar shape that its length and text computations read, so that they can work on
// the shape itself or on a variant polyline of it (one bar of a variable-length position).
#include <functional>

// Position types.
inline constexpr int kPosTypeBar = 0;
inline constexpr int kPosTypeRunningMeter = 1;
inline constexpr int kPosTypeCircleBar = 2;

// Hook types.
inline constexpr int kHookNone = 0;
inline constexpr int kHook90 = 1;
inline constexpr int kHook135 = 2;
inline constexpr int kHook180 = 3;

// The length of the running-metre segment, which has none of its own.
inline constexpr int kRunningMeterLength = -1;

struct BarShapeValues {
    int posType = kPosTypeBar;
    int firstHook = kHookNone;
    int secondHook = kHookNone;
    int firstDir = 1;
    int secondDir = -1;
    // Millimetres.
    int firstLength = 0;
    int secondLength = 0;
    // How the hook lengths are looked up (the shape's firstMode and secondMode).
    int firstMode = 1;
    int secondMode = 1;
    int diameter = 10;
    // Millimetres per drawing unit, at least 1.
    int unit = 1;
};

// The bending radius (mm) of a bar of the diameter (mm) turned by the angle (radians), from the
// reference data of the drawing's norm.
using BendingRadiusLookup = std::function<double(int diameter, double turningAngle)>;

// The norm's mandrel multiple (of the bar diameter) for a bend of the angle in whole degrees.
using MandrelMultipleLookup = std::function<int(int diameter, int degrees)>;

// The hook length (mm) of the norm for the diameter, hook type and length mode (the given length
// serves the mode that keeps it), with the hook's offset from the bar's end and its straight leg (mm).
using HookLengthLookup =
    std::function<int(int diameter, int hookType, int mode, int givenLength, double& offset, double& leg)>;
