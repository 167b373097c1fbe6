#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

#include <cstdint>

namespace Engine {

enum class CameraClear : uint8_t { Sky, Color, DepthOnly, Nothing };

/// A light that turns with its camera, for what is held close before it (a first-person weapon): what it draws
/// then shows its shape from any side the place's sun falls on, and takes no shadow from the place. Its colours
/// stay the place's, so the held things still belong to it.
struct HeldLight {
    bool enabled = false;
    /// The way the light travels, in the camera's space (x right, y up, z forward): from above and a little
    /// right of the eye, so that a held thing's top is lit and the side it turns to the eye falls in shade.
    Vector3 direction{-0.3f, -0.9f, 0.3f};
    /// Times the place's sun.
    float key = 0.85f;
    /// How far the key's colour goes from the sun's towards white: a low red sun would turn metal brown.
    float neutral = 0.6f;
    /// Times the place's ambient light, which fills the sides the key misses.
    float fill = 0.6f;
    /// The strength of the highlight that shows metal and edges; 0 for none.
    float sheen = 0.2f;
    float sheenPower = 32;
};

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
    HeldLight heldLight;

    void LookAt(const Vector3& point, const Vector3& up = {0, 1, 0});
    Vector3 Forward() const { return rotation * Vector3(0, 0, 1); }
    Matrix4 View() const;
    Matrix4 Projection(float aspect) const;
};

}  // namespace Engine
