/*
 * Hands up to three ability buttons their controller and hero, then passes stun, highlight and
 * hide requests on to them. Initialize relies on Construct having stored the player controller and
 * returns at once without it. The first button takes the player's ability and the mission leader,
 * the next two the wingmen's. Dimming runs through a single tween on the shared canvas group, and
 * a new look first finishes the previous one.
 */
#include "game/mission/hud/abilities/AbilitiesInfoGui.h"

#include "engine/inject/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/mission/hud/abilities/AbilityInfoGui.h"
#include "game/mission/player/PlayerController.h"
#include "game/modes/missions/IMission.h"
#include "game/start/missionrun/KelvoGameManager.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(AbilitiesInfoGui);

namespace {
/// Anchored x of the three buttons for the right hand; the left hand mirrors them.
constexpr float kButtonX[] = {345, 255, 345};
}  // namespace

void AbilitiesInfoGui::Describe(Engine::Type<AbilitiesInfoGui>& type) {
    type.Name("Kelvo::AbilitiesInfoGui")
        .Base<Engine::Component>()
        .Field("m_ButtonCanvasGroup", &AbilitiesInfoGui::m_ButtonCanvasGroup)
        .Field("m_Abilities", &AbilitiesInfoGui::m_Abilities);
}

void AbilitiesInfoGui::Construct(Engine::Ref<Engine::Container> container,
                                 Engine::Ref<PlayerController> playerController,
                                 Engine::Ref<KelvoGameManager> kelvoGameManager,
                                 Engine::Ref<SettingsManager> settingsManager) {
    m_PlayerController = std::move(playerController);
    m_KelvoGameManager = std::move(kelvoGameManager);
    m_SettingsManager = std::move(settingsManager);
    // The buttons are injected with the scene; nothing further to give them here.
    (void)container;
}

void AbilitiesInfoGui::Initialize() {
    if (m_Abilities.empty() || !m_PlayerController) return;
    auto mission = m_KelvoGameManager ? m_KelvoGameManager->mission() : Engine::Ref<IMission>();
    if (m_Abilities[0])
        m_Abilities[0]->Preset(m_PlayerController->abilityController(),
                               mission ? mission->leader() : Engine::Ref<Hero>());
    const bool several = m_KelvoGameManager && m_KelvoGameManager->multipleAbilitiesAllowed();
    for (size_t i = 1; i < m_Abilities.size() && i < 3; ++i) {
        if (!m_Abilities[i]) continue;
        auto hero = mission ? (i == 1 ? mission->wingMan1() : mission->wingMan2()) : Engine::Ref<Hero>();
        auto wingman = i == 1 ? m_PlayerController->wingmen1() : m_PlayerController->wingmen2();
        // A wingman's button needs all three: several abilities allowed, a hero in the mission and
        // a wingman in play. Otherwise it is switched off and gets no Preset.
        const bool shown = several && hero && wingman;
        // Activation must come before Preset, which starts the button's reminder routine only if
        // its object is active in the hierarchy.
        m_Abilities[i]->gameObject().SetActive(shown);
        if (shown) m_Abilities[i]->Preset(wingman->abilityController(), hero);
    }
    m_IsLeftHand = m_SettingsManager && m_SettingsManager->data() && m_SettingsManager->data()->isLeftHand();
    for (size_t i = 0; i < m_Abilities.size() && i < 3; ++i) {
        if (!m_Abilities[i]) continue;
        if (auto rect = m_Abilities[i]->rectTransform()) {
            // The left hand anchors to x = 1 and negates the offset, so the second button goes
            // from 255 to -255. The height set in the scene is kept.
            const Engine::Vector2 corner = m_IsLeftHand ? Engine::Vector2(1, 0) : Engine::Vector2(0, 0);
            rect->SetAnchors(corner, corner);
            rect->SetAnchoredPosition({m_IsLeftHand ? -kButtonX[i] : kButtonX[i], rect->anchoredPosition().y});
        }
        m_Abilities[i]->SetLeftHanded(m_IsLeftHand);
    }
}

// Finishes a running fade so the group is left at its target alpha, then detaches the buttons.
// They react to ability events again only after another Preset.
void AbilitiesInfoGui::BeforeHide() {
    CompleteLook();
    for (const auto& button : m_Abilities)
        if (button) button->UnhookEvents();
}

void AbilitiesInfoGui::StartAnimateAbilityButtons() {
    for (const auto& button : m_Abilities)
        if (button && button->gameObject().activeSelf()) button->StartHighlightAnimation();
}

void AbilitiesInfoGui::StopAnimateAbilityButtons() {
    for (const auto& button : m_Abilities)
        if (button && button->gameObject().activeSelf()) button->StopHighlightAnimation();
}

// Inactive buttons are told too, unlike in the highlight calls above.
void AbilitiesInfoGui::SetStunned(bool stunned, float duration) {
    for (const auto& button : m_Abilities)
        if (button) button->SetStunned(stunned);
    SetLook(stunned, duration);
}

float AbilitiesInfoGui::lookAlpha() const { return m_ButtonCanvasGroup ? m_ButtonCanvasGroup->alpha() : 1.0f; }

void AbilitiesInfoGui::CompleteLook() {
    if (m_Tween.IsActive()) m_Tween.Complete();
    m_Tween = {};
}

// Changes the shared alpha only; whether the buttons accept taps is decided in SetStunned. A
// duration of zero or less applies the alpha at once and leaves no tween behind.
void AbilitiesInfoGui::SetLook(bool stunned, float duration) {
    CompleteLook();
    if (!m_ButtonCanvasGroup) return;
    const float alpha = stunned ? kStunnedAlpha : 1.0f;
    if (duration <= 0)
        m_ButtonCanvasGroup->SetAlpha(alpha);
    else
        m_Tween = Engine::UiTweens::Fade(*m_ButtonCanvasGroup, alpha, duration);
}

}  // namespace Kelvo
