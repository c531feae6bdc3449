#pragma once
#include <cstdint>
#include <vector>

// Axis-aligned boxes in the plane, each with a value, found by the boxes they meet: a hierarchy of
// bounding boxes kept balanced as boxes come, change and go, so that each of those costs log n and
// a search costs what it finds (and the branches it passes through), however many boxes there are.
class BoxTree {
public:
    struct Box {
        double minX = 0.0;
        double minY = 0.0;
        double maxX = 0.0;
        double maxY = 0.0;

        // The square that reaches that far round the point: what finds the points near it.
        static Box around(double x, double y, double reach) { return {x - reach, y - reach, x + reach, y + reach}; }

        bool meets(const Box& other) const
        {
            return minX <= other.maxX && other.minX <= maxX && minY <= other.maxY && other.minY <= maxY;
        }
        bool contains(const Box& other) const
        {
            return minX <= other.minX && other.maxX <= maxX && minY <= other.minY && other.maxY <= maxY;
        }
    };
    // A box's place in the tree, for changing or removing it.
    using Leaf = int;
    static constexpr Leaf kNoLeaf = -1;

    // Room for that many boxes (and the branches above them), made at once.
    void reserve(std::size_t leaves) { nodes_.reserve(2 * leaves); }
    Leaf insert(const Box& box, std::uintptr_t value);
    void remove(Leaf leaf);
    // The leaf keeps its place id; the tree takes it out and puts it back where the new box fits.
    void move(Leaf leaf, const Box& box);
    const Box& box(Leaf leaf) const { return nodes_[leaf].box; }
    std::uintptr_t value(Leaf leaf) const { return nodes_[leaf].value; }
    std::size_t size() const { return leafCount_; }
    // The levels below the root: about log2 of the size.
    int height() const { return root_ == kNoNode ? 0 : nodes_[root_].height; }

    // Calls visit(value) for each box that meets the area, in no particular order.
    template <class Visit> void forEachMeeting(const Box& area, Visit visit) const
    {
        forEachAccepted([&area](const Box& box) { return box.meets(area); }, visit);
    }

    // Calls visit(value) for each box the test accepts, in no particular order: a search by any
    // shape, such as a line. The test also decides which branches to enter, so it must accept every
    // box that holds a box it accepts (as "meets a convex shape" does).
    template <class Accepts, class Visit> void forEachAccepted(Accepts accepts, Visit visit) const
    {
        if (root_ == kNoNode)
            return;
        std::vector<int> stack{root_};
        while (!stack.empty()) {
            const Node& node = nodes_[stack.back()];
            stack.pop_back();
            if (!accepts(node.box))
                continue;
            if (node.isLeaf()) {
                visit(node.value);
                continue;
            }
            stack.push_back(node.child1);
            stack.push_back(node.child2);
        }
    }

private:
    static constexpr int kNoNode = -1;
    struct Node {
        Box box;
        std::uintptr_t value = 0;
        // The parent, or the next free node while the node is free.
        int parent = kNoNode;
        int child1 = kNoNode;
        int child2 = kNoNode;
        // 0 for a leaf; -1 for a free node.
        int height = 0;
        bool isLeaf() const { return child1 == kNoNode; }
    };

    int allocate();
    void release(int node);
    void insertLeaf(int leaf);
    void removeLeaf(int leaf);
    int bestSibling(const Box& box) const;
    // Refits the boxes and heights from the node up to the root, rotating where a side grew taller.
    void refitUpFrom(int node);
    int balance(int node);

    std::vector<Node> nodes_;
    int root_ = kNoNode;
    int free_ = kNoNode;
    std::size_t leafCount_ = 0;
};
