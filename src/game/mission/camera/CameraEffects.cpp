#include "game/mission/camera/CameraEffects.h"

#include "engine/core/Log.h"
#include "engine/world/rendering/SceneCamera.h"

namespace Kelvo {

KELVO_REGISTER(CameraEffects);

void CameraEffects::Describe(Engine::Type<CameraEffects>& type) {
    type.Name("Kelvo::CameraEffects").Base<Engine::Component>().Field("camera", &CameraEffects::m_Camera);
}

void CameraEffects::RequestDepthBuffer() {
    if (m_DepthBufferRequests++ == 0 && m_Camera) m_Camera->SetDepthTextureWanted(true);
}

void CameraEffects::ReleaseDepthBuffer() {
    if (m_DepthBufferRequests == 0) {
        Engine::Log::Warning("CameraEffects: a depth buffer released that nobody asked for");
        return;
    }
    if (--m_DepthBufferRequests == 0 && m_Camera) m_Camera->SetDepthTextureWanted(false);
}

void CameraEffects::OnDestroy() {
    if (m_DepthBufferRequests > 0 && m_Camera) m_Camera->SetDepthTextureWanted(false);
    m_DepthBufferRequests = 0;
}

}  // namespace Kelvo
