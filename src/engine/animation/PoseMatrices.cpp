/*
 * Builds both matrix sets together on the first read after Invalidate, under one shared flag;
 * until the next Invalidate, reads return the stored vectors and ignore their arguments.
 */
#include "engine/animation/PoseMatrices.h"

#include "engine/animation/Pose.h"

namespace Engine {

const std::vector<Matrix4>& PoseMatrices::model(const Skeleton& skeleton, const Pose& pose) {
    if (m_Dirty) {
        pose.ModelMatrices(skeleton, m_Model);
        Pose::SkinningMatrices(skeleton, m_Model, m_Skinning);
        m_Dirty = false;
    }
    return m_Model;
}

const std::vector<Matrix4>& PoseMatrices::skinning(const Skeleton& skeleton, const Pose& pose) {
    model(skeleton, pose);
    return m_Skinning;
}

}  // namespace Engine
