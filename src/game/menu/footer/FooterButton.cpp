/*
 * Drives the look and lock state of one footer button. Initialize works out the lock from a config
 * row and the campaign, and SetLock paints it; SetHighlight then paints or animates the selected
 * state, and leaves a locked button alone. AnimateUnlock locks the button afresh, then chains
 * Shake, FadeOutPadlock and a final SetLock(false) through timed callbacks. Highlight and unlock
 * tweens sit in separate lists because the first are finished by completing them and the second
 * are stopped by killing them. FirstInitialize has to load the config before Initialize can find a
 * row.
 */
#include "game/menu/footer/FooterButton.h"

#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/modes/campaign/CampaignManager.h"

namespace Kelvo {

KELVO_REGISTER(FooterButton);

namespace {
constexpr const char* kConfigName = "BottomButtonsConfig";

// A null graphic gives a null rect, so callers can pass an unassigned graphic and test just the
// result.
Engine::Ref<Engine::RectTransform> RectOf(const Engine::Ref<Engine::Graphic>& graphic) {
    return graphic ? graphic->GetComponent<Engine::RectTransform>() : Engine::Ref<Engine::RectTransform>();
}
void SetAlpha(const Engine::Ref<Engine::Graphic>& graphic, float alpha) {
    if (graphic) graphic->SetAlpha(alpha);
}
}  // namespace

void FooterButton::Construct(Engine::Ref<CampaignManager> campaignManager,
                             Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                             Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                             Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator) {
    m_CampaignManager = std::move(campaignManager);
    m_ConfigurationsModule = std::move(configurationsModule);
    m_SoundsManager = std::move(soundsManager.value);
    m_EventAggregator = std::move(eventAggregator);
}

void FooterButton::FirstInitialize() {
    LoadConfig();
    // Dropping the old subscription first keeps a repeated call from leaving two. A data reload
    // only swaps the table here; the lock is not worked out again until Initialize is called.
    m_Disposable.Dispose();
    m_Disposable =
        m_EventAggregator->Subscribe<Tarnwick::Core::IGetDataServerAction>(this, &FooterButton::OnDataLoaded);
    if (button) button->onClick.Add(this, &FooterButton::OnPressed);
}

void FooterButton::OnDestroy() {
    // The subscription and the click handler both point at this button, so they have to go before
    // it does.
    m_Disposable.Dispose();
    if (button) button->onClick.Remove(this, &FooterButton::OnPressed);
}

void FooterButton::LoadConfig() {
    m_BottomButtonsConfig = m_ConfigurationsModule->GetConfig<BottomButtonsConfig>(kConfigName);
}

// No table, no row or a value below 1 means that no mission guards the button, and it comes out
// unlocked. From 1 up the value is a campaign mission id, and a mission that can't be found counts
// as not won, so the button is locked.
void FooterButton::Initialize(BottomButtonsConfig::Ids rowId) {
    const auto row =
        m_BottomButtonsConfig ? m_BottomButtonsConfig->GetRow(rowId) : Engine::Ref<BottomButtonsConfigRow>();
    m_MissionId = row ? row->value() : 0;
    bool lockedNow = false;
    if (m_MissionId >= 1) {
        const auto mission = m_CampaignManager->GetCampaign(m_MissionId);
        lockedNow = !mission || !mission->finishedNormal();
    }
    SetLock(lockedNow);
}

void FooterButton::OnPressed() {
    if (!m_Icon) return;
    // Finishing a punch still under way brings the icon back to its resting scale before that
    // scale is read. Otherwise quick presses would build on each other: a press caught at 1.1
    // would aim for 1.32 and settle at 1.1.
    m_ClickTween.Complete();
    auto& icon = m_Icon->transform();
    const Engine::Vector3 start = icon.localScale();
    m_ClickTween =
        Engine::Tween::To(
            this, [icon = m_Icon] { return icon->transform().localScale(); },
            [icon = m_Icon](Engine::Vector3 scale) { icon->transform().SetLocalScale(scale); }, start * 1.2f, 0.2f)
            .SetLoops(2, Engine::LoopType::Yoyo);
}

void FooterButton::CompleteHighlight() {
    // The list is emptied before its tweens are completed, so nothing that runs on completion can
    // disturb this loop. Completing rather than killing leaves each part at its target instead of
    // halfway.
    for (auto& tween : std::exchange(m_HighlightTweenList, {})) tween.Complete();
}

void FooterButton::SetHighlight(bool highlighted, bool animate) {
    // SetLock has already painted the locked look, and a highlight would overwrite its alphas and
    // heights.
    if (m_Locked) return;
    CompleteHighlight();
    const float on = highlighted ? 1.f : 0.f;
    const float labelAlpha = highlighted ? 1.f : 0.5f;
    const float iconY = highlighted ? kIconRaisedY : kIconRestY;
    const float labelScale = highlighted ? 1.2f : 1.f;
    const float barY = highlighted ? kSelectedOriginalY : kSelectedBottomY;
    // The button can't be pressed again while it is the selected one.
    if (button) button->SetInteractable(!highlighted);

    if (!animate) {
        if (m_CanvasGroup) m_CanvasGroup->SetAlpha(on);
        SetAlpha(m_FillIcon, on);
        SetAlpha(m_Text, labelAlpha);
        SetAlpha(m_SelectedImage, on);
        SetY(m_Icon, iconY);
        SetY(m_FillIcon, iconY);
        if (m_Text) m_Text->transform().SetLocalScale({labelScale, labelScale, 1});
        SetY(m_SelectedImage, barY);
        return;
    }

    // Set after CompleteHighlight, since finishing an old bar sequence can run the callback that
    // clears this flag.
    m_Animating = true;
    if (m_CanvasGroup)
        m_HighlightTweenList.push_back(Engine::Tween::To(
            this, [group = m_CanvasGroup] { return group->alpha(); },
            [group = m_CanvasGroup](float alpha) { group->SetAlpha(alpha); }, on, kHighlightSeconds));
    // Fade and MoveY return an empty tween for an unassigned graphic, so the list may hold entries
    // that drive nothing.
    m_HighlightTweenList.push_back(Fade(m_FillIcon, on, kHighlightSeconds));
    m_HighlightTweenList.push_back(Fade(m_Text, labelAlpha, kHighlightSeconds));
    m_HighlightTweenList.push_back(Fade(m_SelectedImage, on, kHighlightSeconds));
    m_HighlightTweenList.push_back(MoveY(RectOf(m_Icon), iconY, kHighlightSeconds));
    m_HighlightTweenList.push_back(MoveY(RectOf(m_FillIcon), iconY, kHighlightSeconds));
    if (m_Text)
        m_HighlightTweenList.push_back(Engine::Tween::To(
            this, [text = m_Text] { return text->transform().localScale(); },
            [text = m_Text](Engine::Vector3 scale) { text->transform().SetLocalScale(scale); },
            Engine::Vector3(labelScale, labelScale, 1), kHighlightSeconds));

    // The bar jumps above its rest and settles when it comes, and drops out of sight when it goes.
    auto bar = Engine::Sequence::Create(this);
    const auto barRect = RectOf(m_SelectedImage);
    // The bar is put at its starting height whatever it was before. Coming in, it goes from -6 up
    // to 44 and back down to 24; going out, it goes from 24 to -6.
    SetY(m_SelectedImage, highlighted ? kSelectedBottomY : kSelectedOriginalY);
    if (highlighted) {
        bar.Append(MoveY(barRect, kSelectedTopY, kHighlightSeconds).SetEase(Engine::Ease::OutSine));
        bar.Append(MoveY(barRect, kSelectedOriginalY, kHighlightSeconds).SetEase(Engine::Ease::InSine));
    } else {
        bar.Append(MoveY(barRect, kSelectedBottomY, kHighlightSeconds).SetEase(Engine::Ease::InSine));
    }
    // Coming in, the bar takes 0.4 s against 0.2 s for the other parts; going out, it takes the
    // same 0.2 s. Its end therefore marks the end of the whole change.
    bar.OnComplete([this] { m_Animating = false; });
    m_HighlightTweenList.push_back(bar);
}

bool FooterButton::raised() const {
    const auto bar = RectOf(m_SelectedImage);
    const auto icon = RectOf(m_Icon);
    // The heights can be compared exactly because SetHighlight ends on these same constants,
    // animated or not. A missing bar or icon counts as not raised.
    return bar && icon && m_SelectedImage->alpha() > 0.99f && bar->anchoredPosition().y == kSelectedOriginalY &&
           icon->anchoredPosition().y == kIconRaisedY;
}

void FooterButton::SetLock(bool lockedLook) {
    m_Locked = lockedLook;
    SetAlpha(m_LockedIcon, lockedLook ? 1.f : 0.f);
    SetAlpha(m_Icon, lockedLook ? 0.5f : 1.f);
    // Unlocking changes just the flag, the padlock and the icon's alpha. The label, fill and bar
    // stay as they were until SetHighlight paints them.
    if (!lockedLook) return;
    // Running highlight tweens would go on writing to the same alphas and heights, so they are
    // finished before the locked values go in.
    CompleteHighlight();
    m_Animating = false;
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(0);
    SetAlpha(m_Text, 0.25f);
    SetAlpha(m_FillIcon, 0);
    SetAlpha(m_SelectedImage, 0);
    SetY(m_Icon, kIconRestY);
    SetY(m_FillIcon, kIconRestY);
    if (m_Text) m_Text->transform().SetLocalScale({1, 1, 1});
}

void FooterButton::StopUnlock() {
    for (auto& tween : std::exchange(m_UnlockTweenList, {})) tween.Kill();
    m_ShakeAnimation.Kill();
    // Killed tweens stop wherever they were, so the padlock's tilt and size are put back by hand.
    if (m_LockedIcon) {
        m_LockedIcon->transform().SetLocalEulerAngles({0, 0, 0});
        m_LockedIcon->transform().SetLocalScale({1, 1, 1});
    }
}

void FooterButton::AnimateUnlock(float dur, float delay) {
    // Raised before the delay starts, so a caller can wait on the flag as soon as this returns.
    // With dur = 1/60 and no delay, seven swings of 4 units and a closing 14 units make 42 units,
    // or 0.7 s.
    m_AnimatingUnlock = true;
    StopUnlock();
    SetLock(true);
    m_UnlockTweenList.push_back(Engine::Tween::DelayedCall(
        delay,
        [this, dur] {
            if (m_SoundsManager && m_UnlockButtonSound) m_SoundsManager->PlayMenuSound(m_UnlockButtonSound);
            m_ShakeCount = kMaxShakeCount;
            // Shake and FadeOutPadlock run from later callbacks, so the time unit is kept in a
            // member for them.
            m_Duration = dur;
            if (m_LockedIcon) m_LockedIcon->transform().SetLocalEulerAngles({0, 0, 0});
            Shake();
        },
        this));
}

// Plays one swing and lets its completion start the next, counting down from 6. The swing at 0
// brings the padlock upright and then hands over to FadeOutPadlock.
void FooterButton::Shake() {
    const int n = m_ShakeCount;
    // -12, +10, -8, +6, -4, +2 and 0 degrees: each swing the other way and smaller.
    const float degrees = (static_cast<float>(n % 2) - 0.5f) * 4.f * static_cast<float>(n);
    auto rotate = [this, degrees] {
        return Engine::Tween::To(
            this, [icon = m_LockedIcon] { return icon ? icon->transform().localEulerAngles().z : 0.f; },
            [icon = m_LockedIcon](float z) {
                if (icon) icon->transform().SetLocalEulerAngles({0, 0, z});
            },
            degrees, 4 * m_Duration);
    };
    m_ShakeAnimation = rotate();
    if (n >= 1) {
        m_ShakeCount = n - 1;
        m_ShakeAnimation.OnComplete([this] { Shake(); });
    } else {
        m_ShakeAnimation.OnComplete([this] { FadeOutPadlock(); });
    }
}

void FooterButton::FadeOutPadlock() {
    const float dur = m_Duration;
    m_UnlockTweenList.push_back(Fade(m_LockedIcon, 0, 10 * dur));
    if (m_LockedIcon)
        m_UnlockTweenList.push_back(Engine::Tween::To(
            this, [icon = m_LockedIcon] { return icon->transform().localScale(); },
            [icon = m_LockedIcon](Engine::Vector3 scale) { icon->transform().SetLocalScale(scale); },
            m_LockedIcon->transform().localScale() * 4.f, 10 * dur));
    auto colour = [this, dur](const Engine::Ref<Engine::Graphic>& graphic, Engine::Color to) {
        if (!graphic) return;
        m_UnlockTweenList.push_back(Engine::Tween::To(
                                        this, [graphic] { return graphic->color(); },
                                        [graphic](Engine::Color value) { graphic->SetColor(value); }, to, 10 * dur)
                                        .SetDelay(4 * dur));
    };
    colour(m_Icon, KelvoColors::white176());
    colour(m_Text, KelvoColors::whiteHalf());
    // Fourteen units are the 4 of delay plus the 10 of colour change above, so the unlock lands as
    // the last tweens end.
    m_UnlockTweenList.push_back(Engine::Tween::DelayedCall(
        14 * dur,
        [this] {
            // The padlock grew to four times its size while fading; without this the next lock
            // would show it that large.
            if (m_LockedIcon) m_LockedIcon->transform().SetLocalScale({1, 1, 1});
            SetLock(false);
            m_AnimatingUnlock = false;
        },
        this));
}

Engine::Tween FooterButton::Fade(const Engine::Ref<Engine::Graphic>& graphic, float alpha, float seconds) {
    if (!graphic) return {};
    return Engine::Tween::To(
        this, [graphic] { return graphic->alpha(); }, [graphic](float value) { graphic->SetAlpha(value); }, alpha,
        seconds);
}

Engine::Tween FooterButton::MoveY(const Engine::Ref<Engine::RectTransform>& rect, float y, float seconds) {
    if (!rect) return {};
    return Engine::Tween::ToAxis(
        this, [rect] { return rect->anchoredPosition(); },
        [rect](Engine::Vector2 position) { rect->SetAnchoredPosition(position); }, 1, y, seconds);
}

void FooterButton::SetY(const Engine::Ref<Engine::Graphic>& graphic, float y) {
    if (const auto rect = RectOf(graphic)) rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
}

}  // namespace Kelvo
