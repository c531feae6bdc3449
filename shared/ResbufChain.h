#pragma once
// A result-buffer chain the holder releases on every way out of its scope, a shortage of memory
// too.
#include "db/resbuf.h"

#include <memory>

struct ResbufChainRelease {
    void operator()(resbuf* chain) const { acutRelRb(chain); }
};
using ResbufChain = std::unique_ptr<resbuf, ResbufChainRelease>;
