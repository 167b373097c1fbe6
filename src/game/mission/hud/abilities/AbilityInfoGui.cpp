/*
 * Drives one ability button: its charge display, tap state, hero portrait and the animations
 * around it. Preset binds it to an ability controller, whose events then update the charge, flash
 * the button when it becomes ready and show the name banner when the ability starts. A click goes
 * straight to the controller, and the look changes only through the events that come back. Flash,
 * banner and highlight each keep their own tween list, so one can be killed without touching the
 * others. A routine started by Preset checks at intervals whether to pulse the inner ring as a
 * reminder.
 */
#include "game/mission/hud/abilities/AbilityInfoGui.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/abilities/AbilityController.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/hud/HighlightRings.h"
#include "game/mission/hud/abilities/ProgressDisplayGui.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/input/ButtonInGame.h"
#include "game/mission/targeting/AlienTargeting.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/abilities/AbilityManager.h"
#include "game/model/items/abilities/IAbilityItem.h"
#include "game/model/presets/TypeGui.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

KELVO_REGISTER(AbilityInfoGui);

void AbilityInfoGui::Describe(Engine::Type<AbilityInfoGui>& type) {
    type.Name("Kelvo::AbilityInfoGui")
        .Base<Engine::Component>()
        .Field("m_RectTransform", &AbilityInfoGui::m_RectTransform)
        .Field("m_StartButton", &AbilityInfoGui::m_StartButton)
        .Field("m_GlowColor", &AbilityInfoGui::m_GlowColor)
        .Field("m_HighlightColor", &AbilityInfoGui::m_HighlightColor)
        .Field("m_ProgressDisplay", &AbilityInfoGui::m_ProgressDisplay)
        .Field("m_LockedLook", &AbilityInfoGui::m_LockedLook)
        .Field("m_HeroPart", &AbilityInfoGui::m_HeroPart)
        .Field("m_HeroBackground", &AbilityInfoGui::m_HeroBackground)
        .Field("m_HeroMask", &AbilityInfoGui::m_HeroMask)
        .Field("m_HeroOffset", &AbilityInfoGui::m_HeroOffset)
        .Field("m_HeroTexture", &AbilityInfoGui::m_HeroTexture)
        .Field("m_HeroElement", &AbilityInfoGui::m_HeroElement)
        .Field("m_AnimationPart", &AbilityInfoGui::m_AnimationPart)
        .Field("m_HeroName", &AbilityInfoGui::m_HeroName)
        .Field("m_AbilityName", &AbilityInfoGui::m_AbilityName)
        .Field("m_FlashSmall", &AbilityInfoGui::m_FlashSmall)
        .Field("m_FlashBig", &AbilityInfoGui::m_FlashBig)
        .Field("m_AnimationBorderInner", &AbilityInfoGui::m_AnimationBorderInner)
        .Field("m_AnimationBorderMiddle", &AbilityInfoGui::m_AnimationBorderMiddle)
        .Field("m_AnimationBorderOuter", &AbilityInfoGui::m_AnimationBorderOuter)
        .Field("m_AnimationGlow", &AbilityInfoGui::m_AnimationGlow)
        .Field("m_HighlightAlphaCurve", &AbilityInfoGui::m_HighlightAlphaCurve)
        .Field("m_InnerHighlightAlphaCurve", &AbilityInfoGui::m_InnerHighlightAlphaCurve)
        .Field("m_OuterHighlightAlphaCurve", &AbilityInfoGui::m_OuterHighlightAlphaCurve)
        .Field("m_TutorialAbilityGlow", &AbilityInfoGui::m_TutorialAbilityGlow);
}

void AbilityInfoGui::Construct(Engine::Ref<Tarnwick::Core::MenuTexturesLoader> menuTexturesLoader,
                               Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager,
                               Engine::Optional<Engine::Ref<AbilityManager>> abilityManager,
                               Engine::Ref<KelvoGameManager> kelvoGameManager,
                               Engine::Ref<PlayerController> playerController,
                               Engine::Ref<ZombieSpawner> zombieSpawner) {
    m_MenuTexturesLoader = std::move(menuTexturesLoader);
    m_SoundsManager = std::move(soundsManager);
    // The ability manager is optional. Without it ReminderDue returns false, so the button works
    // but does not remind.
    m_AbilityManager = std::move(abilityManager.value);
    m_KelvoGameManager = std::move(kelvoGameManager);
    // Camera and targeting are read once, here. If either is empty, ReminderDue skips its count of
    // visible aliens and goes by inactivity alone.
    m_GameCamera = playerController ? playerController->gameCamera() : Engine::Ref<GameCamera>();
    m_AlienTargeting = zombieSpawner ? zombieSpawner->alienTargeting() : Engine::Ref<AlienTargeting>();
}

// Three independent conditions, set by Preset, OnStateUpdated and SetStunned in turn. If the
// charge fills up during a stun, the button stays off until SetStunned(false) arrives, and then
// turns on without another charge event.
bool AbilityInfoGui::tapEnabled() const { return m_HasAbility && m_AbilityEnabled && m_StunEnabled; }

void AbilityInfoGui::UpdateTap() {
    if (m_StartButton) m_StartButton->SetEnabled(tapEnabled());
}

// May be called again to rebind the button: the old subscriptions go first, while m_Ability still
// points to the controller that holds them. A controller without a usedAbility gives the locked
// look and no subscriptions. An empty hero leaves the names and element colours as they were.
void AbilityInfoGui::Preset(Engine::Ref<AbilityController> ability, Engine::Ref<Hero> hero) {
    UnhookEvents();
    m_Ability = std::move(ability);
    ResetFlash();
    m_HasAbility = m_Ability && m_Ability->usedAbility;
    if (m_LockedLook) m_LockedLook->SetActive(!m_HasAbility);
    if (m_ProgressDisplay) {
        m_ProgressDisplay->SetLocked(!m_HasAbility);
        m_ProgressDisplay->SetIcon(m_Ability ? m_Ability->gameSpriteLook() : std::string());
        m_ProgressDisplay->Rewrite();
    }
    if (hero) {
        if (m_MenuTexturesLoader && m_HeroTexture) {
            m_MenuTexturesLoader->SetTexture(hero->textureAsset(), m_LoadedTexture, m_HeroTexture);
            if (auto rect = Engine::RectTransform::Of(m_HeroTexture->gameObject()))
                rect->SetAnchoredPosition(hero->faceOffsetForMissionProgress());
        }
        // An element without a definition keeps the current colours and sprite; the names are
        // still set.
        auto preset = ElementTypeGui::GetDefinition(hero->damageType());
        if (preset) {
            if (m_GlowColor) m_GlowColor->SetColor(preset->gameElementColor.WithAlpha(0.5f));
            if (m_HighlightColor) m_HighlightColor->SetColor(preset->gameElementColor);
            if (m_HeroElement) m_HeroElement->SetSprite(preset->gameDamageNumbersSpriteName);
        }
        if (m_HeroName) {
            m_HeroName->SetText(hero->name());
            // Both names start out transparent and are faded in by AnimateAbility.
            m_HeroName->SetAlpha(0);
        }
        if (m_AbilityName) {
            auto item = hero->items().ability;
            m_AbilityName->SetText(item ? item->name() : std::string());
            if (preset) m_AbilityName->SetColor(preset->gameElementTextColor);
            m_AbilityName->SetAlpha(0);
        }
    }
    if (m_AnimationGlow) m_AnimationGlow->SetAlpha(0);
    if (!m_HasAbility) {
        if (m_StartButton) m_StartButton->SetEnabled(false);
        return;
    }
    m_Ability->AbilityStarted.Add(this, &AbilityInfoGui::OnAbilityStarted);
    m_Ability->AbilityEnded.Add(this, &AbilityInfoGui::OnAbilityEnded);
    m_Ability->AbilityChargeUpdated.Add(this, &AbilityInfoGui::OnStateUpdated);
    if (m_StartButton) m_StartButton->Clicked.Add(this, &AbilityInfoGui::OnAbilityClicked);
    // Marks that the handlers are attached, so that UnhookEvents removes them once and does
    // nothing for a locked button.
    m_Bound = true;
    // Has to follow the subscriptions, so that what the controller raises here reaches this
    // button, and ResetFlash, which keeps an ability that is already charged from flashing.
    m_Ability->FireEvents();
    // The routine outlives a rebinding, so a second Preset must not start another one beside it;
    // two would double the reminders.
    if (!m_Reminder.IsRunning() && gameObject().activeInHierarchy()) m_Reminder = StartRoutine(AbilityPulseReminder());
}

void AbilityInfoGui::UnhookEvents() {
    if (m_Bound) {
        if (m_Ability) {
            m_Ability->AbilityStarted.Remove(this, &AbilityInfoGui::OnAbilityStarted);
            m_Ability->AbilityEnded.Remove(this, &AbilityInfoGui::OnAbilityEnded);
            m_Ability->AbilityChargeUpdated.Remove(this, &AbilityInfoGui::OnStateUpdated);
        }
        if (m_StartButton) m_StartButton->Clicked.Remove(this, &AbilityInfoGui::OnAbilityClicked);
        m_Bound = false;
        // With the controller gone, a reminder routine that is still running finds nothing due and
        // a click does nothing.
        m_Ability = {};
    }
    // Done even when nothing was bound, because a locked button can have a portrait loaded too.
    if (m_MenuTexturesLoader && m_HeroTexture)
        m_MenuTexturesLoader->SetTexture(std::nullopt, m_LoadedTexture, m_HeroTexture);
}

void AbilityInfoGui::SetLeftHanded(bool isLeftHand) {
    // Kept for AnimateAbility, which picks the side the ability name slides in from.
    m_IsLeftHand = isLeftHand;
    if (m_HeroPart) {
        auto at = m_HeroPart->anchoredPosition();
        m_HeroPart->SetAnchoredPosition({isLeftHand ? -109.0f : 109.0f, at.y});
    }
    // Half a turn about the vertical axis mirrors the background and the portrait's offset node.
    const Engine::Vector3 turn(0, isLeftHand ? 180.0f : 0.0f, 0);
    if (m_HeroBackground) m_HeroBackground->transform().SetLocalEulerAngles(turn);
    if (m_HeroOffset) m_HeroOffset->transform().SetLocalEulerAngles(turn);
    if (m_HeroMask) {
        // The 4 unit inset changes edge with the hand: the left hand gets offsets 4 and 0, the
        // right hand 0 and -4.
        m_HeroMask->SetOffsetMin({isLeftHand ? 4.0f : 0.0f, m_HeroMask->offsetMin().y});
        m_HeroMask->SetOffsetMax({isLeftHand ? 0.0f : -4.0f, m_HeroMask->offsetMax().y});
    }
    if (m_AnimationPart) {
        m_AnimationPart->SetPivot({isLeftHand ? 1.0f : 0.0f, m_AnimationPart->pivot().y});
        m_AnimationPart->SetAnchoredPosition({isLeftHand ? -150.0f : 150.0f, m_AnimationPart->anchoredPosition().y});
    }
    const auto align = isLeftHand ? Engine::HorizontalAlignment::Right : Engine::HorizontalAlignment::Left;
    for (auto* text : {&m_HeroName, &m_AbilityName})
        if (*text) (*text)->SetAlignment(align, Engine::VerticalAlignment::Middle);
}

void AbilityInfoGui::SetStunned(bool stunned) {
    m_StunEnabled = !stunned;
    UpdateTap();
}

void AbilityInfoGui::OnAbilityClicked() {
    if (m_Ability) m_Ability->StartAbility();
}

// Ready means a fraction of at least 1. The display gets the fraction without its sign, so -0.4 is
// passed on as 0.4, not ready.
void AbilityInfoGui::OnStateUpdated(float fraction, float remainingSeconds) {
    m_AbilityEnabled = fraction >= 1.0f;
    UpdateTap();
    const bool ready = m_AbilityEnabled;
    // Flashes only on the change from not ready to ready. Fractions of 0.9, 1 and 1 give one
    // flash, at the first 1.
    if (ready && !m_LastAbilityState) PlayFlash();
    m_LastAbilityState = ready;
    if (m_ProgressDisplay) m_ProgressDisplay->SetProgress(std::fabs(fraction), remainingSeconds, ready);
}

void AbilityInfoGui::ResetFlash() {
    KillList(m_TweenList);
    for (auto* flash : {&m_FlashSmall, &m_FlashBig})
        if (*flash) {
            (*flash)->SetAlpha(0);
            (*flash)->transform().SetLocalScale({1, 1, 1});
        }
    // Counts as ready from the start, so the first update after Preset does not flash an ability
    // that is already charged. One that is not charged clears this flag with its first update.
    m_LastAbilityState = true;
}

// Both images light up within 0.05 seconds. The small one then fades over 0.5 seconds while
// growing to 2.3 after a 0.1 second delay, so both tweens end at 0.55. The big one fades and grows
// to 4.2 in 0.3 seconds and is done at 0.35.
void AbilityInfoGui::PlayFlash() {
    ResetFlash();
    if (m_FlashSmall) {
        auto small = m_FlashSmall;
        m_TweenList.push_back(Engine::UiTweens::Fade(*small, 1, 0.05f).OnComplete([this, small] {
            // Follow-up tweens join the same list, so that KillList reaches them as well as the
            // first step.
            m_TweenList.push_back(Engine::UiTweens::Fade(*small, 0, 0.5f));
            m_TweenList.push_back(Engine::UiTweens::ScaleTo(small->transform(), {2.3f, 2.3f, 1}, 0.4f).SetDelay(0.1f));
        }));
    }
    if (m_FlashBig) {
        auto big = m_FlashBig;
        m_TweenList.push_back(Engine::UiTweens::Fade(*big, 0.6f, 0.05f).OnComplete([this, big] {
            m_TweenList.push_back(Engine::UiTweens::Fade(*big, 0, 0.3f));
            m_TweenList.push_back(Engine::UiTweens::ScaleTo(big->transform(), {4.2f, 4.2f, 1}, 0.3f));
        }));
    }
}

// The active colour is for abilities that last. One with a duration of zero shows just the banner.
void AbilityInfoGui::OnAbilityStarted(float duration) {
    if (duration > 0 && m_ProgressDisplay) m_ProgressDisplay->ActiveDurationColorChange(true);
    AnimateAbility();
}

void AbilityInfoGui::OnAbilityEnded() {
    if (m_ProgressDisplay) m_ProgressDisplay->ActiveDurationColorChange(false);
}

void AbilityInfoGui::KillList(std::vector<Engine::Tween>& tweens) {
    for (auto& tween : tweens) tween.Kill();
    tweens.clear();
}

// Hides the names as well, since a fade killed halfway would leave them partly visible.
void AbilityInfoGui::KillBanner() {
    KillList(m_PlayTweenList);
    if (m_AbilityName) m_AbilityName->SetAlpha(0);
    if (m_HeroName) m_HeroName->SetAlpha(0);
}

// Plays the banner from the start, cutting off one still running. Times are in multiples of
// m_FrameDur: the ability name slides in over 0 to 14, the hero name over 6 to 18, and they fade
// out from 63 and 67, each taking 7.
void AbilityInfoGui::AnimateAbility() {
    KillBanner();
    if (!m_AbilityName || !m_HeroName) return;
    auto abilityRect = Engine::RectTransform::Of(m_AbilityName->gameObject());
    auto heroRect = Engine::RectTransform::Of(m_HeroName->gameObject());
    if (!abilityRect || !heroRect) return;
    // For the right hand the ability name moves from -55 to -46 and on to 0; for the left hand the
    // signs flip.
    const float side = m_IsLeftHand ? 1.0f : -1.0f;
    const float seven = 7 * m_FrameDur;
    abilityRect->SetAnchoredPosition({55 * side, abilityRect->anchoredPosition().y});
    heroRect->SetAnchoredPosition({heroRect->anchoredPosition().x, -28});
    m_PlayTweenList.push_back(Engine::UiTweens::Fade(*m_AbilityName, 1, 5 * m_FrameDur));
    m_PlayTweenList.push_back(
        Engine::UiTweens::AnchoredX(*abilityRect, 46 * side, seven).OnComplete([this, abilityRect, seven] {
            m_PlayTweenList.push_back(Engine::UiTweens::AnchoredX(*abilityRect, 0, seven));
        }));
    m_PlayTweenList.push_back(Engine::UiTweens::Fade(*m_HeroName, 1, 0.1f).SetDelay(6 * m_FrameDur));
    // The hero name rises from -28 past its resting place to 12, then settles at -9.
    m_PlayTweenList.push_back(Engine::UiTweens::AnchoredY(*heroRect, 12, 5 * m_FrameDur)
                                  .SetDelay(6 * m_FrameDur)
                                  .OnComplete([this, heroRect, seven] {
                                      m_PlayTweenList.push_back(Engine::UiTweens::AnchoredY(*heroRect, -9, seven));
                                  }));
    // The names stay up on the real clock, so that a slowed fight does not keep them longer.
    m_PlayTweenList.push_back(
        Engine::UiTweens::Fade(*m_AbilityName, 0, seven).SetDelay(63 * m_FrameDur).SetUpdate(true));
    m_PlayTweenList.push_back(Engine::UiTweens::Fade(*m_HeroName, 0, seven).SetDelay(67 * m_FrameDur).SetUpdate(true));
}

// Due when the ability is charged and either enough aliens are in view or the ability's group has
// not been triggered since the mission passed the inactivity limit. With a count of 5, the fifth
// visible alien is enough, even if the ability was used before.
bool AbilityInfoGui::ReminderDue() const {
    if (!m_LastAbilityState || !m_Ability || !m_AbilityManager) return false;
    if (m_AlienTargeting && m_GameCamera &&
        static_cast<int32_t>(m_AlienTargeting->GetVisibleAliens(m_GameCamera->transform(), 136.0f).size()) >=
            m_AbilityManager->abilityReminderZombiesCount())
        return true;
    const auto& group = m_Ability->group();
    return group && !group->wasAbilityTriggered() && m_KelvoGameManager &&
           m_KelvoGameManager->timeSinceMissionStart() >= m_AbilityManager->abilityReminderSecondsInactivity();
}

// Resets the ring's scale and alpha first, so that each reminder begins from the same state. The
// alpha rises to 0.65 along the inner curve, then fades out in 0.4 seconds.
void AbilityInfoGui::Pulse() {
    if (!m_AnimationBorderInner) return;
    auto inner = m_AnimationBorderInner;
    inner->transform().SetLocalScale({1, 1, 1});
    inner->SetAlpha(0);
    m_HighlightTweenList.push_back(
        Engine::UiTweens::Fade(*inner, 0.65f, 56 * m_FrameDur)
            .SetEase(m_InnerHighlightAlphaCurve)
            .OnComplete([this, inner] { m_HighlightTweenList.push_back(Engine::UiTweens::Fade(*inner, 0, 0.4f)); }));
}

Engine::Task<> AbilityInfoGui::AbilityPulseReminder() {
    // Has no exit of its own; it runs until the routine is stopped. Waiting comes first, so there
    // is no reminder right after Preset.
    while (true) {
        co_await Engine::Wait::Seconds(kReminderSeconds);
        // The full highlight uses the same inner ring, so a reminder must not play over it.
        if (!m_HighlightAnimationRunning && ReminderDue()) Pulse();
    }
}

void AbilityInfoGui::PlayHighlightSound() {
    if (m_SoundsManager && m_TutorialAbilityGlow) m_SoundsManager->PlayMenuSound(m_TutorialAbilityGlow);
}

void AbilityInfoGui::StartHighlightAnimation() {
    if (m_Reminder.IsRunning()) StopRoutine(m_Reminder);
    // Also removes fade-outs left from StopHighlightAnimation, which would otherwise pull the
    // rings back to transparent.
    KillList(m_HighlightTweenList);
    if (!m_AnimationBorderInner || !m_AnimationBorderMiddle || !m_AnimationBorderOuter) return;
    if (m_AnimationGlow) m_AnimationGlow->SetAlpha(0);
    HighlightRings::Pulse(
        *m_AnimationBorderInner, *m_AnimationBorderMiddle, *m_AnimationBorderOuter, m_InnerHighlightAlphaCurve,
        m_HighlightAlphaCurve, m_OuterHighlightAlphaCurve, [this] { PlayHighlightSound(); }, m_HighlightTweenList);
    if (m_AnimationGlow) m_HighlightTweenList.push_back(Engine::UiTweens::Fade(*m_AnimationGlow, 1, 1));
    m_HighlightAnimationRunning = true;
}

// The ring tweens are killed before the fades are added, or both would write the same alpha. The
// fades go into the list just emptied, where the next start can find them.
void AbilityInfoGui::StopHighlightAnimation() {
    KillList(m_HighlightTweenList);
    for (auto* ring : {&m_AnimationBorderInner, &m_AnimationBorderMiddle, &m_AnimationBorderOuter, &m_AnimationGlow})
        if (*ring) m_HighlightTweenList.push_back(Engine::UiTweens::Fade(**ring, 0, 0.4f));
    m_HighlightAnimationRunning = false;
}

void AbilityInfoGui::OnDisable() {
    KillList(m_TweenList);
    KillBanner();
    // A running highlight keeps its tweens while the button is disabled; reminder pulses and
    // closing fades are dropped.
    if (!m_HighlightAnimationRunning) KillList(m_HighlightTweenList);
}

// Covers the highlight that OnDisable lets run on: its callbacks hold a plain pointer to this
// button.
void AbilityInfoGui::OnDestroy() { KillList(m_HighlightTweenList); }

}  // namespace Kelvo
