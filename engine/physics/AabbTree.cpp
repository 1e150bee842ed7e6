#include "engine/physics/AabbTree.h"

#include <algorithm>

namespace engine {

namespace {
// Half the surface area: what a box costs a query that passes through its space.
float Area(const Aabb& b) {
    glm::vec3 d = b.max - b.min;
    return d.x * d.y + d.y * d.z + d.z * d.x;
}
} // namespace

int AabbTree::Allocate() {
    if (free_ < 0) {
        nodes_.emplace_back();
        return static_cast<int>(nodes_.size()) - 1;
    }
    int node = free_;
    free_ = nodes_[node].parent;
    nodes_[node] = Node{};
    return node;
}

void AabbTree::Free(int node) {
    nodes_[node].parent = free_;
    nodes_[node].height = -1;
    free_ = node;
}

int AabbTree::Insert(const Aabb& fat, std::uint32_t user) {
    int leaf = Allocate();
    nodes_[leaf].box = fat;
    nodes_[leaf].user = user;
    InsertLeaf(leaf);
    return leaf;
}

void AabbTree::Remove(int leaf) {
    RemoveLeaf(leaf);
    Free(leaf);
}

void AabbTree::Move(int leaf, const Aabb& fat) {
    RemoveLeaf(leaf);
    nodes_[leaf].box = fat;
    InsertLeaf(leaf);
}

void AabbTree::InsertLeaf(int leaf) {
    nodes_[leaf].parent = -1;
    if (root_ < 0) {
        root_ = leaf;
        return;
    }
    // Go down to the sibling that grows the tree's area least: at each node, either pair the
    // leaf with the node here, or pay the node's growth and go on into the cheaper child.
    const Aabb box = nodes_[leaf].box;
    int index = root_;
    while (!nodes_[index].IsLeaf()) {
        const Node& n = nodes_[index];
        float combined = Area(n.box.Union(box));
        float here = 2.0f * combined;
        float inherited = 2.0f * (combined - Area(n.box));
        auto descend = [&](int child) {
            const Node& c = nodes_[child];
            float grown = Area(c.box.Union(box));
            return (c.IsLeaf() ? grown : grown - Area(c.box)) + inherited;
        };
        float left = descend(n.left), right = descend(n.right);
        if (here < left && here < right) break;
        index = left <= right ? n.left : n.right;
    }

    int sibling = index;
    int oldParent = nodes_[sibling].parent;
    int parent = Allocate();
    nodes_[parent].parent = oldParent;
    nodes_[parent].left = sibling;
    nodes_[parent].right = leaf;
    nodes_[parent].box = nodes_[sibling].box.Union(box);
    nodes_[parent].height = nodes_[sibling].height + 1;
    nodes_[sibling].parent = parent;
    nodes_[leaf].parent = parent;
    if (oldParent < 0) root_ = parent;
    else ReplaceChild(oldParent, sibling, parent);
    Retrace(oldParent);
}

void AabbTree::RemoveLeaf(int leaf) {
    if (leaf == root_) {
        root_ = -1;
        return;
    }
    int parent = nodes_[leaf].parent;
    int grand = nodes_[parent].parent;
    int sibling = nodes_[parent].left == leaf ? nodes_[parent].right : nodes_[parent].left;
    nodes_[sibling].parent = grand;
    if (grand < 0) root_ = sibling;
    else ReplaceChild(grand, parent, sibling);
    Free(parent);
    Retrace(grand);
}

void AabbTree::ReplaceChild(int parent, int from, int to) {
    if (nodes_[parent].left == from) nodes_[parent].left = to;
    else nodes_[parent].right = to;
}

void AabbTree::Refit(int node) {
    Node& n = nodes_[node];
    n.box = nodes_[n.left].box.Union(nodes_[n.right].box);
    n.height = 1 + std::max(nodes_[n.left].height, nodes_[n.right].height);
}

void AabbTree::Retrace(int node) {
    while (node >= 0) {
        node = Balance(node);
        Refit(node);
        node = nodes_[node].parent;
    }
}

int AabbTree::Balance(int node) {
    const Node& n = nodes_[node];
    if (n.IsLeaf() || n.height < 2) return node;
    int lean = nodes_[n.right].height - nodes_[n.left].height;
    if (lean > 1) return RotateUp(node, n.right);
    if (lean < -1) return RotateUp(node, n.left);
    return node;
}

// The taller child takes the node's place. The node keeps its other child and takes the
// shorter of the taller child's children; the taller child keeps its own taller one.
int AabbTree::RotateUp(int node, int taller) {
    int f = nodes_[taller].left, g = nodes_[taller].right;
    int keep = nodes_[f].height >= nodes_[g].height ? f : g;
    int give = keep == f ? g : f;

    int up = nodes_[node].parent;
    nodes_[taller].parent = up;
    if (up < 0) root_ = taller;
    else ReplaceChild(up, node, taller);

    nodes_[taller].left = node;
    nodes_[taller].right = keep;
    nodes_[node].parent = taller;
    ReplaceChild(node, taller, give);
    nodes_[give].parent = node;

    Refit(node);
    Refit(taller);
    return taller;
}

} // namespace engine
