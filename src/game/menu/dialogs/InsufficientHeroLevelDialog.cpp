/*
 * Shows a picture of the hero upgrade screen with a pulsing frame, and a button that closes the
 * dialogs and starts that screen's level-up button animation. FirstInitialize works out the layout
 * and keeps its scale in m_Scale for the pulse. Initialize then picks a picture and starts the
 * tweens, and OnDisable undoes both, so that the next showing can begin afresh. The upgrade screen
 * is reached through a menu reference that may be missing, so its users test for it first.
 */
#include "game/menu/dialogs/InsufficientHeroLevelDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/heroes/upgrade/HeroUpgradeScreen.h"

namespace Kelvo {

KELVO_REGISTER(InsufficientHeroLevelDialog);

void InsufficientHeroLevelDialog::Describe(Engine::Type<InsufficientHeroLevelDialog>& type) {
    using D = InsufficientHeroLevelDialog;
    type.Name("Kelvo::InsufficientHeroLevelDialog")
        .Base<RequirementDialog>()
        .Field("m_RectTransform", &D::m_RectTransform)
        .Field("m_FakeScreenShot", &D::m_FakeScreenShot)
        .Field("m_ExperienceBorderAnimation", &D::m_ExperienceBorderAnimation)
        .Field("m_ExperienceBorderAnimationCurve", &D::m_ExperienceBorderAnimationCurve)
        .Field("m_LevelUpHeroButton", &D::m_LevelUpHeroButton);
}

// Keeps the reference and not the screen itself: Value() is asked at each use. Without a menu the
// member stays empty; the dialog then falls back to the stand-by picture, and the button only
// closes dialogs.
void InsufficientHeroLevelDialog::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    if (menu.value) m_HeroUpgradeScreen = menu.value->Reference<HeroUpgradeScreen>();
}

void InsufficientHeroLevelDialog::FirstInitialize() {
    RequirementDialog::FirstInitialize();
    Connect(m_LevelUpHeroButton, &InsufficientHeroLevelDialog::OnLevelUpHeroClicked);
    LayOutPicture();
}

// Gives the picture the size of the dialog's own rectangle and a scale taken from its width. If
// either part is missing it returns early, and m_Scale keeps the value it had.
void InsufficientHeroLevelDialog::LayOutPicture() {
    if (!m_RectTransform || !m_IconImage) return;
    auto& picture = m_IconImage->rectTransform();
    picture.SetSizeDelta(m_RectTransform->size());
    m_Scale = PictureScale(m_RectTransform->size().x);
    picture.transform().SetLocalScale({m_Scale, m_Scale, 1});
    if (m_ExperienceBorderAnimation) {
        auto scale = m_ExperienceBorderAnimation->transform().localScale();
        // Only the height follows the picture's scale; the other two axes stay as laid out.
        m_ExperienceBorderAnimation->transform().SetLocalScale({scale.x, m_Scale, scale.z});
    }
    // The window has no notch: its safe area is the whole screen, so only the layout's offsets remain.
    const float y = m_Scale * kButtonHeight - kButtonOffset;
    picture.SetAnchoredPosition({picture.anchoredPosition().x, y});
}

void InsufficientHeroLevelDialog::Initialize() {
    RequirementDialog::Initialize();
    ShowPicture();
    StartPulse();
}

// Makes one image active and the other inactive: the real shot if the screen has one, otherwise
// the stand-by picture, which is loaded only in that case.
void InsufficientHeroLevelDialog::ShowPicture() {
    const auto screen = m_HeroUpgradeScreen ? m_HeroUpgradeScreen->Value() : Engine::Ref<HeroUpgradeScreen>();
    const auto& shot = screen ? screen->screenShot() : Engine::Ref<Engine::Texture>();
    if (m_FakeScreenShot) {
        m_FakeScreenShot->gameObject().SetActive(!shot);
        if (!shot) ShowMenuTexture(FAKE_SCREEN_SHOT, m_LoadedTexture, m_FakeScreenShot);
    }
    if (m_IconImage) {
        m_IconImage->gameObject().SetActive(static_cast<bool>(shot));
        if (shot) m_IconImage->SetTexture(shot);
    }
}

void InsufficientHeroLevelDialog::StartPulse() {
    // A filled list means the pulse was already started; a second pair of tweens would drive the
    // same frame.
    if (!m_ExperienceBorderAnimation || !m_TweenListForLevelUpItem.empty()) return;
    auto frame = m_ExperienceBorderAnimation;
    // The tweens read their starting values from the frame, so it is made transparent and put back
    // to its base scale first.
    frame->SetAlpha(0);
    frame->transform().SetLocalScale({1, m_Scale, 1});
    m_TweenListForLevelUpItem.push_back(Engine::Tween::To(
                                            this, [frame] { return frame->alpha(); },
                                            [frame](float alpha) { frame->SetAlpha(alpha); }, 1.0f, kPulseSeconds)
                                            .SetEase(m_ExperienceBorderAnimationCurve)
                                            .SetLoops(-1, Engine::LoopType::Restart)
                                            .SetUpdate(true));
    // With m_Scale at 1.25 the frame grows from 1.25 to 2.0 in height (1.25 * 1.6) and from 1 to
    // 1.1 in width. It takes as long as the fade, so both start over together.
    m_TweenListForLevelUpItem.push_back(Engine::Tween::To(
                                            this, [frame] { return frame->transform().localScale(); },
                                            [frame](Engine::Vector3 scale) { frame->transform().SetLocalScale(scale); },
                                            Engine::Vector3(1.1f, m_Scale * 1.6f, 1), kPulseSeconds)
                                            .SetLoops(-1, Engine::LoopType::Restart)
                                            .SetUpdate(true));
}

void InsufficientHeroLevelDialog::OnLevelUpHeroClicked() {
    if (m_GuiModule) m_GuiModule->HideAllDialogs();
    if (const auto screen = m_HeroUpgradeScreen ? m_HeroUpgradeScreen->Value() : Engine::Ref<HeroUpgradeScreen>())
        screen->StartLevelUpButtonAnimation();
}

void InsufficientHeroLevelDialog::OnDisable() {
    // The stand-by picture goes back to the loader; the screen's own picture is only let go.
    ShowMenuTexture({}, m_LoadedTexture, m_FakeScreenShot);
    RequirementDialog::OnDisable();
    if (m_IconImage) m_IconImage->SetTexture(nullptr);
    // The tweens repeat without end, so they must be killed here. Emptying the list is also what
    // lets StartPulse run at the next showing.
    for (auto& tween : std::exchange(m_TweenListForLevelUpItem, {}))
        if (tween.IsActive()) tween.Kill();
    if (m_ExperienceBorderAnimation) m_ExperienceBorderAnimation->SetAlpha(0);
}

}  // namespace Kelvo
