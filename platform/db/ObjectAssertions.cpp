/*
 * Counts reported breaches and names each object's class and handle on stderr, then returns to the
 * caller.
 */
#include "db/ObjectAssertions.h"

#include "db/AcDbObject.h"
#include "rx/AcRxClass.h"
#include "win/Utf8.h"

#include <atomic>
#include <cstdio>

namespace {
// Atomic, so reports from several threads are all counted.
std::atomic<int> assertionCount{0};
}

void reportObjectAssertion(const char* what, const AcDbObject* object)
{
    ++assertionCount;
    std::string className = toUtf8(object->isA()->name());
    std::string handle = toUtf8(object->handle().text());
    std::fprintf(stderr, "kobar: %s: %s %s\n", what, className.c_str(), handle.c_str());
}

int objectAssertionCount() { return assertionCount.load(); }
