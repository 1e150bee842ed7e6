#pragma once

#include "engine/physics/Shape.h"

#include <cstdint>
#include <vector>

namespace engine {

// A balanced tree of boxes (a bounding-volume hierarchy) for the broad phase. Each leaf holds
// a fattened box and a caller's index; the caller moves a leaf only when what it stands for
// leaves its fat box, so what rests or barely moves costs nothing. Inner nodes bound their
// children; insertion goes down the side that grows least and rotations keep the heights
// within one. Everything is indices into one array, so the same calls build the same tree.
class AabbTree {
public:
    // Returns the leaf.
    int Insert(const Aabb& fat, std::uint32_t user);
    void Remove(int leaf);
    void Move(int leaf, const Aabb& fat);
    const Aabb& FatBox(int leaf) const { return nodes_[leaf].box; }
    int Height() const { return root_ < 0 ? 0 : nodes_[root_].height; }

    // Calls visit(user) for every leaf whose fat box overlaps the box.
    template <class F>
    void Query(const Aabb& box, F&& visit) const {
        if (root_ < 0) return;
        stack_.clear();
        stack_.push_back(root_);
        while (!stack_.empty()) {
            const Node& n = nodes_[stack_.back()];
            stack_.pop_back();
            if (!n.box.Overlaps(box)) continue;
            if (n.IsLeaf()) {
                visit(n.user);
            } else {
                stack_.push_back(n.left);
                stack_.push_back(n.right);
            }
        }
    }

private:
    struct Node {
        Aabb box;
        int parent = -1;  // also the next free node while free
        int left = -1;    // -1 for a leaf
        int right = -1;
        int height = 0;   // a leaf is 0; -1 while free
        std::uint32_t user = 0;
        bool IsLeaf() const { return left < 0; }
    };

    int Allocate();
    void Free(int node);
    void InsertLeaf(int leaf);
    void RemoveLeaf(int leaf);
    void Refit(int node);
    void Retrace(int node);  // balances and refits from node up to the root
    int Balance(int node);
    int RotateUp(int node, int taller);
    void ReplaceChild(int parent, int from, int to);

    std::vector<Node> nodes_;
    int root_ = -1;
    int free_ = -1;
    mutable std::vector<int> stack_;
};

} // namespace engine
