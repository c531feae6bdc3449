#pragma once
// Makes chosen allocations of this test program fail as they fail on a machine short of memory:
// operator new throws std::bad_alloc (its nothrow forms answer null). The program's own operator
// new stands in for the library's and hands every other allocation on to it, so the modules the
// host loads allocate through it too. Nothing fails until a test arms it.
#include <cstddef>
#include <vector>

namespace FailingAllocations {

// From now on, allocations of at least `smallest` bytes are counted from 1, and the one counted
// `first` fails; with `andAfter`, every one counted after it fails too.
void failFrom(long first, std::size_t smallest = 0, bool andAfter = false);
// Counts allocations of at least `smallest` bytes from now on, failing none.
void count(std::size_t smallest = 0);
// Fails and counts nothing more.
void stop();
// How many allocations were counted since the last failFrom or count.
long counted();

// Which of a run's `total` allocations to fail in turn: each of the first `everyOneOfTheFirst`,
// where the run sets out, then `spreadOverTheRest` more spread evenly over the rest.
std::vector<long> pointsToFail(long total, long everyOneOfTheFirst, long spreadOverTheRest);

} // namespace FailingAllocations
