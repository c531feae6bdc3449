#pragma once
// The drawing scale and unit of texts, block references, dimensions and height marks, and the
// paper height of a text.
#include "com/ComBase.h"

struct PropertyClassInfo;

HRESULT createScaleProperty(const PropertyClassInfo& info, IUnknown* outer, REFIID riid, void** object);
