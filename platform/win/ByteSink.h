#pragma once
#include "rx/Adesk.h"

#include <cstddef>
#include <functional>

// Takes bytes as they are produced (a file being written, a buffer); false when it cannot.
using ByteSink = std::function<bool(const Adesk::UInt8* data, std::size_t size)>;
