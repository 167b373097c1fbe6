#include "game/mission/enemies/behaviours/elite/ShadowLook.h"

#include "engine/world/rendering/SceneLineRenderer.h"
#include "game/mission/enemies/ZombieSkin.h"

namespace Kelvo {

void ShadowLook::HalfInvisible(ZombieSkin& skin) {
    skin.SwitchToInvisible();
    skin.SetVisibility(4, 0.7f);
}

void ShadowLook::Visible(ZombieSkin& skin, const Engine::Ref<Engine::SceneTrailRenderer>& trail) {
    Trail(trail, false);
    skin.SetVisibility(2.7f, 1.3f);
}

void ShadowLook::Trail(const Engine::Ref<Engine::SceneTrailRenderer>& trail, bool on) {
    if (!trail) return;
    if (on) trail->Clear();
    trail->SetEmitting(on);
    trail->SetEnabled(on);
}

Engine::Ref<Engine::SceneTrailRenderer> ShadowLook::FindTrail(const ZombieSkin& skin) {
    auto trail = skin.GetComponentInChildren<Engine::SceneTrailRenderer>(true);
    Trail(trail, false);
    return trail;
}

}  // namespace Kelvo
