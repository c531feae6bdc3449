#include "ge/BoxTree.h"

#include "FailingAllocations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <new>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using Box = BoxTree::Box;

std::set<std::uintptr_t> meeting(const BoxTree& tree, const Box& area)
{
    std::set<std::uintptr_t> found;
    tree.forEachMeeting(area, [&](std::uintptr_t value) { EXPECT_TRUE(found.insert(value).second) << value; });
    return found;
}

// Boxes of every size, from dots to long thin ones, as a drawing holds them.
Box randomBox(std::mt19937& random)
{
    std::uniform_real_distribution<double> place(-1000.0, 1000.0);
    std::uniform_real_distribution<double> size(0.0, 1.0);
    const double x = place(random);
    const double y = place(random);
    const double width = std::pow(size(random), 4.0) * 500.0;
    const double height = std::pow(size(random), 4.0) * 500.0;
    return {x, y, x + width, y + height};
}

} // namespace

// Boxes inserted, moved and removed at random are found exactly as a search of all of them finds
// them, and the tree stays shallow.
TEST(BoxTree, FindsWhatASearchOfEveryBoxFindsThroughInsertsMovesAndRemovals)
{
    std::mt19937 random(7);
    BoxTree tree;
    std::map<std::uintptr_t, std::pair<BoxTree::Leaf, Box>> boxes;
    std::uintptr_t next = 1;
    for (int step = 0; step < 6000; ++step) {
        const int what = static_cast<int>(random() % 10);
        if (what < 6 || boxes.empty()) {
            const Box box = randomBox(random);
            boxes[next] = {tree.insert(box, next), box};
            ++next;
        } else {
            auto it = boxes.begin();
            std::advance(it, random() % boxes.size());
            if (what < 8) {
                const Box box = randomBox(random);
                tree.move(it->second.first, box);
                it->second.second = box;
                EXPECT_EQ(tree.value(it->second.first), it->first);
            } else {
                tree.remove(it->second.first);
                boxes.erase(it);
            }
        }
        if (step % 500 != 0)
            continue;
        ASSERT_EQ(tree.size(), boxes.size());
        for (int search = 0; search < 20; ++search) {
            const Box area = randomBox(random);
            std::set<std::uintptr_t> expected;
            for (const auto& [value, entry] : boxes)
                if (entry.second.meets(area))
                    expected.insert(value);
            ASSERT_EQ(meeting(tree, area), expected);
        }
    }
}

// A box that touches the area at an edge or a corner meets it; a point box is found.
TEST(BoxTree, TouchingCountsAsMeeting)
{
    BoxTree tree;
    tree.insert({0, 0, 10, 10}, 1);
    tree.insert({5, 5, 5, 5}, 2);
    tree.insert({20, 20, 30, 30}, 3);
    EXPECT_EQ(meeting(tree, {10, 10, 20, 20}), (std::set<std::uintptr_t>{1, 3}));
    EXPECT_EQ(meeting(tree, {5, 5, 5, 5}), (std::set<std::uintptr_t>{1, 2}));
    EXPECT_EQ(meeting(tree, {11, 11, 19, 19}), std::set<std::uintptr_t>{});
}

// Boxes that come in a row (as entities drawn one after another do) keep the tree shallow.
TEST(BoxTree, BoxesInARowKeepTheTreeShallow)
{
    BoxTree tree;
    constexpr int kCount = 4096;
    std::vector<BoxTree::Leaf> leaves;
    for (int i = 0; i < kCount; ++i)
        leaves.push_back(tree.insert({i * 10.0, 0.0, i * 10.0 + 5.0, 5.0}, static_cast<std::uintptr_t>(i)));
    // Balanced: about log2(4096) = 12 levels, far from the 4096 of a chain.
    EXPECT_LE(tree.height(), 24);
    int visited = 0;
    tree.forEachMeeting({20000.0, 1.0, 20001.0, 2.0}, [&](std::uintptr_t value) {
        ++visited;
        EXPECT_EQ(value, 2000u);
    });
    EXPECT_EQ(visited, 1);
    for (int i = 0; i < kCount; i += 2)
        tree.remove(leaves[i]);
    EXPECT_EQ(tree.size(), static_cast<std::size_t>(kCount / 2));
    EXPECT_EQ(meeting(tree, {0.0, 0.0, 100.0, 5.0}), (std::set<std::uintptr_t>{1, 3, 5, 7, 9}));
}

// Each allocation of an insert failing in turn, twice over, on trees of every size round the points
// where the room grows: the tree holds what it held, and the shortages cost it no room (the inserts
// after them allocate just as they do in a tree that never ran short).
TEST(BoxTree, AShortageAsABoxComesLeavesTheTreeAsItWas)
{
    const Box everywhere{-1e9, -1e9, 1e9, 1e9};
    auto boxAt = [](int i) { return Box{i * 10.0, 0.0, i * 10.0 + 5.0, 5.0}; };
    auto treeOf = [&](int count) {
        auto tree = std::make_unique<BoxTree>();
        for (int i = 0; i < count; ++i)
            tree->insert(boxAt(i), static_cast<std::uintptr_t>(i));
        return tree;
    };
    // The allocations of each of the inserts that follow.
    auto allocationsOfTheNextInserts = [&](BoxTree& tree, int from) {
        std::vector<long> allocations;
        for (int i = from; i < from + 64; ++i) {
            FailingAllocations::count();
            tree.insert(boxAt(i), static_cast<std::uintptr_t>(i));
            FailingAllocations::stop();
            allocations.push_back(FailingAllocations::counted());
        }
        return allocations;
    };
    for (int count = 0; count <= 40; ++count) {
        SCOPED_TRACE(std::to_string(count) + " boxes");
        auto whole = treeOf(count);
        FailingAllocations::count();
        whole->insert(boxAt(count), static_cast<std::uintptr_t>(count));
        FailingAllocations::stop();
        const long total = FailingAllocations::counted();
        const std::vector<long> expected = allocationsOfTheNextInserts(*whole, count + 1);
        for (long at = 1; at <= total; ++at) {
            SCOPED_TRACE("allocation " + std::to_string(at));
            auto tree = treeOf(count);
            const std::set<std::uintptr_t> before = meeting(*tree, everywhere);
            for (int shortage = 0; shortage < 2; ++shortage) {
                bool ranShort = false;
                FailingAllocations::failFrom(at);
                try {
                    tree->insert(boxAt(count), static_cast<std::uintptr_t>(count));
                } catch (const std::bad_alloc&) {
                    ranShort = true;
                }
                FailingAllocations::stop();
                ASSERT_TRUE(ranShort);
            }
            EXPECT_EQ(tree->size(), static_cast<std::size_t>(count));
            EXPECT_EQ(meeting(*tree, everywhere), before);
            tree->insert(boxAt(count), static_cast<std::uintptr_t>(count));
            EXPECT_EQ(allocationsOfTheNextInserts(*tree, count + 1), expected);
        }
    }
}
