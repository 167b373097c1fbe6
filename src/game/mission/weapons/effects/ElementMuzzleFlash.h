/*
 * Declares the component that follows a weapon's shots with a delayed flash in its element's
 * colour. The fields registered in Describe are its settings, while Start fills in the weapon, the
 * flash and the particles. Those three can stay null, so ShowAfterDelay checks them before use.
 */
#pragma once
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/mission/enemies/ZombiesElementColours.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/weapons/effects/ElementMuzzleFlashes.h"
#include "game/mission/weapons/effects/MuzzleFlash.h"

namespace Kelvo {

class PlayerWeapon;
class WeaponBase;

/// A second flash in the colour of the hero's element at the player's muzzle, a moment after each shot, with a
/// burst of the element's particles.
class ElementMuzzleFlash : public Engine::Component {
public:
    static void Describe(Engine::Type<ElementMuzzleFlash>& type) {
        type.Name("Kelvo::ElementMuzzleFlash")
            .Base<Engine::Component>()
            .Field("colours", &ElementMuzzleFlash::m_Colours)
            .Field("muzzleFlashPrefab", &ElementMuzzleFlash::m_MuzzleFlashPrefab)
            .Field("elementMuzzleFlashes", &ElementMuzzleFlash::m_ElementMuzzleFlashes)
            .Field("delay", &ElementMuzzleFlash::m_Delay)
            .Field("startAlpha", &ElementMuzzleFlash::m_StartAlpha)
            .Field("fadeSpeed", &ElementMuzzleFlash::m_FadeSpeed)
            .Field("muzzleScale", &ElementMuzzleFlash::m_MuzzleScale);
    }
    void Construct(Engine::Ref<PlayerController> player) { m_Player = std::move(player); }
    // Null until Start has run, and afterwards too when no prefab is set.
    const Engine::Ref<MuzzleFlash>& flash() const { return m_MuzzleFlash; }

private:
    void Start() override;
    void OnDestroy() override;
    // Each shot starts its own routine, so shots less than m_Delay apart wait side by side and
    // then relight the same flash.
    void OnFired() { StartRoutine(ShowAfterDelay()); }
    Engine::Task<> ShowAfterDelay();
    ElementType element() const;

    Engine::Ref<ZombiesElementColours> m_Colours;
    // Only a template: Start makes the copy that is lit, held in m_MuzzleFlash.
    Engine::Ref<MuzzleFlash> m_MuzzleFlashPrefab;
    Engine::Ref<ElementMuzzleFlashes> m_ElementMuzzleFlashes;
    Engine::Ref<PlayerController> m_Player;
    Engine::Ref<PlayerWeapon> m_Weapon;
    Engine::Ref<MuzzleFlash> m_MuzzleFlash;
    // Stays null when the element has no burst; the flash then shows without particles.
    Engine::Ref<Engine::SceneParticles> m_ElementMuzzleFlashVfx;
    int32_t m_ElementMuzzleFlashVfxEmitCount = 0;
    /// Milliseconds of game time after the shot.
    int32_t m_Delay = 50;
    float m_StartAlpha = 0.4f;
    // Alpha lost per sixtieth of a second, handed to the flash at each shot in place of its own
    // speed: from 0.4 at 0.05 the flash lasts about 8 sixtieths, or 0.13 s.
    float m_FadeSpeed = 0.05f;
    float m_MuzzleScale = 0.5f;
};

}  // namespace Kelvo
