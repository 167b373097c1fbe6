#pragma once
#include "engine/core/Math.h"

#include <vector>

namespace Engine {

class Pose;
class Skeleton;

/// A pose's model and skinning matrices, made on first use after the pose changed, so that a figure nobody
/// reads costs no matrix work.
class PoseMatrices {
public:
    void Invalidate() { m_Dirty = true; }
    const std::vector<Matrix4>& model(const Skeleton& skeleton, const Pose& pose);
    const std::vector<Matrix4>& skinning(const Skeleton& skeleton, const Pose& pose);

private:
    std::vector<Matrix4> m_Model;
    std::vector<Matrix4> m_Skinning;
    bool m_Dirty = true;
};

}  // namespace Engine
