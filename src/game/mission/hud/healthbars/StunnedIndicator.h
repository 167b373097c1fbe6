#pragma once
#include <optional>

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class DestroyableObject;
class HealthBarBase;
class HudCamera;
class IStunnable;
class KelvoPool;
struct DamageInfo;

/// The "stunned" label of an enemy: an icon and its text, rented from the mission's pool.
class StunnedIndicatorGui : public Engine::Component {
public:
    static void Describe(Engine::Type<StunnedIndicatorGui>& type);
    void Initialize(const Engine::Ref<Tarnwick::Core::LocalizationModule>& localization);

    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::Text> m_Text;
};

/// Shows the "stunned" label at the enemy's health bar for as long as its stun lasts.
class StunnedIndicator : public Engine::Component {
public:
    static void Describe(Engine::Type<StunnedIndicator>& type);
    void Construct(Engine::Ref<HudCamera> hudCamera, Engine::Ref<KelvoPool> pool,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    const Engine::Ref<StunnedIndicatorGui>& indicator() const { return m_Indicator; }

    Engine::Ref<HealthBarBase> m_Healtbar;

private:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override { Hide(); }
    void OnDestroy() override;
    void Show();
    void Hide();
    void OnDead(const Engine::Ref<DestroyableObject>& object, const DamageInfo& info);
    void OnHealthChanged(const std::optional<DamageInfo>& info);

    Engine::Ref<HudCamera> m_HudCamera;
    Engine::Weak<KelvoPool> m_Pool;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<DestroyableObject> m_DesObj;
    /// What can be stunned on this object.
    Engine::Ref<IStunnable> m_Stunnable;
    bool m_WasStunned = false;
    Engine::Ref<StunnedIndicatorGui> m_Indicator;
};

}  // namespace Kelvo
