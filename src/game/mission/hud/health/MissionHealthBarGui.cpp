/*
 * Shows the health of the mission's attack target as a fill that is read every frame, and flashes
 * it red on damage. Construct has to come first, since FirstInitialize and Initialize read the
 * references it stores. FirstInitialize picks the icon and colour and subscribes to the target;
 * each HealthChanged event then adds to m_DamageAmount, which Update drains and turns into the
 * tint. BeforeDestroy undoes the subscription.
 */
#include "game/mission/hud/health/MissionHealthBarGui.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/runtime/MissionTypesManager.h"
#include "game/modes/missions/IMission.h"
#include "game/start/ads/AdBuff.h"
#include "game/start/ads/AdsBuffManager.h"
#include "game/start/missionrun/KelvoGameManager.h"
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(MissionHealthBarGui);

void MissionHealthBarGui::Describe(Engine::Type<MissionHealthBarGui>& type) {
    type.Name("Kelvo::MissionHealthBarGui")
        .Base<Engine::Component>()
        .Field("m_RectTransform", &MissionHealthBarGui::m_RectTransform)
        .Field("m_Background", &MissionHealthBarGui::m_Background)
        .Field("m_HealthProgress", &MissionHealthBarGui::m_HealthProgress)
        .Field("m_HealthBarMissionIcon", &MissionHealthBarGui::m_HealthBarMissionIcon)
        .Field("m_BuffPart", &MissionHealthBarGui::m_BuffPart)
        .Field("m_HealthBuff", &MissionHealthBarGui::m_HealthBuff)
        .Field("m_MissionColor", &MissionHealthBarGui::m_MissionColor)
        .Field("m_MaxDamage", &MissionHealthBarGui::m_MaxDamage)
        .Field("m_FadeOutSpeed", &MissionHealthBarGui::m_FadeOutSpeed);
}

void MissionHealthBarGui::Construct(Engine::Ref<PlayerController> playerController,
                                    Engine::Ref<MissionTypesManager> missionTypes,
                                    Engine::Ref<KelvoGameManager> kelvoGameManager,
                                    Engine::Ref<SettingsManager> settingsManager,
                                    Engine::Ref<AdsBuffManager> adsBuffManager) {
    m_PlayerController = std::move(playerController);
    m_MissionTypesManager = std::move(missionTypes);
    m_KelvoGameManager = std::move(kelvoGameManager);
    m_SettingsManager = std::move(settingsManager);
    m_AdsBuffManager = std::move(adsBuffManager);
}

// May be called again: the icon and colour are refreshed, but the target is subscribed to just
// once. Without a mission or a types manager, m_MissionColor keeps its configured value.
void MissionHealthBarGui::FirstInitialize() {
    auto mission = m_KelvoGameManager ? m_KelvoGameManager->mission() : Engine::Ref<IMission>();
    if (mission && m_MissionTypesManager) {
        const MissionTargetType target = mission->missionTargetType();
        if (m_HealthBarMissionIcon) {
            m_HealthBarMissionIcon->SetSprite(m_MissionTypesManager->GetHealthBarIcon(target));
            m_HealthBarMissionIcon->SetNativeSize();
        }
        m_MissionColor = m_MissionTypesManager->GetHealthBarColor(target);
    }
    // Needed here because Update leaves the colour alone until some damage has been taken.
    Tint(m_MissionColor);
    // A target already held means the handler is registered; adding it again would count each hit
    // twice. If no target exists yet, a later call can still pick one up.
    if (m_DestroyableObject || !m_PlayerController || !m_PlayerController->missionSetting()) return;
    m_DestroyableObject = m_PlayerController->missionSetting()->attackTarget();
    if (m_DestroyableObject) m_DestroyableObject->HealthChanged.Add(this, &MissionHealthBarGui::OnHealthChanged);
}

void MissionHealthBarGui::Initialize() {
    const bool leftHand = m_SettingsManager && m_SettingsManager->data() && m_SettingsManager->data()->isLeftHand();
    // Half a turn about the vertical axis mirrors the images for left-handed play. The zero angles
    // are written as well, so switching the setting back and calling this again restores them.
    const Engine::Vector3 angles = leftHand ? Engine::Vector3(0, 180, 0) : Engine::Vector3(0, 0, 0);
    for (auto* image : {&m_Background, &m_HealthProgress})
        if (*image) (*image)->transform().SetLocalEulerAngles(angles);
    auto health = m_AdsBuffManager ? m_AdsBuffManager->buff().As<AdBuffHealth>() : Engine::Ref<AdBuffHealth>();
    if (m_BuffPart) m_BuffPart->SetActive(static_cast<bool>(health));
    if (health && m_HealthBuff)
        m_HealthBuff->SetText(Tarnwick::Core::NumberFormatting::FormatPercentSigned(health->bonusHealth()));
}

// Clearing the reference makes a second call harmless, which matters because OnDestroy calls this
// too.
void MissionHealthBarGui::BeforeDestroy() {
    if (m_DestroyableObject) m_DestroyableObject->HealthChanged.Remove(this, &MissionHealthBarGui::OnHealthChanged);
    m_DestroyableObject = {};
}

void MissionHealthBarGui::Update() {
    if (!m_PlayerController || !m_PlayerController->missionSetting()) return;
    auto target = m_PlayerController->missionSetting()->attackTarget();
    if (target && m_HealthProgress) m_HealthProgress->SetFillAmount(target->healthRatio());
    if (m_DamageAmount <= 0) return;
    // The clamp caps the stored damage as well as draining it, so a heavy hit cannot hold the bar
    // red for long. With the defaults of 5 and 10, a hit of 8 in a frame of 0.1 seconds gives 8 -
    // 1 = 7, cut to 5 and fully red; the next such frame leaves 4, a share of 0.8. The frame that
    // reaches 0 still tints, which restores the exact mission colour before the early return takes
    // over.
    m_DamageAmount = std::clamp(m_DamageAmount - Engine::Time::deltaTime() * m_FadeOutSpeed, 0.0f, m_MaxDamage);
    const float k = m_MaxDamage > 0 ? std::clamp(m_DamageAmount / m_MaxDamage, 0.0f, 1.0f) : 0.0f;
    Tint(m_MissionColor + (KelvoColors::red() - m_MissionColor) * k);
}

// Hits within one frame add up here and are capped later in Update. A change without damage
// details, which is no hit, adds no red.
void MissionHealthBarGui::OnHealthChanged(const std::optional<DamageInfo>& change) {
    if (change) m_DamageAmount += change->damageAmount;
}

// Keeps the image's own alpha, so the alpha of the given colour has no effect.
void MissionHealthBarGui::Tint(const Engine::Color& color) {
    if (!m_HealthProgress) return;
    m_HealthProgress->SetColor({color.r, color.g, color.b, m_HealthProgress->color().a});
}

}  // namespace Kelvo
