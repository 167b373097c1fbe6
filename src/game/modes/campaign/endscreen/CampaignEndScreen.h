#pragma once
#include <vector>
#include "game/menu/tutorial/menu/MenuTutorialQuickWinHard.h"

#include "game/modes/campaign/endscreen/CampaignEndScreenBase.h"
#include "game/modes/campaign/endscreen/EndScreenHints.h"

namespace Tarnwick::Core {
class GUIGrid;
class GUITable;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ChallengeGuiRecord;
class EndGameReward;
class GameReward;
class HeroExperienceRewardGUI;
class GuiTutorial;
class GuiTutorialClaimDailyTasks;
class GuiTutorialOpenCrate;
class GuiTutorialReceivingItemCard;
class PlayerDetailManager;
class PowerHint;

/// Closes a played campaign mission, won or lost: world and mission names with the result, the difficulty, the
/// stars, the three challenges, the rewards the server granted (with an ad that multiplies a first win's currency),
/// the heroes' experience, or after a defeat hints on how to get stronger. It leads back to the map, replays the
/// mission or resets the day's Hard plays. The rewards are claimed on the device once, at the first of the end of
/// the reward part, continue, replay or hiding.
class CampaignEndScreen : public CampaignEndScreenBase {
public:
    static void Describe(Engine::Type<CampaignEndScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetailManager,
                   Engine::Optional<Engine::Ref<GuiTutorialClaimDailyTasks>> claimTutorial,
                   Engine::Optional<Engine::Ref<GuiTutorialOpenCrate>> crateTutorial = {},
                   Engine::Optional<Engine::Ref<GuiTutorialReceivingItemCard>> itemCardTutorial = {},
                   Engine::Optional<Engine::Ref<MenuTutorialQuickWinHard>> quickWinHardTutorial = {});

    bool animating() const { return m_Animating; }
    bool animatingRewards() const { return m_AnimatingRewards; }
    bool isHintsLook() const { return m_IsHintsLook; }
    int starCount() const { return m_StarCount; }
    const std::vector<Engine::Ref<EndGameReward>>& rewards() const { return m_Rewards; }
    /// The rect of the first live card-reward tile, else the reward grid's; the hero-card variant counts only hero
    /// cards.
    Engine::Ref<Engine::RectTransform> itemCardRewardRectTransform() const { return CardRewardRect(false); }
    Engine::Ref<Engine::RectTransform> heroCardRewardRectTransform() const { return CardRewardRect(true); }
    void TutorialClickOnHeroCard();

    /// The entries of the reward part: the end-screen rewards of the list in order, a hard or soft currency offered
    /// for an ad while allowed, the soft currency moved to the front when asked, then sorted.
    static std::vector<Engine::Ref<EndGameReward>> BuildRewards(const std::vector<Engine::Ref<GameReward>>& rewards,
                                                                bool hardOffer, bool softOffer, int32_t softMultiplier,
                                                                bool moveBucksToFront);

    void OnContinueClicked();
    void OnReplayClicked();
    void OnWatchAdForBuffReplayClicked();

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void Show() override;
    void OnBack() override { OnContinueClicked(); }
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void HideForPresentation() override;
    void StopPresentation() override;
    void Present() override;
    Engine::Ref<Engine::GameObject> RentTile(int index);
    void ReleaseTile(const Engine::Ref<Engine::GameObject>& item);
    void InitializeBottomBar() override;
    void OnAdStateUpdate() override;

private:
    void InitializeRewards(const std::vector<Engine::Ref<GameReward>>& rewards);
    void InitializeChallenges();
    void InitializeHeroes(const std::vector<Engine::Ref<GameReward>>& rewards);
    void InitializeHints();
    void EndRewardPart();
    void ShowInterstitialOnce();
    void ReturnHints();
    void OnRewardsUpdatedAfterAd();
    void OnBuffChosen(int answer);
    Engine::Ref<Engine::RectTransform> CardRewardRect(bool heroOnly) const;
    void ShowScreenNamed(const char* name);

    Engine::Ref<Engine::CanvasGroup> m_HeroesCanvasGroup;
    Engine::Ref<Tarnwick::Core::GUIGrid> m_HeroGrid;
    std::vector<Engine::Ref<HeroExperienceRewardGUI>> m_Heroes;
    Engine::Ref<Engine::CanvasGroup> m_ChallengesCanvasGroup;
    Engine::Ref<Tarnwick::Core::GUITable> m_Table;
    Engine::Ref<Engine::CanvasGroup> m_HintsCanvasGroup;
    Engine::Ref<Tarnwick::Core::GUIGrid> m_HintsGrid;
    Engine::Ref<Engine::GameObject> m_1ButtonPart;
    Engine::Ref<Engine::GameObject> m_2ButtonPart;
    Engine::Ref<Engine::Button> m_ReplayButton;
    Engine::Ref<Engine::Button> m_WatchAdForBuffReplayButton;

    Engine::Ref<PlayerDetailManager> m_PlayerDetailManager;
    /// The menu steps that lead on from here through the footer of the game modes.
    std::vector<Engine::Ref<GuiTutorial>> m_GameModesTutorials;
    Engine::Ref<MenuTutorialQuickWinHard> m_QuickWinHardTutorial;

    std::vector<Engine::Ref<EndGameReward>> m_Rewards;
    std::vector<Engine::Ref<ChallengeGuiRecord>> m_Challenges;
    std::vector<Engine::Ref<PowerHint>> m_PowerHints;
    EndScreenHints m_HintRecords;
    bool m_IsHintsLook = false;
    bool m_WatchedInterstitialAd = false;
    bool m_MoveBucksInRewardsToFront = false;
    bool m_Animating = false;
    bool m_AnimatingRewards = false;
    bool m_ButtonsConnected = false;
};

}  // namespace Kelvo
