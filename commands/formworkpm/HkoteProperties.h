#pragma once
// The sixteen properties of a height mark's symbol and level text: each reads and writes one pair
// of the mark's accessors, converted to what the palette shows.
#include "com/ComBase.h"

struct PropertyClassInfo;

// The creator of a height-mark property of that class.
HRESULT createHkoteProperty(const PropertyClassInfo& info, IUnknown* outer, REFIID riid, void** object);
