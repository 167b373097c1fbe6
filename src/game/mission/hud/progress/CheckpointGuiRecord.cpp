/*
 * Draws one box through three images: the box itself, an icon in its middle and a flash.
 * Initialize sets a still look, ActivateCheckpoint grows the icon and then swaps in the lit box,
 * and FinishCheckpoint plays a check mark and a flash before the box settles on the checkpoint
 * sprite. The tweens these two start directly go into m_TweenList, which StopAnimations kills and
 * empties, so a caller that reuses a box stops it before Initialize.
 */
#include "game/mission/hud/progress/CheckpointGuiRecord.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/menu/presets/KelvoColors.h"

namespace Kelvo {

KELVO_REGISTER(CheckpointGuiRecord);

namespace {
const char* const kBoxEmpty = "kelvo-game-mission-progress-box-empty";
const char* const kBoxCheckpoint = "kelvo-game-mission-progress-box-checkpoint";
const char* const kBoxActual = "kelvo-game-mission-progress-box-actual";
const char* const kBoxInside = "kelvo-game-mission-progress-box-inside";
const char* const kBoxCheck = "kelvo-game-mission-progress-box-check-nostroke";
}  // namespace

void CheckpointGuiRecord::Describe(Engine::Type<CheckpointGuiRecord>& type) {
    type.Name("Kelvo::CheckpointGuiRecord")
        .Base<Engine::Component>()
        .Field("m_RectTransform", &CheckpointGuiRecord::m_RectTransform)
        .Field("m_CheckpointImage", &CheckpointGuiRecord::m_CheckpointImage)
        .Field("m_MiddleIconImage", &CheckpointGuiRecord::m_MiddleIconImage)
        .Field("m_FlashEffectImage", &CheckpointGuiRecord::m_FlashEffectImage)
        .Field("m_FrameDuration", &CheckpointGuiRecord::m_FrameDuration);
}

const std::string& CheckpointGuiRecord::boxSprite() const {
    // The result is a reference, so the fallback for a missing image has to be a static that
    // outlives the call.
    static const std::string none;
    return m_CheckpointImage ? m_CheckpointImage->sprite() : none;
}

void CheckpointGuiRecord::SetPositionX(float x) {
    if (m_RectTransform) m_RectTransform->SetAnchoredPosition({x, m_RectTransform->anchoredPosition().y});
}

void CheckpointGuiRecord::Initialize(bool showCheckpoint) {
    if (m_CheckpointImage) m_CheckpointImage->SetSprite(showCheckpoint ? kBoxCheckpoint : kBoxEmpty);
    if (m_MiddleIconImage) m_MiddleIconImage->gameObject().SetActive(false);
    if (m_FlashEffectImage) m_FlashEffectImage->gameObject().SetActive(false);
}

void CheckpointGuiRecord::ActivateCheckpoint(const Engine::AnimationCurve& activationScaleCurve) {
    if (!m_CheckpointImage || !m_MiddleIconImage) return;
    m_CheckpointImage->SetSprite(kBoxEmpty);
    m_MiddleIconImage->SetSprite(kBoxInside);
    m_MiddleIconImage->SetNativeSize();
    m_MiddleIconImage->transform().SetLocalScale({0.2f, 0.2f, 1});
    m_MiddleIconImage->SetColor(KelvoColors::white176());
    m_MiddleIconImage->gameObject().SetActive(true);
    if (m_FlashEffectImage) m_FlashEffectImage->gameObject().SetActive(false);
    m_TweenList.push_back(Engine::UiTweens::Fade(*m_MiddleIconImage, 1, Frames(33)));
    // The scale runs 35 frames against the fade's 33, so its completion ends the whole step: at
    // the default 1/60 s a frame, about 0.58 s against 0.55 s. The icon has finished fading in
    // before it is hidden and the lit box takes its place.
    auto scale = Engine::UiTweens::ScaleTo(m_MiddleIconImage->transform(), {1, 1, 1}, Frames(35));
    // A curve without keys is not applied, which leaves the tween its own easing.
    if (activationScaleCurve.length() > 0) scale.SetEase(activationScaleCurve);
    m_TweenList.push_back(scale.OnComplete([this] {
        m_MiddleIconImage->gameObject().SetActive(false);
        m_CheckpointImage->SetSprite(kBoxActual);
    }));
}

void CheckpointGuiRecord::FinishCheckpoint() {
    // A running activation drives the same icon and box, so its tweens stop before the new look is
    // set; otherwise its completion could hide the check mark.
    StopAnimations();
    if (!m_CheckpointImage || !m_MiddleIconImage || !m_FlashEffectImage) return;
    m_CheckpointImage->SetSprite(kBoxActual);
    m_MiddleIconImage->SetSprite(kBoxCheck);
    m_MiddleIconImage->SetNativeSize();
    m_MiddleIconImage->transform().SetLocalScale({0.01f, 0.01f, 1});
    m_MiddleIconImage->SetColor(KelvoColors::white());
    m_MiddleIconImage->gameObject().SetActive(true);
    m_FlashEffectImage->SetSprite(kBoxInside);
    m_FlashEffectImage->SetAlpha(0.75f);
    m_FlashEffectImage->transform().SetLocalScale({0.01f, 0.01f, 1});
    m_FlashEffectImage->gameObject().SetActive(false);
    Engine::Transform* icon = &m_MiddleIconImage->transform();
    // The check mark overshoots to 2.2 times its size in 10 frames, then settles to its normal
    // size in 7.5.
    m_TweenList.push_back(Engine::UiTweens::ScaleTo(*icon, {2.2f, 2.2f, 1}, Frames(10)).OnComplete([this, icon] {
        Engine::UiTweens::ScaleTo(*icon, {1, 1, 1}, Frames(7.5f));
    }));
    // The flash's two waits count real time; its scale and fade run on game time.
    m_TweenList.push_back(Engine::Tween::DelayedCall(
        Frames(12),
        [this] {
            m_FlashEffectImage->gameObject().SetActive(true);
            Engine::UiTweens::ScaleTo(m_FlashEffectImage->transform(), {3.2f, 3.2f, 1}, Frames(15));
        },
        this, true));
    // At normal game speed the flash appears at frame 12 and grows until frame 27, while the fade
    // runs from frame 17 to frame 30. The fade ends last, so it does the cleaning up, half a
    // second after the call with the default frame length.
    m_TweenList.push_back(Engine::Tween::DelayedCall(
        Frames(17),
        [this] {
            Engine::UiTweens::Fade(*m_FlashEffectImage, 0, Frames(13)).OnComplete([this] {
                m_MiddleIconImage->gameObject().SetActive(false);
                m_FlashEffectImage->gameObject().SetActive(false);
                m_CheckpointImage->SetSprite(kBoxCheckpoint);
            });
        },
        this, true));
}

void CheckpointGuiRecord::StopAnimations() {
    for (auto& tween : m_TweenList) tween.Kill();
    m_TweenList.clear();
}

}  // namespace Kelvo
