#pragma once
#include "engine/core/Math.h"

#include <vector>

namespace Engine {

/// The bone matrices of every skinned instance in a frame, one row each, in a float texture that is uploaded
/// once. A software rasteriser fetches four texels per bone much faster than it indexes a uniform array.
class BoneTexture {
public:
    static constexpr int kBonesPerRow = 64;

    BoneTexture() = default;
    BoneTexture(const BoneTexture&) = delete;
    BoneTexture& operator=(const BoneTexture&) = delete;
    ~BoneTexture();

    void Begin() { m_Used = 0; }
    /// The row the bones went to.
    int Add(const std::vector<Matrix4>& bones);
    /// Sends the rows added since `Begin` and binds the texture to `unit`.
    void Upload(int unit);

private:
    unsigned m_Texture = 0;
    void* m_Context = nullptr;
    int m_Capacity = 0;
    int m_Used = 0;
    std::vector<Matrix4> m_Staging;
};

}  // namespace Engine
