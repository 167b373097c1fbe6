/*
 * Puts the effect object listed for an element under the weapon's view and lets it dress that
 * view. LoadAsync keeps the asset reference in m_LoadedEffect for Unload to release.
 */
#include "game/mission/weapons/effects/WeaponEffects.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Quaternions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "game/mission/weapons/effects/WeaponElementEffect.h"
#include "game/mission/weapons/view/WeaponRenderer.h"

namespace Kelvo {

KELVO_REGISTER(WeaponEffects);
KELVO_REGISTER(WeaponEffects::Effect);

Engine::Task<> WeaponEffects::LoadAsync(Engine::Ref<WeaponRenderer> renderer, ElementType element) {
    const auto entry = std::find_if(effects.begin(), effects.end(),
                                    [element](const Effect& effect) { return effect.element == element; });
    if (entry == effects.end() || !renderer) co_return;
    // Only one reference is held, so Unload has to come before another load, or the earlier
    // reference is overwritten unreleased.
    m_LoadedEffect = entry->effect;
    auto loaded = m_LoadedEffect.Load<Engine::GameObject>();
    if (!loaded) throw std::runtime_error("WeaponEffects cannot load the element effect " + m_LoadedEffect.key);
    auto made = Engine::Instantiate(*loaded, &renderer->transform());
    // Replaces the pose the object was authored with, so it sits exactly on the view's origin.
    made->transform().SetLocalPose({0, 0, 0}, Engine::Quaternions::identity, {1, 1, 1});
    if (auto effect = made->GetComponent<WeaponElementEffect>()) effect->Apply(*renderer);
}

void WeaponEffects::Unload() {
    m_LoadedEffect.Release<Engine::GameObject>();
    // Cleared so that a later Unload, such as the one from OnDestroy, does not release the same
    // asset again.
    m_LoadedEffect = {};
}

}  // namespace Kelvo
