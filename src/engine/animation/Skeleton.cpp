/*
 * Checks the hierarchy once, at construction, and derives from it the order in which parents
 * precede their children. Name lookups scan from the front, so the first of several equal names
 * wins. Ancestry is found by climbing parent links, a walk that ends because the constructor
 * refuses loops.
 */
#include "engine/animation/Skeleton.h"

#include <stdexcept>

namespace Engine {

Skeleton::Skeleton(std::vector<Bone> bones, std::vector<BoneAnchor> anchors, const Matrix4& root)
    : m_Bones(std::move(bones)), m_Anchors(std::move(anchors)), m_Root(root) {
    const int count = boneCount();
    std::vector<uint8_t> placed(count, 0);
    m_Order.reserve(count);
    // Repeated passes place each bone once its parent is placed; a pass that places nothing means a loop.
    while (static_cast<int>(m_Order.size()) < count) {
        size_t before = m_Order.size();
        for (int i = 0; i < count; ++i) {
            int parent = m_Bones[i].parent;
            // This comes before the test below, which uses the parent as an index.
            if (parent < -1 || parent >= count) throw std::invalid_argument("a bone's parent is out of range");
            // With parents {1, -1} the first pass skips bone 0 and places bone 1, and the second
            // places bone 0: the order is 1, 0.
            if (!placed[i] && (parent < 0 || placed[parent])) {
                placed[i] = 1;
                m_Order.push_back(i);
            }
        }
        if (m_Order.size() == before) throw std::invalid_argument("the bones' parents form a loop");
    }
    for (const BoneAnchor& anchor : m_Anchors)
        if (anchor.bone < 0 || anchor.bone >= count) throw std::invalid_argument("an anchor's bone is out of range");
}

int Skeleton::FindBone(std::string_view name) const {
    for (int i = 0; i < boneCount(); ++i)
        if (m_Bones[i].name == name) return i;
    return -1;
}

int Skeleton::FindAnchor(std::string_view name) const {
    for (int i = 0; i < static_cast<int>(m_Anchors.size()); ++i)
        if (m_Anchors[i].name == name) return i;
    return -1;
}

bool Skeleton::IsUnder(int bone, int ancestor) const {
    for (int at = bone; at >= 0; at = m_Bones[at].parent)
        if (at == ancestor) return true;
    return false;
}

}  // namespace Engine
