#pragma once
// The eleven values of a dimension's record that the palette shows: the dimension's override
// where it holds one, else its style's value.
#include "com/ComBase.h"

struct PropertyClassInfo;

HRESULT createDimensionProperty(const PropertyClassInfo& info, IUnknown* outer, REFIID riid, void** object);
