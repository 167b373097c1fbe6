#pragma once
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace Engine {

enum class BlendTreeKind : uint8_t { Clip, Simple1D, Freeform2D };

/// What a state plays: one clip, or a blend tree whose children are motions of their own, weighted by one
/// parameter (1D, by thresholds) or two (2D, by positions).
struct Motion {
    BlendTreeKind kind = BlendTreeKind::Clip;
    std::string clip;
    /// Indices into the controller's parameters; -1 when unused.
    int parameterX = -1;
    int parameterY = -1;
    /// Where this motion sits in its parent tree: a threshold in 1D, a position in 2D.
    float threshold = 0;
    Vector2 position{0};
    std::vector<Motion> children;

    bool empty() const { return kind == BlendTreeKind::Clip && clip.empty(); }
};

/// Weights of a blend tree's children for the parameter values; they sum to one, or are all zero for no
/// children. Allocates nothing once `weights` is sized.
void BlendWeights1D(const Motion& tree, float value, std::vector<float>& weights);
void BlendWeights2D(const Motion& tree, Vector2 value, std::vector<float>& weights);

}  // namespace Engine
