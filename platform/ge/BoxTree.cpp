#include "ge/BoxTree.h"

#include <algorithm>

namespace {

using Box = BoxTree::Box;

Box united(const Box& a, const Box& b)
{
    return {std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX), std::max(a.maxY, b.maxY)};
}

// The cost of a box in the tree: a search meets a box about as often as its perimeter is long.
double perimeter(const Box& box)
{
    return 2.0 * ((box.maxX - box.minX) + (box.maxY - box.minY));
}

} // namespace

int BoxTree::allocate()
{
    if (free_ == kNoNode) {
        nodes_.emplace_back();
        return static_cast<int>(nodes_.size()) - 1;
    }
    const int node = free_;
    free_ = nodes_[node].parent;
    nodes_[node] = Node();
    return node;
}

void BoxTree::release(int node)
{
    nodes_[node].height = -1;
    nodes_[node].parent = free_;
    free_ = node;
}

BoxTree::Leaf BoxTree::insert(const Box& box, std::uintptr_t value)
{
    // The leaf and its new parent: room for both first, so that a shortage leaves no node behind.
    if (nodes_.capacity() - nodes_.size() < 2)
        nodes_.reserve(std::max(2 * nodes_.capacity(), nodes_.size() + 2));
    const int leaf = allocate();
    nodes_[leaf].box = box;
    nodes_[leaf].value = value;
    insertLeaf(leaf);
    ++leafCount_;
    return leaf;
}

void BoxTree::remove(Leaf leaf)
{
    removeLeaf(leaf);
    release(leaf);
    --leafCount_;
}

void BoxTree::move(Leaf leaf, const Box& box)
{
    removeLeaf(leaf);
    nodes_[leaf].box = box;
    insertLeaf(leaf);
}

int BoxTree::bestSibling(const Box& box) const
{
    // Down from the root, to the side where the new box adds the least to the boxes around it.
    int index = root_;
    while (!nodes_[index].isLeaf()) {
        const Node& node = nodes_[index];
        const double combined = perimeter(united(node.box, box));
        // Pairing with this node costs a new parent of this size; going further down, every box on
        // the way grows by what the new box adds to this one.
        const double here = 2.0 * combined;
        const double inherited = 2.0 * (combined - perimeter(node.box));
        auto costOf = [&](int child) {
            const Box& childBox = nodes_[child].box;
            const double grown = perimeter(united(childBox, box));
            return (nodes_[child].isLeaf() ? grown : grown - perimeter(childBox)) + inherited;
        };
        const double cost1 = costOf(node.child1);
        const double cost2 = costOf(node.child2);
        if (here < cost1 && here < cost2)
            break;
        index = cost1 < cost2 ? node.child1 : node.child2;
    }
    return index;
}

void BoxTree::insertLeaf(int leaf)
{
    if (root_ == kNoNode) {
        root_ = leaf;
        nodes_[leaf].parent = kNoNode;
        return;
    }
    const int sibling = bestSibling(nodes_[leaf].box);
    const int oldParent = nodes_[sibling].parent;
    const int newParent = allocate();
    Node& parent = nodes_[newParent];
    parent.parent = oldParent;
    parent.box = united(nodes_[leaf].box, nodes_[sibling].box);
    parent.height = nodes_[sibling].height + 1;
    parent.child1 = sibling;
    parent.child2 = leaf;
    if (oldParent == kNoNode)
        root_ = newParent;
    else if (nodes_[oldParent].child1 == sibling)
        nodes_[oldParent].child1 = newParent;
    else
        nodes_[oldParent].child2 = newParent;
    nodes_[sibling].parent = newParent;
    nodes_[leaf].parent = newParent;
    refitUpFrom(newParent);
}

void BoxTree::removeLeaf(int leaf)
{
    if (leaf == root_) {
        root_ = kNoNode;
        return;
    }
    const int parent = nodes_[leaf].parent;
    const int grandParent = nodes_[parent].parent;
    const int sibling = nodes_[parent].child1 == leaf ? nodes_[parent].child2 : nodes_[parent].child1;
    release(parent);
    nodes_[sibling].parent = grandParent;
    if (grandParent == kNoNode) {
        root_ = sibling;
        return;
    }
    if (nodes_[grandParent].child1 == parent)
        nodes_[grandParent].child1 = sibling;
    else
        nodes_[grandParent].child2 = sibling;
    refitUpFrom(grandParent);
}

void BoxTree::refitUpFrom(int index)
{
    while (index != kNoNode) {
        index = balance(index);
        Node& node = nodes_[index];
        const Node& child1 = nodes_[node.child1];
        const Node& child2 = nodes_[node.child2];
        node.height = 1 + std::max(child1.height, child2.height);
        node.box = united(child1.box, child2.box);
        index = node.parent;
    }
}

// When one side of the node is two levels taller than the other, its taller child takes the
// node's place and the node takes that child's shorter grandchild: the tree stays of log n depth
// whatever order the boxes come in. Answers the node now at the place.
int BoxTree::balance(int indexA)
{
    Node& a = nodes_[indexA];
    if (a.isLeaf() || a.height < 2)
        return indexA;
    const int indexB = a.child1;
    const int indexC = a.child2;
    const int difference = nodes_[indexC].height - nodes_[indexB].height;
    if (difference >= -1 && difference <= 1)
        return indexA;
    // The taller child rises; `keep` stays in place beside the node.
    const bool secondIsTaller = difference > 1;
    const int indexUp = secondIsTaller ? indexC : indexB;
    const int indexKeep = secondIsTaller ? indexB : indexC;
    Node& up = nodes_[indexUp];
    const int indexF = up.child1;
    const int indexG = up.child2;
    up.child1 = indexA;
    up.parent = a.parent;
    a.parent = indexUp;
    if (up.parent == kNoNode)
        root_ = indexUp;
    else if (nodes_[up.parent].child1 == indexA)
        nodes_[up.parent].child1 = indexUp;
    else
        nodes_[up.parent].child2 = indexUp;
    // The taller grandchild stays with the risen node, the shorter one goes down to the node.
    const bool firstIsTaller = nodes_[indexF].height > nodes_[indexG].height;
    const int indexStays = firstIsTaller ? indexF : indexG;
    const int indexGoes = firstIsTaller ? indexG : indexF;
    up.child2 = indexStays;
    if (secondIsTaller)
        a.child2 = indexGoes;
    else
        a.child1 = indexGoes;
    nodes_[indexGoes].parent = indexA;
    const Node& keep = nodes_[indexKeep];
    const Node& goes = nodes_[indexGoes];
    a.box = united(keep.box, goes.box);
    a.height = 1 + std::max(keep.height, goes.height);
    const Node& stays = nodes_[indexStays];
    up.box = united(a.box, stays.box);
    up.height = 1 + std::max(a.height, stays.height);
    return indexUp;
}
