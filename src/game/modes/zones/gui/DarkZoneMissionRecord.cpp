/*
 * Drives one mission entry through its locked, open and won looks. Initialize takes the mission
 * and the tap callback, and SetLook turns the two state flags into sprites, alphas and visibility.
 * The endless pulse, the finish steps and the unlock steps each have their own tween list, so one
 * can be stopped without the others. Both animations first put the entry back in its earlier look,
 * then play towards the new one and settle it with SetLook. BeforeHide stops everything and
 * disconnects the button, after which Initialize can set the record up again.
 */
#include "game/modes/zones/gui/DarkZoneMissionRecord.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/modes/campaign/map/MapParts.h"
#include "game/modes/campaign/notices/LocationLockedDialog.h"
#include "game/modes/campaign/records/GuiParts.h"
#include "game/modes/zones/dark-zone/DarkZoneMission.h"

namespace Kelvo {

KELVO_REGISTER(DarkZoneMissionRecord);

namespace {
using MapParts::Fade;
using MapParts::KillAll;
using MapParts::SetAlpha;
constexpr float kLockedAlpha = 0.3f;
constexpr const char* kOpenBorder = "kelvo-menu-mission";
constexpr const char* kFinishedBorder = "kelvo-menu-mission-3stars";

// Accepts a missing image, so the pulse code can scale optional parts without checking them.
void Scale(const Engine::Ref<Engine::Image>& image, float scale) {
    if (image) image->transform().SetLocalScale({scale, scale, 1});
}
}  // namespace

void DarkZoneMissionRecord::Describe(Engine::Type<DarkZoneMissionRecord>& type) {
    using R = DarkZoneMissionRecord;
    type.Name("Kelvo::DarkZoneMissionRecord")
        .Base<Engine::Component>()
        .Field("m_Button", &R::m_Button)
        .Field("m_Name", &R::m_Name)
        .Field("m_Power", &R::m_Power)
        .Field("m_Key", &R::m_Key)
        .Field("m_Emblem", &R::m_Emblem)
        .Field("m_Check", &R::m_Check)
        .Field("m_Border", &R::m_Border)
        .Field("m_AnimationBorder", &R::m_AnimationBorder)
        .Field("m_AnimationBorderAlphaCurve", &R::m_AnimationBorderAlphaCurve)
        .Field("m_UnlockMission", &R::m_UnlockMission)
        .Field("m_FinishMission", &R::m_FinishMission);
}

// Each service may be absent. A locked mission's tap then opens nothing, or sounds are skipped,
// while the looks and the tap callback still work.
void DarkZoneMissionRecord::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                      Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                      Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                                      Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_GuiModule = std::move(guiModule.value);
    m_DialogCache = std::move(dialogCache.value);
    m_SoundsManager = std::move(soundsManager.value);
    if (menu.value) m_LocationLockedDialog = menu.value->Reference<LocationLockedDialog>();
}

// May be called again with another mission. A null mission replaces the stored mission and
// callback but leaves the texts, look and pulse untouched.
void DarkZoneMissionRecord::Initialize(Engine::Ref<DarkZoneMission> mission, Tapped onTapped) {
    m_DarkZoneMission = std::move(mission);
    m_OnTapped = std::move(onTapped);
    if (!m_DarkZoneMission) return;
    const bool locked = m_DarkZoneMission->isLocked();
    const bool finished = m_DarkZoneMission->isFinished();
    GuiParts::SetText(m_Name, m_DarkZoneMission->shortMissionName());
    GuiParts::SetText(m_Power, Tarnwick::Core::NumberFormatting::Format(m_DarkZoneMission->requiredPower()));
    SetLook(locked, finished);
    // Only an open, unfinished mission pulses; a record that pulsed for its former mission is
    // stopped here.
    if (locked || finished)
        StopPulse();
    else
        StartPulse();
    // Must follow the assignment of the mission, whose state decides the result: for a finished
    // one the button ends up disabled despite the true.
    SetInteractable(true);
    // The flag keeps repeated calls from adding the handler twice, which would report one tap two
    // times.
    if (m_Button && !m_ButtonConnected) {
        m_Button->onClick.Add(this, &DarkZoneMissionRecord::OnButtonClicked);
        m_ButtonConnected = true;
    }
}

// Locked gives key, emblem and border an alpha of 0.3 and no tick. Finished hides key and emblem,
// shows the tick and swaps the border's sprite. With both flags false everything but the tick
// shows at full alpha.
void DarkZoneMissionRecord::SetLook(bool locked, bool finished) {
    const float alpha = locked ? kLockedAlpha : 1.0f;
    GuiParts::SetActive(m_Check, finished);
    // The finish animation starts the tick at alpha 0, so a stopped fade could have left it faint.
    SetAlpha(m_Check, 1.0f);
    for (const auto& image : {m_Key, m_Emblem}) {
        GuiParts::SetActive(image, !finished);
        SetAlpha(image, alpha);
    }
    if (!m_Border) return;
    m_Border->SetSprite(finished ? kFinishedBorder : kOpenBorder);
    // The border takes the key's tint when there is a key. Only the alpha comes from the state, so
    // a half-done fade on the key does not carry over.
    auto color = m_Key ? m_Key->color() : m_Border->color();
    color.a = alpha;
    m_Border->SetColor(color);
}

// True is only a request: a missing or finished mission keeps the button off. A locked one stays
// tappable, since its tap explains the lock.
void DarkZoneMissionRecord::SetInteractable(bool setActive) {
    if (m_Button) m_Button->SetInteractable(setActive && m_DarkZoneMission && !m_DarkZoneMission->isFinished());
}

void DarkZoneMissionRecord::StartPulse() {
    // A non-empty list means the pulse is already running, so a second call does not stack tweens.
    // Without the animation border the key does not pulse either.
    if (!m_TweenList.empty() || !m_AnimationBorder) return;
    // The tweens start from the current values, so these are reset first; a scale left by an
    // earlier pulse would shorten the next one.
    SetAlpha(m_AnimationBorder, 0.0f);
    Scale(m_AnimationBorder, 1.0f);
    Scale(m_Key, 1.0f);
    m_TweenList.push_back(Fade(m_AnimationBorder, 1.0f, 1.0f)
                              .SetEase(m_AnimationBorderAlphaCurve)
                              .SetLoops(-1, Engine::LoopType::Restart)
                              .SetUpdate(true));
    m_TweenList.push_back(Engine::UiTweens::ScaleTo(m_AnimationBorder->transform(), {1.6f, 1.6f, 1}, 1.0f)
                              .SetLoops(-1, Engine::LoopType::Restart)
                              .SetUpdate(true));
    // Yoyo plays 0.5 s up to 1.2 and 0.5 s back, so the key's full beat lasts one second, the same
    // as one pass of the border.
    if (m_Key)
        m_TweenList.push_back(Engine::UiTweens::ScaleTo(m_Key->transform(), {1.2f, 1.2f, 1}, 0.5f)
                                  .SetLoops(-1, Engine::LoopType::Yoyo)
                                  .SetUpdate(true));
}

// The border's scale is left as it is: at alpha 0 it can't be seen, and StartPulse resets it. The
// key stays visible, so its scale must return to 1.
void DarkZoneMissionRecord::StopPulse() {
    if (m_TweenList.empty()) return;
    KillAll(m_TweenList);
    SetAlpha(m_AnimationBorder, 0.0f);
    Scale(m_Key, 1.0f);
}

void DarkZoneMissionRecord::FadeOutAndHide(const Engine::Ref<Engine::Image>& image, float duration) {
    // The image is captured by value, so this callback does not depend on the record's fields.
    m_FinishTweenList.push_back(Fade(image, 0.0f, duration).SetUpdate(true).OnComplete([image] {
        GuiParts::SetActive(image, false);
        SetAlpha(image, 1.0f);
    }));
}

// Shows the open look first, even if the mission already counts as finished, so there is something
// to fade from. With dur 0.05 each fade takes 0.5 s and the result is 1 s; the delay is not
// included.
float DarkZoneMissionRecord::AnimateFinish(float dur, float delay) {
    KillAll(m_FinishTweenList);
    SetLook(false, false);
    StartPulse();
    const float fade = 10 * dur;
    m_FinishTweenList.push_back(Engine::Tween::DelayedCall(
        delay,
        [this, fade] {
            StopPulse();
            PlaySound(m_FinishMission);
            FadeOutAndHide(m_Key, fade);
            FadeOutAndHide(m_Emblem, fade);
            // The sprite is swapped when the border has faded to 0, so the change itself is never
            // seen. The new border and the tick then fade in together.
            m_FinishTweenList.push_back(Fade(m_Border, 0.0f, fade).SetUpdate(true).OnComplete([this, fade] {
                if (m_Border) m_Border->SetSprite(kFinishedBorder);
                m_FinishTweenList.push_back(Fade(m_Border, 1.0f, fade).SetUpdate(true));
                // Cleared before the tick is activated, or it would flash at full alpha ahead of
                // its fade.
                SetAlpha(m_Check, 0.0f);
                GuiParts::SetActive(m_Check, true);
                m_FinishTweenList.push_back(Fade(m_Check, 1.0f, fade).SetUpdate(true).OnComplete([this] {
                    SetLook(false, true);
                    // Asks the mission again, so the button switches off once the mission is
                    // finished.
                    SetInteractable(true);
                }));
            }));
        },
        this));
    return 20 * dur;
}

// Starts from the locked look, so key, emblem and border rise from 0.3 to 1 over ten times dur
// once the delay has passed.
void DarkZoneMissionRecord::AnimateUnlock(float dur, float delay) {
    KillAll(m_UnlockTweenList);
    SetLook(true, false);
    StopPulse();
    const float fade = 10 * dur;
    m_UnlockTweenList.push_back(Engine::Tween::DelayedCall(
        delay,
        [this, fade] {
            PlaySound(m_UnlockMission);
            for (const auto& image : {m_Key, m_Emblem})
                m_UnlockTweenList.push_back(Fade(image, 1.0f, fade).SetUpdate(true));
            // The three fades are equally long, so the border's end alone settles the look and
            // starts the pulse.
            m_UnlockTweenList.push_back(Fade(m_Border, 1.0f, fade).SetUpdate(true).OnComplete([this] {
                SetLook(false, false);
                StartPulse();
            }));
        },
        this));
}

void DarkZoneMissionRecord::BeforeHide() {
    // Completing a step may start the next one: each list is emptied before it is walked.
    KillAll(m_FinishTweenList);
    KillAll(m_UnlockTweenList);
    // The unlock steps end by starting the pulse, so it is stopped after their list has been dealt
    // with.
    StopPulse();
    if (m_Button && m_ButtonConnected) m_Button->onClick.Remove(this, &DarkZoneMissionRecord::OnButtonClicked);
    m_ButtonConnected = false;
}

// Running it again after a hide does no harm: the lists are empty and the button flag is already
// false.
void DarkZoneMissionRecord::OnDestroy() { BeforeHide(); }

void DarkZoneMissionRecord::OnButtonClicked() {
    if (!m_DarkZoneMission || m_DarkZoneMission->isFinished()) return;
    if (m_DarkZoneMission->isLocked()) {
        const auto dialog = m_LocationLockedDialog ? m_LocationLockedDialog->Value() : nullptr;
        if (!dialog || !m_DialogCache || !m_GuiModule) return;
        // The mission goes into the cache before the dialog is shown, so it is there when the
        // dialog opens.
        m_DialogCache->SetDarkZone(m_DarkZoneMission);
        m_GuiModule->ShowDialog(dialog);
        return;
    }
    if (m_OnTapped) m_OnTapped(m_DarkZoneMission);
}

void DarkZoneMissionRecord::PlaySound(const Tarnwick::Core::SoundsManager::Sound& sound) {
    if (m_SoundsManager && sound) m_SoundsManager->PlayMenuSound(sound, false, 0);
}

}  // namespace Kelvo
