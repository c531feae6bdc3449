#pragma once
// The bars of a variable segment: its length runs evenly from a start length to an end length over
// the position's bars, which are cut one by one or in bundles of bars whose lengths differ by less
// than the bundle step. Millimetres.
#include "rx/AcArray.h"

// The length of each of count bars, in whole centimetres; one bar takes the start length.
AcArray<double> singleBarLengths(double startLength, double endLength, int count);

// The number of bars in each bundle, from the shortest bars up; a single bar is one bundle of
// one bar, no bars no bundle.
AcArray<int> bundleGroups(double startLength, double endLength, int bundleStep, int pieces);

// The cut length of each bundle (its shortest bar), in whole centimetres.
AcArray<double> bundleLengths(double startLength, double endLength, const AcArray<int>& groups);

// The mean bar length over the bundles; the middle length without bars.
double bundleAverage(double startLength, double endLength, const AcArray<int>& groups);
