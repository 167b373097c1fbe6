#pragma once
#include <vector>

#include "engine/core/Curve.h"
#include "engine/tween/Tween.h"
#include "game/menu/dialogs/RequirementDialog.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class HeroUpgradeScreen;

/// An item or a skill needs a higher hero level: a picture of the hero upgrade screen under the dialog, its
/// level-up button ringed by a pulsing frame, and the way back to that button. Before the screen has a picture of
/// itself a stand-by picture takes its place.
class InsufficientHeroLevelDialog : public RequirementDialog {
public:
    static constexpr const char* FAKE_SCREEN_SHOT = "kelvo-menu-fake-hero-level-overlay";
    /// The picture's layout in canvas units, which goes with the dialog's artwork: the width the picture keeps
    /// of the dialog, the width it is shrunk to, and where the level-up button sits in it.
    static constexpr float kPictureWidth = 494;
    static constexpr float kPictureMargin = 356;
    static constexpr float kButtonHeight = 612;
    static constexpr float kButtonOffset = 247 + 32;
    static constexpr float kPulseSeconds = 0.6f;

    static void Describe(Engine::Type<InsufficientHeroLevelDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    /// The scale of the picture for a dialog of that width.
    static float PictureScale(float dialogWidth) { return kPictureWidth / (dialogWidth - kPictureMargin); }
    float scale() const { return m_Scale; }
    bool pulsing() const { return !m_TweenListForLevelUpItem.empty(); }

    void OnLevelUpHeroClicked();

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;

private:
    void LayOutPicture();
    void ShowPicture();
    void StartPulse();

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::RawImage> m_FakeScreenShot;
    Engine::Ref<Engine::Image> m_ExperienceBorderAnimation;
    Engine::AnimationCurve m_ExperienceBorderAnimationCurve{{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}};
    Engine::Ref<Engine::Button> m_LevelUpHeroButton;

    Engine::Ref<Tarnwick::Core::GUIReference<HeroUpgradeScreen>> m_HeroUpgradeScreen;
    std::vector<Engine::Tween> m_TweenListForLevelUpItem;
    float m_Scale = 0;
};

}  // namespace Kelvo
