#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

#include <cstdint>

namespace Engine {

enum class CameraClear : uint8_t { Sky, Color, DepthOnly, Nothing };

/// A viewpoint the renderer draws from. Cameras draw in order of `depth`; each sees the layers in its mask.
class Camera : public Object {
public:
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the view's height in world units, when orthographic.
    float orthographicSize = 5;
    float nearClip = 0.1f;
    float farClip = 300;
    CameraClear clear = CameraClear::Sky;
    Color clearColor{0, 0, 0, 1};
    /// x, y, width, height as parts of the target, from the bottom left.
    Vector4 viewport{0, 0, 1, 1};
    float depth = 0;
    uint32_t layerMask = 0xffffffffu;
    /// Empty: the renderer's main target.
    Ref<RenderTexture> target;
    bool enabled = true;
    /// Whether transparent surfaces drawn by this camera may read the depth of what is opaque behind them (the
    /// renderer copies it once the opaque pass is done and binds it as "_CameraDepthTexture").
    bool depthTexture = false;

    void LookAt(const Vector3& point, const Vector3& up = {0, 1, 0});
    Vector3 Forward() const { return rotation * Vector3(0, 0, 1); }
    Matrix4 View() const;
    Matrix4 Projection(float aspect) const;
};

}  // namespace Engine
