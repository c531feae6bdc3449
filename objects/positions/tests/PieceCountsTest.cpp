/*
 * Table-driven checks of the piece arithmetic: taking a wide count into an int, adding two counts
 * and multiplying two wide ones each stop at the largest value of the result type instead of
 * wrapping round.
 */
#include "PieceCounts.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

TEST(PieceCounts, CountsTakeTheMostTheirTypeHoldsBeyondIt)
{
    struct Held {
        std::string name;
        long long count;
        int pieces;
    };
    const Held held[] = {
        {"a use", 12, 12},
        {"the most", INT_MAX, INT_MAX},
        {"a placed bar's 32-bit total", 4'000'000'000LL, INT_MAX},
        {"no less than 0", -5, 0},
    };
    for (const Held& h : held)
        EXPECT_EQ(heldPieces(h.count), h.pieces) << h.name;

    struct Sum {
        std::string name;
        int pieces;
        int more;
        int sum;
    };
    // INT_MAX - 1 plus 1 lands exactly on the limit, which tells a true sum from a capped one.
    const Sum sums[] = {
        {"two uses", 12, 30, 42},
        {"up to the most", INT_MAX - 1, 1, INT_MAX},
        {"beyond", INT_MAX, INT_MAX, INT_MAX},
    };
    for (const Sum& s : sums)
        EXPECT_EQ(addPieces(s.pieces, s.more), s.sum) << s.name;

    struct Product {
        std::string name;
        long long pieces;
        long long factor;
        long long product;
    };
    // INT_MAX times 65535 still fits 64 bits; that product times INT_MAX is about 3.0e23, far
    // above LLONG_MAX, so the limit comes back.
    const Product products[] = {
        {"pieces of a mark", 7, 2, 14},
        {"beyond an int", INT_MAX, 65535, 140'735'340'806'145LL},
        {"stock bars of a run beyond 64 bits", INT_MAX, 140'735'340'806'145LL, LLONG_MAX},
        {"none", 0, LLONG_MAX, 0},
    };
    for (const Product& p : products)
        EXPECT_EQ(multipliedPieces(p.pieces, p.factor), p.product) << p.name;
}

} // namespace
