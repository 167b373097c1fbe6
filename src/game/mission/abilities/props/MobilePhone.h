#pragma once
#include <string>

#include "game/mission/abilities/props/AbilityAnimationPrefab.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Kelvo {

/// The phone the hands tap to call in a strike or a deployment; its screen shows the ability's icon.
class MobilePhone : public AbilityAnimationPrefab {
public:
    static void Describe(Engine::Type<MobilePhone>& type);

    using AbilityAnimationPrefab::InitializePrefab;
    /// Takes the icon's sprite name; a phone initialised without one keeps the icon of its last use.
    void InitializePrefab(const std::string& param) override;
    void SetAbilityIcon();
    const std::string& spriteName() const { return m_SpriteNameString; }

private:
    Engine::Ref<Engine::Image> m_AbilityIconImage;
    std::string m_SpriteNameString;
};

/// The launcher the hands fire grenades from. It hides until the throwing ability shows it, and the grenades
/// leave from its muzzle while the hands hold it.
class GrenadeLauncher : public AbilityAnimationPrefab {
public:
    static void Describe(Engine::Type<GrenadeLauncher>& type);

    using AbilityAnimationPrefab::InitializePrefab;
    void InitializePrefab() override;
    const Engine::Ref<Engine::Transform>& launchPoint() const { return m_LaunchPoint; }

private:
    Engine::Ref<Engine::Transform> m_LaunchPoint;
};

}  // namespace Kelvo
