/*
 * Holds the one dimension state, created on first call and shared by reference.
 */
#include "DimensionState.h"

DimensionState& dimensionState()
{
    static DimensionState state;
    return state;
}
