#pragma once
// Counts of bars: a position holds its pieces in an int, the sum of its uses' counts, and the bars a
// list orders are products of counts (pieces, multiplier, stock bars of a run), held in 64 bits. A
// count beyond what its type holds takes the most it holds, never a wrapped one.

// A use's count (of no less than 0) as a position holds it.
int heldPieces(long long count);

// The sum of two counts of no less than 0.
int addPieces(int pieces, int more);

// The product of two counts of no less than 0.
long long multipliedPieces(long long pieces, long long factor);
