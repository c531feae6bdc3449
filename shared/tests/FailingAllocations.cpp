/*
 * Stands in for the global operator new and operator new[], so that a request first goes through
 * shouldFail, which may count it and decides whether it throws, and otherwise on to the next
 * definition dlsym finds. A test arms failing or counting, runs its code, stops, and may then read
 * the count, which stays until the next arming. The shared state is constant-initialized atomics,
 * since allocations can come before dynamic initialization and from several threads.
 */
#include "FailingAllocations.h"

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <new>

namespace {

enum class Mode { kOff, kCounting, kFailing };

constinit std::atomic<Mode> mode{Mode::kOff};
constinit std::atomic<long> seen{0};
constinit std::atomic<long> firstFailing{0};
constinit std::atomic<std::size_t> smallestCounted{0};
constinit std::atomic<bool> failAfterFirst{false};

using Allocator = void* (*)(std::size_t);

// The operator new this program's stands in for: the sanitizer runtime's or the C++ library's.
Allocator libraryAllocator(const char* symbol)
{
    // RTLD_NEXT searches behind the calling object, so the lookup finds the hidden definition and
    // not this one, which would call itself without end.
    return reinterpret_cast<Allocator>(dlsym(RTLD_NEXT, symbol));
}

bool shouldFail(std::size_t size)
{
    const Mode now = mode.load(std::memory_order_relaxed);
    if (now == Mode::kOff || size < smallestCounted.load(std::memory_order_relaxed))
        return false;
    // fetch_add answers the value before the addition, so the first counted allocation gets number
    // 1, and two threads never share a number.
    const long number = seen.fetch_add(1, std::memory_order_relaxed) + 1;
    if (now != Mode::kFailing)
        return false;
    const long first = firstFailing.load(std::memory_order_relaxed);
    return number == first || (number > first && failAfterFirst.load(std::memory_order_relaxed));
}

void arm(Mode armed, long first, std::size_t smallest, bool andAfter)
{
    // The limits are replaced while the mode is off, and the new mode is stored last.
    mode.store(Mode::kOff);
    seen.store(0);
    firstFailing.store(first);
    smallestCounted.store(smallest);
    failAfterFirst.store(andAfter);
    mode.store(armed);
}

} // namespace

void* operator new(std::size_t size)
{
    static const Allocator next = libraryAllocator("_Znwm");
    if (shouldFail(size))
        throw std::bad_alloc();
    return next(size);
}

void* operator new[](std::size_t size)
{
    static const Allocator next = libraryAllocator("_Znam");
    if (shouldFail(size))
        throw std::bad_alloc();
    return next(size);
}

namespace FailingAllocations {

void failFrom(long first, std::size_t smallest, bool andAfter)
{
    arm(Mode::kFailing, first, smallest, andAfter);
}

void count(std::size_t smallest)
{
    arm(Mode::kCounting, 0, smallest, false);
}

void stop()
{
    mode.store(Mode::kOff);
}

long counted()
{
    return seen.load();
}

std::vector<long> pointsToFail(long total, long everyOneOfTheFirst, long spreadOverTheRest)
{
    std::vector<long> points;
    for (long at = 1; at <= std::min(total, everyOneOfTheFirst); ++at)
        points.push_back(at);
    // With a total of 100, the first 10 and 9 more, the step is 90 / 9 = 10 and the points go on
    // with 20, 30 up to 100. The minimum of 1 keeps the loop moving when little is left;
    // spreadOverTheRest must not be zero.
    const long step = std::max(1L, (total - everyOneOfTheFirst) / spreadOverTheRest);
    for (long at = everyOneOfTheFirst + step; at <= total; at += step)
        points.push_back(at);
    return points;
}

} // namespace FailingAllocations
