/*
 * Declares a card component meant to be used again and again for different rewards. Its scene
 * parts come in through Describe and its services through Construct; after that the owner drives
 * it with Initialize, for a reveal HideEverythingForAnimation and AnimateReward, and at the end
 * BeforeHide. What it shows derives from the current reward and hero, while a few tween and
 * countdown members carry the drop from step to step. Accessors let the owner read the reward, the
 * card figures and whether a drop has begun.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/tasks/Task.h"
#include "engine/tween/RealTimeTweens.h"
#include "engine/tween/Tween.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/menu/rewards/RewardDetails.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Slider;
class Text;
class UiParticles;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class LocalizationModule;
class MenuTexturesLoader;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CatalystCardSimplified;
class DialogCache;
class GameReward;
class Hero;
class HeroCardSimplified;
class HeroEvolveManager;
class HeroUnlockManager;
class ItemCardSimplified;
class RandomCardGuiLook;
class UpgradedHeroLookGui;

/// The large card that presents one reward in the dialogs that hand rewards out. Its owner rents it, shows a
/// reward, may drop it in with a flash and a shake, redraws it once the reward is claimed and resets it before
/// giving it back. A tap explains the reward; a hero card shows the hero's card progress with its unlock or evolve.
class BigCardReward : public Engine::Component {
public:
    static void Describe(Engine::Type<BigCardReward>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                   Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Ref<DialogCache> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                   Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager,
                   Engine::Optional<Engine::Ref<HeroEvolveManager>> heroEvolveManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager = {});

    /// Resets the card and shows the reward; the caller keeps the reward.
    void Initialize(Engine::Ref<GameReward> reward, bool showBottomHeroProgress);
    // Resets looks, tweens and handlers but keeps the reward, the hero and the card figures, so
    // the accessors still answer until the next Initialize.
    void BeforeHide();
    // Call it between Initialize and AnimateReward; the card stays invisible until a drop or a
    // reset.
    void HideEverythingForAnimation();
    /// Starts the drop after `delay` seconds, counting its steps in frames of `dur` seconds; returns its length.
    float AnimateReward(float dur, float delay);
    void SetContentAlpha(float alpha);
    // Does nothing once a drop has begun.
    void UpdateRewardAfterItWasClaimed();

    const Engine::Ref<GameReward>& reward() const { return m_GameReward; }
    // Empty unless the reward is a hero card.
    const Engine::Ref<Hero>& hero() const { return m_Hero; }
    // Climbs to endCards() while the drop counts, so read it before the drop for the hero's
    // starting number.
    int cards() const { return m_Cards; }
    // May exceed maxCards(), since the reward's whole amount is added.
    int endCards() const { return m_EndCards; }
    // Stays 0 when no progress is shown: no hero card, progress switched off, or a hero at the top
    // tier.
    int maxCards() const { return m_MaxCards; }
    // True from the call of AnimateReward on, so already during its delay.
    bool hasAnimated() const { return !m_Tweens.empty(); }
    Engine::Ref<Engine::RectTransform> unlockButtonRectTransform;

protected:
    void OnDestroy() override;

private:
    void ShowLooks();
    void FillContent();
    void ShowHeroCard();
    void ShowItemPart(const std::string& texture, const std::string& name);
    void SetUnlockLabel();
    void SetProgressLook(float progress);
    void HookButtons();
    void UnhookButtons();
    void DropStep();
    void ShakeStep();
    void AfterShakeStep();
    void StopArrow();
    Engine::Tween Keep(Engine::Tween tween);
    void OnCardClicked();
    Engine::Task<> UnlockHero();
    void OnUnlockClicked();
    void OnEvolveClicked();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_CardContentCanvasGroup;
    Engine::Ref<Engine::RectTransform> m_AnimationRectTransform;
    Engine::Ref<Engine::Image> m_CardBackgroundAnimation;
    Engine::Ref<Engine::Image> m_CardBackgroundSlowAnimation;
    Engine::Ref<Engine::Image> m_CardForegroundAnimation;
    // Eases for the fades of the two back flashes; these defaults hold unless the described field
    // is given another curve.
    Engine::AnimationCurve m_CardBackgroundAnimationCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_CardBackgroundSlowAnimationCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::Ref<Engine::GameObject> m_Particles;
    Engine::Ref<HeroCardSimplified> m_HeroCardSimplified;
    Engine::Ref<ItemCardSimplified> m_ItemCardSimplified;
    Engine::Ref<CatalystCardSimplified> m_CatalystCardSimplified;
    Engine::Ref<RandomCardGuiLook> m_RandomCardGuiLook;
    Engine::Ref<UpgradedHeroLookGui> m_UpgradedHeroGui;
    Engine::Ref<Engine::GameObject> m_ItemPart;
    Engine::Ref<Engine::RawImage> m_ItemTexture;
    Engine::Ref<Engine::Text> m_ItemName;
    Engine::Ref<Engine::Image> m_FactionImage;
    Engine::Ref<Engine::Text> m_NanobotNumberText;
    Engine::Ref<Engine::Text> m_NanobotXpText;
    Engine::Ref<Engine::Text> m_BottomText;
    Engine::Ref<Engine::Text> m_HeroUnlockText;
    Engine::Ref<Engine::CanvasGroup> m_BottomCanvasGroup;
    Engine::Ref<Engine::Image> m_ArrowImage;
    Engine::Ref<Engine::Image> m_ProgressBar;
    Engine::Ref<Engine::Slider> m_ProgressSlider;
    Engine::Ref<Engine::Text> m_ProgressText;
    Engine::Ref<Engine::GameObject> m_BottomButton;
    Engine::Ref<Engine::Button> m_UnlockButton;
    Engine::Ref<Engine::Button> m_EvolveButton;
    Tarnwick::Core::SoundsManager::Sound m_RewardDrop;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_TexturesLoader;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<EventCycleManager> m_EventCycleManager;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<HeroUnlockManager> m_HeroUnlockManager;
    Engine::Ref<HeroEvolveManager> m_HeroEvolveManager;
    RewardDetails m_Details;

    Engine::Ref<GameReward> m_GameReward;
    // Remembered so that a redraw after a claim or an unlock keeps the owner's choice.
    bool m_ShowBottomHeroProgress = true;
    bool m_ButtonInitialized = false;
    // Swings still to come after the present one; 0 is the last.
    int m_CountDown = 0;
    // Seconds of one swing, four frames of the drop.
    float m_Dur = 0;
    // Each AnimateReward replaces it before the later steps read it.
    float m_FrameDur = 1.f / 60.f;
    // Holding anything here is read as having dropped and blocks the redraw after a claim, so only
    // tweens of the drop belong in it.
    Engine::RealTimeTweens m_Tweens;
    // Held apart from m_Tweens because a full bar moves the arrow on a card that never dropped,
    // which must still be redrawn once claimed.
    Engine::Tween m_ArrowTween;
    Engine::Ref<Hero> m_Hero;
    int m_Cards = 0;
    int m_EndCards = 0;
    // The cards needed to unlock a locked hero, or to reach the next tier for an unlocked one.
    int m_MaxCards = 0;
    // Never assigned by this class itself; it is handed to the textures loader with each picture.
    std::string m_LoadedTexture;
};

}  // namespace Kelvo
