#include "game/mission/hud/damage/HidePoolPositionSetter.h"

#include "engine/tasks/Wait.h"
#include "engine/world/rendering/SceneCamera.h"
#include "framework/core/pools/BasicObjectPool.h"
#include "game/mission/hud/HudCamera.h"
#include "game/mission/hud/damage/DamageNumberGui.h"
#include "game/mission/hud/damage/SpecialHitGui.h"
#include "game/mission/hud/healthbars/HealthBarIndicator.h"
#include "game/mission/hud/indicators/IndicatorTools.h"
#include "game/mission/runtime/KelvoPool.h"

namespace Kelvo {

KELVO_REGISTER(HidePoolPositionSetter);

void HidePoolPositionSetter::Describe(Engine::Type<HidePoolPositionSetter>& type) {
    type.Name("Kelvo::HidePoolPositionSetter").Base<Tarnwick::Core::GameManager>();
}

void HidePoolPositionSetter::Construct(Engine::Ref<HudCamera> hudCamera, Engine::Ref<KelvoPool> pool) {
    m_HudCamera = std::move(hudCamera);
    m_Pool = pool;
}

template <class T>
void HidePoolPositionSetter::Park(Engine::Transform& parent, Engine::Vector3 hidePosition) {
    auto pool = m_Pool.Lock();
    if (!pool) return;
    for (const auto& hidePool : pool->Get<Tarnwick::Core::HideObjectPool, T>()) {
        hidePool->SetParent(&parent);
        hidePool->hidePosition = hidePosition;
        // Copies made before now are idle; they move to the new place too.
        for (const auto& instance : hidePool->instances()) {
            instance->transform().SetParent(&parent, false);
            instance->transform().SetPosition(hidePosition);
        }
    }
}

Engine::Task<> HidePoolPositionSetter::InitAsync() {
    ParkWhenFramed().Forget();
    co_return;
}

Engine::Task<> HidePoolPositionSetter::ParkWhenFramed() {
    auto camera = m_HudCamera ? m_HudCamera->renderCamera() : nullptr;
    if (!camera) co_return;
    // The HUD's canvas frames its camera over the screen once it is first laid out; a corner taken before that
    // lies on the screen afterwards, and a record given back there would stay in sight.
    for (int frame = 0; frame < kFramingFrames && !camera->orthographic(); ++frame) co_await Engine::Wait::NextFrame();
    const Engine::Vector3 hidden = camera->ViewportToWorldPoint({-1, -1, IndicatorTools::kHudDepth});
    Engine::Transform& parent = m_HudCamera->transform();
    Park<DamageNumberGui>(parent, hidden);
    Park<SpecialHitGui>(parent, hidden);
    Park<HealthBarIndicator>(parent, hidden);
}

}  // namespace Kelvo
