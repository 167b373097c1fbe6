#pragma once
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/tasks/DisposableBag.h"
#include "engine/tween/RealTimeTweens.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class EventAggregator;
class GUIPooledGrid;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class FinishRaidAction;
class GameReward;
class HeroEvolveManager;
class HeroUnlockManager;
class RaidHeroSlotGui;
class RaidManager;
class RaidSlot;

/// The outcome of a claimed or rushed raid as the server decided it: success or failure, the heroes who went and
/// the rewards, revealed one after another. It waits for the server's answer when it opens before it, and grants
/// the rewards on the device once, when the reveal ends or the dialog closes. Among the rewards stand what a watched
/// ad adds: the hero card the server offered, and the won bucks once more while the day's ads allow it.
class RaidResultDialog : public Tarnwick::Core::GUIDialog {
public:
    /// One card of the rewards; `watchAd` gives it the button that plays the ad.
    struct RaidGameReward {
        bool watchAd = false;
        float alpha = 1;
        std::string watchAdTextLocId;
        std::string instantAdTextLocId;
        Engine::Ref<GameReward> reward;
    };

    static void Describe(Engine::Type<RaidResultDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<RaidManager>> raidManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::EventAggregator>> eventAggregator,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                   Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager,
                   Engine::Optional<Engine::Ref<HeroEvolveManager>> heroEvolveManager);

    const std::vector<RaidGameReward>& rewards() const { return m_Rewards; }
    /// The list of cards as a result shows them: the offered hero card first, then the shown rewards in their order.
    static std::vector<RaidGameReward> RewardList(std::vector<Engine::Ref<GameReward>>& rewards,
                                                  const Engine::Ref<GameReward>& watchAdReward, bool adAvailable,
                                                  bool canDouble);

private:
    void FirstInitialize() override;
    void Initialize() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void InitializeData(bool waitingForResponse);
    void InitializeSuccessFailure(bool isSuccess);
    void InitializeHeroes(const std::vector<Engine::Ref<RaidSlot>>& slotsData);
    /// The rewards sorted in place, and the watch-ad reward offered beside them; a won raid may double its bucks.
    void InitializeRewards(std::vector<Engine::Ref<GameReward>>& rewards, const Engine::Ref<GameReward>& watchAdReward,
                           bool wasWin);
    Engine::Ref<Engine::GameObject> RentCard(int index);
    void FreeCard(const Engine::Ref<Engine::GameObject>& item);
    void UpdateItems();
    void OnRewardsChanged();
    void HideEverythingForAnimation();
    void StartAnimation();
    void AnimateHeader();
    float AnimateCards();
    void FadeIn(const Engine::Ref<Engine::CanvasGroup>& group, float delay, float duration);
    void StopAnimationsBeforeLeavingScreen();
    void OnRaidFinished(const Engine::Ref<FinishRaidAction>& finished);
    void OnCloseClicked();

    float m_Dur = 1.f / 60.f;
    Engine::Ref<Engine::RectTransform> m_Background;
    Engine::Ref<Engine::GameObject> m_WaitingPart;
    Engine::Ref<Engine::GameObject> m_ResultPart;
    Engine::Ref<Engine::CanvasGroup> m_TopCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_GlowCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_ResultCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_HeroesCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_RewardsCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_ButtonsCanvasGroup;
    Engine::Ref<Engine::RectTransform> m_DialogTitle;
    Engine::Ref<Engine::Image> m_Glow;
    std::vector<Engine::Ref<Engine::Image>> m_Borders;
    Engine::Ref<Engine::RectTransform> m_ResultBorder;
    Engine::Ref<Engine::Text> m_ResultText;
    Engine::Ref<Engine::RectTransform> m_LeftWing;
    Engine::Ref<Engine::RectTransform> m_RightWing;
    Engine::AnimationCurve m_HopCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::Ref<Engine::GameObject> m_LeftParticles;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_RewardGrid;
    Engine::Ref<Engine::GameObject> m_EmptyRewards;
    std::vector<Engine::Ref<RaidHeroSlotGui>> m_Slots;
    Engine::Ref<Engine::Button> m_CloseButton;
    Tarnwick::Core::SoundsManager::Sound m_WinSound;
    Tarnwick::Core::SoundsManager::Sound m_LoseSound;

    Engine::Ref<RaidManager> m_RaidManager;
    Engine::Ref<Tarnwick::Core::GuiPool> m_GuiPool;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<HeroUnlockManager> m_HeroUnlockManager;
    Engine::Ref<HeroEvolveManager> m_HeroEvolveManager;
    Engine::DisposableBag m_Subscriptions;
    std::vector<RaidGameReward> m_Rewards;
    Engine::RealTimeTweens m_TweenList;
    float m_LeftWingX = 0;
    float m_RightWingX = 0;
    bool m_WinAnimation = false;
    bool m_ReadyForStart = false;
    bool m_Connected = false;
};

}  // namespace Kelvo
