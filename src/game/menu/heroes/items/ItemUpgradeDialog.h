#pragma once
#include <functional>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/tween/RealTimeTweens.h"
#include "engine/tween/Tween.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/menu/heroes/cards/CardDrainTimeline.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Slider;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIGrid;
}

namespace Kelvo {

class DialogCache;
class HeroManager;
class IItem;
class ItemCardSimplified;
class ItemProgressGuiPart;
class ItemUpgradeStatGUIRecord;
class SettingsManager;
class Wallet;

/// Presents an item upgrade that has just been bought: the consumed card flies in, drains its counter and
/// bursts, then the item appears with its level and grade bar moving on and each growing statistic turning from
/// its old value into the new. It is shown before the model changes, so it reads the old values as it
/// initialises and the new ones as it animates. A tap skips to the end; continue closes it.
class ItemUpgradeDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<ItemUpgradeDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Engine::Container>> container,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                   Engine::Ref<HeroManager> heroManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                   Engine::Ref<Wallet> wallet, Engine::Optional<Engine::Ref<SettingsManager>> settingsManager,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache);

    static constexpr int kStartSoundLayer = 33;
    static constexpr int kSkipSoundLayer = 34;

    /// The presentation runs; the item tutorial waits for its end.
    bool animating() const { return m_Animating; }
    int numberOfStats() const { return m_NumberOfStats; }
    int cards() const { return m_Cards; }
    const Engine::Ref<Engine::RectTransform>& continueButtonRectTransform() const { return m_ContinueRect; }
    /// The continue button's resting height for a number of rows, before and after it rises.
    static float ContinueStartY(int rows);
    static float ContinueEndY(int rows) { return ContinueStartY(rows) - 6; }

    void SkipAnimation();
    void OnContinueClicked();

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Ref<IItem> item() const;
    void InitializeStats(const IItem& item);
    void HideEverything();
    void StartAnimation();
    void OnCardGrown();
    CardDrainTimeline::Parts CardParts() const;
    void SecondPartOfAnimation();
    void SetEndState();
    void StopTweens();
    Engine::Tween Keep(Engine::Tween tween);
    void At(float seconds, std::function<void()> action);
    void PlaySound(const Tarnwick::Core::SoundsManager::Sound& sound, int layer);
    void WriteCards();
    void SetParticles(const Engine::Ref<Engine::GameObject>& particles, bool on);

    Engine::Ref<Engine::Image> m_TopGlow;
    Engine::Ref<Engine::Text> m_ItemName;
    Engine::Ref<Engine::CanvasGroup> m_CardProgressCanvasGroup;
    Engine::Ref<Engine::RectTransform> m_CardProgressRectTransform;
    Engine::Ref<Engine::Image> m_CardProgressArrow;
    Engine::Ref<Engine::Slider> m_CardProgressSlider;
    Engine::Ref<Engine::Text> m_CardProgressText;
    Engine::Ref<Engine::Image> m_MiddleGlow;
    Engine::Ref<Engine::GameObject> m_ParticlesFlow;
    Engine::Ref<Engine::GameObject> m_ParticlesExplode;
    Engine::Ref<Engine::CanvasGroup> m_CardCanvasGroup;
    Engine::Ref<Engine::RectTransform> m_CardShadow;
    Engine::Ref<Engine::RectTransform> m_CardParent;
    Engine::Ref<ItemCardSimplified> m_ItemCardSimplified;
    Engine::Ref<Engine::Image> m_CardAnimation;
    Engine::Ref<Engine::CanvasGroup> m_ItemCanvasGroup;
    Engine::Ref<Engine::RawImage> m_ItemTexture;
    Engine::Ref<ItemProgressGuiPart> m_ItemProgress;
    Engine::Ref<Tarnwick::Core::GUIGrid> m_StatGrid;
    std::vector<Engine::Ref<ItemUpgradeStatGUIRecord>> m_Stats;
    Engine::Ref<Engine::CanvasGroup> m_BottomCanvasGroup;
    Engine::Ref<Engine::RectTransform> m_ContinueRect;
    Engine::Ref<Engine::Button> m_ContinueButton;
    Engine::AnimationCurve m_ItemNameCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::AnimationCurve m_CardProgressPositionCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::AnimationCurve m_CardProgressArrowScaleCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::AnimationCurve m_CardProgressArrowPositionCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::AnimationCurve m_CardShadowScaleCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::AnimationCurve m_CardParentScaleCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::AnimationCurve m_CardAnimationFadeCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::AnimationCurve m_CardAnimationScaleCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::AnimationCurve m_ItemLookScaleCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::AnimationCurve m_ContinueButtonCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Tarnwick::Core::SoundsManager::Sound m_UpgradeStartSound;
    Tarnwick::Core::SoundsManager::Sound m_UpgradeDropSound;
    Tarnwick::Core::SoundsManager::Sound m_UpgradeEndSound;
    float m_Dur = 1.f / 60.f;

    Engine::Ref<Engine::Container> m_Container;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_TexturesLoader;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<SettingsManager> m_SettingsManager;
    Engine::Ref<DialogCache> m_DialogCache;

    Engine::RealTimeTweens m_Tweens;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader::LoadedTexture> m_LoadedTexture =
        Engine::New<Tarnwick::Core::MenuTexturesLoader::LoadedTexture>();
    int m_Cards = 0;
    int m_MaxCards = 0;
    int m_NumberOfStats = 0;
    bool m_StartAnimation = false;
    bool m_Animating = false;
    bool m_PlayedEndSound = false;
    bool m_MutedStartLayer = false;
};

}  // namespace Kelvo
