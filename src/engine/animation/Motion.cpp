#include "engine/animation/Motion.h"

#include <algorithm>

namespace Engine {

void BlendWeights1D(const Motion& tree, float value, std::vector<float>& weights) {
    const size_t count = tree.children.size();
    weights.assign(count, 0.f);
    if (count == 0) return;
    // Children are read in threshold order, whatever order the file lists them in.
    size_t low = count, high = count;
    for (size_t i = 0; i < count; ++i) {
        float t = tree.children[i].threshold;
        if (t <= value && (low == count || t > tree.children[low].threshold)) low = i;
        if (t >= value && (high == count || t < tree.children[high].threshold)) high = i;
    }
    if (low == count) {
        weights[high] = 1;
        return;
    }
    if (high == count || low == high) {
        weights[low] = 1;
        return;
    }
    float from = tree.children[low].threshold, to = tree.children[high].threshold;
    float t = to > from ? (value - from) / (to - from) : 0.f;
    weights[low] = 1 - t;
    weights[high] = t;
}

void BlendWeights2D(const Motion& tree, Vector2 value, std::vector<float>& weights) {
    const size_t count = tree.children.size();
    weights.assign(count, 0.f);
    if (count == 0) return;
    // Inverse squared distance: a child under the point takes it all, the nearest others share the rest.
    float total = 0;
    for (size_t i = 0; i < count; ++i) {
        Vector2 d = tree.children[i].position - value;
        float distance = glm::dot(d, d);
        if (distance < 1e-8f) {
            std::fill(weights.begin(), weights.end(), 0.f);
            weights[i] = 1;
            return;
        }
        weights[i] = 1 / distance;
        total += weights[i];
    }
    for (float& w : weights) w /= total;
}

}  // namespace Engine
