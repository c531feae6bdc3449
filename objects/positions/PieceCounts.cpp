#include "PieceCounts.h"

#include <algorithm>
#include <climits>

int heldPieces(long long count)
{
    return static_cast<int>(std::clamp<long long>(count, 0, INT_MAX));
}

int addPieces(int pieces, int more)
{
    int sum = 0;
    return __builtin_add_overflow(pieces, more, &sum) ? INT_MAX : sum;
}

long long multipliedPieces(long long pieces, long long factor)
{
    long long product = 0;
    return __builtin_mul_overflow(pieces, factor, &product) ? LLONG_MAX : product;
}
