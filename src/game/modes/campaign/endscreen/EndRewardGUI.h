#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/menu/rewards/RewardDetails.h"
#include "game/menu/shortcuts/ShortcutLocationManager.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DialogCache;
class GameReward;
class Hero;
class HeroManager;
class SearchForItem;

/// One reward tile of a mission's end: a card with its unlock button and upgrade badge, or an amount of a currency,
/// token, ticket or experience. Its owner hides it before the presentation, drops it in with a sound, and hands it
/// back to the pool after `BeforeHide`; one tile serves many rewards in turn.
class EndRewardGUI : public Engine::Component {
public:
    static void Describe(Engine::Type<EndRewardGUI>& type);
    void Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                   Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Ref<HeroManager> heroManager,
                   Engine::Ref<DialogCache> dialogCache, Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager,
                   Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocationManager = {});

    void Initialize(Engine::Ref<GameReward> reward, bool ignoreCardReward);
    void HideEverythingForAnimation();
    void AnimateReward(float dur, float delay, int soundLayer);
    void BeforeHide();
    /// Presses the unlock button as a tap would, for the tutorials.
    void TutorialUnlockHeroClick();

    const Engine::Ref<GameReward>& reward() const { return m_GameReward; }
    const Engine::Ref<Hero>& hero() const { return m_Hero; }
    Engine::Ref<Engine::RectTransform> clickOverlayRectTransform;

    /// The sprite and the name id a reward of a kind that is not a card shows; empty for a kind without a look.
    struct Look {
        std::string sprite;
        std::string nameId;
    };
    static Look LookOf(const GameReward& reward);
    /// The cards toward what a search needs: the pending amount and what is held, against the search's target; the
    /// target is -1 for a search of no known kind.
    struct SearchProgress {
        int32_t cards = 0;
        int32_t target = -1;
    };
    static SearchProgress ProgressOf(const SearchForItem& search, int32_t pending);
    /// The cards the reward still adds: none once claimed or when the owner asks to ignore them.
    int32_t PendingAmount() const;
    /// The rotation, in degrees about z, that the drop wobble sets with `stepsLeft` steps to go.
    static float WobbleAngle(int stepsLeft);
    /// The rotation of the card shake's step `count` (1 to 4, then 0).
    static float ShakeAngle(int count);

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowLooks();
    bool IsSearchedCard() const;
    void ShowSearchProgress(bool highlighted);
    void ShowCard();
    void SetButtonsInteractable(bool on);
    void ConnectButtons();
    void DisconnectButtons();
    void OnButtonClicked();
    void OnUnlockClicked();
    Engine::Task<> UnlockHero();
    void Wobble();
    void StartShake();
    void ShakeStep();
    void StopShake();
    void KillTweens();

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::RectTransform> m_AnimationRectTransform;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_Highlight;
    Engine::Ref<Engine::Image> m_CardItemSmallCard;
    Engine::Ref<Engine::Image> m_CardCatalystSmallCard;
    Engine::Ref<Engine::Image> m_CardHeroSmallCard;
    Engine::Ref<Engine::GameObject> m_ItemPart;
    Engine::Ref<Engine::Image> m_ItemLook;
    Engine::Ref<Engine::Image> m_FactionImage;
    Engine::Ref<Engine::Text> m_PlayerXpText;
    Engine::Ref<Engine::Text> m_AllianceXpText;
    Engine::Ref<Engine::Text> m_NanobotNumberText;
    Engine::Ref<Engine::Text> m_NanobotXpText;
    Engine::Ref<Engine::GameObject> m_NewHeroPart;
    Engine::Ref<Engine::Text> m_RewardItemName;
    Engine::Ref<Engine::GameObject> m_Notification;
    Engine::Ref<Engine::GameObject> m_ProgressPart;
    Engine::Ref<Engine::Image> m_ProgressBar;
    Engine::Ref<Engine::Text> m_ProgressText;
    Engine::Ref<Engine::Button> m_UnlockButton;
    Engine::Ref<Engine::GameObject> m_Multiplier;
    Engine::Ref<Engine::Text> m_MultiplierText;
    Engine::Ref<Engine::GameObject> m_Particles;
    Tarnwick::Core::SoundsManager::Sound m_RewardDrop;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<ShortcutLocationManager> m_ShortcutLocationManager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<HeroUnlockManager> m_HeroUnlockManager;
    RewardDetails m_Details;

    int m_CountDown = 0;
    float m_Dur = 0;
    Engine::Tween m_CanvasTween;
    Engine::Tween m_AnimTween;
    Engine::Tween m_HideParticleTween;
    Engine::Tween m_ShakeAnimation;
    Engine::Tween m_NameTween;
    int m_ShakeCount = 0;
    bool m_ButtonInitialized = false;
    Engine::Ref<GameReward> m_GameReward;
    Engine::Ref<Hero> m_Hero;
    bool m_IgnoreCardReward = false;
};

}  // namespace Kelvo
