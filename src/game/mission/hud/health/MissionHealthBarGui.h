#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Kelvo {

class AdsBuffManager;
class DestroyableObject;
class KelvoGameManager;
class MissionTypesManager;
class PlayerController;
class SettingsManager;
struct DamageInfo;

/// The HUD's health bar: the health of what the enemies attack in this mission, in the colour of the mission's
/// target type. Each hit tints it towards red in proportion to the damage, and the tint fades back.
class MissionHealthBarGui : public Engine::Component {
public:
    static void Describe(Engine::Type<MissionHealthBarGui>& type);
    void Construct(Engine::Ref<PlayerController> playerController, Engine::Ref<MissionTypesManager> missionTypes,
                   Engine::Ref<KelvoGameManager> kelvoGameManager, Engine::Ref<SettingsManager> settingsManager,
                   Engine::Ref<AdsBuffManager> adsBuffManager);

    void FirstInitialize();
    void Initialize();
    void BeforeDestroy();

    const Engine::Ref<Engine::RectTransform>& rectTransform() const { return m_RectTransform; }
    float damageAmount() const { return m_DamageAmount; }

private:
    void Update() override;
    void OnDestroy() override { BeforeDestroy(); }
    void OnHealthChanged(const std::optional<DamageInfo>& change);
    void Tint(const Engine::Color& color);

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Image> m_HealthProgress;
    Engine::Ref<Engine::Image> m_HealthBarMissionIcon;
    Engine::Ref<Engine::GameObject> m_BuffPart;
    Engine::Ref<Engine::Text> m_HealthBuff;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<MissionTypesManager> m_MissionTypesManager;
    Engine::Ref<KelvoGameManager> m_KelvoGameManager;
    Engine::Ref<SettingsManager> m_SettingsManager;
    Engine::Ref<AdsBuffManager> m_AdsBuffManager;
    Engine::Color m_MissionColor{1, 1, 1, 1};
    float m_DamageAmount = 0;
    float m_MaxDamage = 5;
    float m_FadeOutSpeed = 10;
    Engine::Ref<DestroyableObject> m_DestroyableObject;
};

}  // namespace Kelvo
