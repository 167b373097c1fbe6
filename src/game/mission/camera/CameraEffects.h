#pragma once
#include "engine/scene/Component.h"

namespace Engine {
class SceneCamera;
}

namespace Kelvo {

/// The post effects of the mission camera. Effects that read the scene's depth, as a shock wave's sphere does
/// where it cuts the ground, ask for the camera's depth texture while they show; requests are counted, each
/// matched by one release, and the camera keeps the texture while any is open.
class CameraEffects : public Engine::Component {
public:
    static void Describe(Engine::Type<CameraEffects>& type);

    void RequestDepthBuffer();
    void ReleaseDepthBuffer();
    int depthBufferRequests() const { return m_DepthBufferRequests; }

private:
    void OnDestroy() override;

    Engine::Ref<Engine::SceneCamera> m_Camera;
    int m_DepthBufferRequests = 0;
};

}  // namespace Kelvo
