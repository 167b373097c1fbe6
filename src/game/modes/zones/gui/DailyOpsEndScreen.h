#pragma once
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "game/modes/campaign/endscreen/ChallengesEndScreen.h"
#include "game/modes/campaign/endscreen/EndScreenHints.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIGrid;
class GUIMenu;
class GUIPooledGrid;
class GuiPool;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DailyOpQuickPlayButton;
class DailyOpsResetDialog;
class DialogCache;
class GameReward;
class HeroExperienceRewardGUI;
class PlayerDetailManager;
class PowerHint;
class Wallet;
class ZoneLaunchChecks;
class DailyOpMission;
class DailyOpsManager;
class DailyOpsMissionsScreen;

/// The result of a daily operation: victory or defeat, the operation's rung and difficulty, a star for each
/// challenge it completed, the challenges and what the server paid, in the end screens' timed presentation; then
/// replay or continue to the missions screen, or back to a card search in progress. The wins the category has left
/// today stand under the result, red once none is left.
class DailyOpsEndScreen : public ChallengesEndScreen {
public:
    static void Describe(Engine::Type<DailyOpsEndScreen>& type);
    void Construct(Engine::Ref<DailyOpsManager> dailyOpsManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {},
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache = {},
                   Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetailManager = {});

    /// A defeat with hints shows them in place of the challenges and the team.
    bool isHintsLook() const { return m_IsHintsLook; }

protected:
    /// A quick win has no run: it is always a victory, its stars are the operation's and no challenge is shown.
    virtual bool isQuickPlay() const { return false; }
    void Initialize() override;
    void Claim() override;
    const Engine::Ref<DailyOpsManager>& dailyOpsManager() const { return m_DailyOpsManager; }
    const Engine::Ref<DailyOpMission>& dailyOp() const { return m_DailyOp; }
    const Engine::Ref<DialogCache>& dialogCache() const { return m_DialogCache; }
    const Engine::Ref<Tarnwick::Core::GUIMenu>& menu() const { return m_Menu; }
    void OnContinueClicked() override;
    void OnDisable() override;
    void HideForPresentation() override;
    void Present() override;
    void StopPresentation() override;
    /// The category of the operation has no wins left for `count` more: its reset is offered instead; true then.
    bool OfferResetFor(int32_t count);

private:
    void OnReplayClicked() override;
    Engine::Task<> Replay();
    void ShowMissions();
    void UpdateRemainingWins();
    /// The team's experience, or after a defeat the hints on getting stronger, under the challenges.
    void ShowTeamOrHints();
    std::vector<Engine::Ref<Engine::CanvasGroup>> MiddleGroups() const;

    Engine::Ref<Engine::Text> m_WinsText;
    Engine::Ref<Engine::CanvasGroup> m_HeroesCanvasGroup;
    Engine::Ref<Tarnwick::Core::GUIGrid> m_HeroGrid;
    std::vector<Engine::Ref<HeroExperienceRewardGUI>> m_Heroes;
    Engine::Ref<Engine::CanvasGroup> m_HintsCanvasGroup;
    Engine::Ref<Tarnwick::Core::GUIGrid> m_HintsGrid;
    Engine::Ref<PlayerDetailManager> m_PlayerDetailManager;
    std::vector<Engine::Ref<PowerHint>> m_PowerHints;
    EndScreenHints m_HintRecords;
    bool m_IsHintsLook = false;
    Engine::Ref<DailyOpsManager> m_DailyOpsManager;
    Engine::Ref<Tarnwick::Core::GUIMenu> m_Menu;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIReference<DailyOpsResetDialog>> m_ResetDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<DailyOpsMissionsScreen>> m_MissionsScreen;
    Engine::Ref<DailyOpMission> m_DailyOp;
};

/// The result of quick wins of a daily operation, on the same presentation, with the operation's wins left and
/// the quick plays of one to three wins again in place: the shown result is credited first, and the new one is
/// revealed from the start. A count beyond the wins left offers the category's reset.
class DailyOpsQuickPlayEndScreen : public DailyOpsEndScreen {
public:
    static void Describe(Engine::Type<DailyOpsQuickPlayEndScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<Wallet>> wallet = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool = {});

protected:
    bool isQuickPlay() const override { return true; }
    void HideForPresentation() override;
    void Present() override;
    void StopPresentation() override;
    void OnDisable() override;
    /// Nothing was loaded: no cover of the end-screen manager stands before it.
    bool waitsForEndScreenManager() const override { return false; }

private:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDestroy() override;
    void OnContinueClicked() override;
    /// The possible rewards fade in last, over 30 time units from the 40th.
    static constexpr float kPossibleRewardsAt = 40, kPossibleRewardsFade = 30;
    void ShowQuickPlays();
    /// What the operation may pay, each card marked when this result holds it.
    void InitializePossibleRewards();
    void OnQuickPlayClicked(int32_t numberOfQuickWins);

    std::vector<Engine::Ref<DailyOpQuickPlayButton>> m_QuickPlayButtons;
    Engine::Ref<Engine::CanvasGroup> m_PossibleRewardsCanvasGroup;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PossibleRewardGrid;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<Tarnwick::Core::GuiPool> m_GuiPool;
    std::vector<Engine::Ref<GameReward>> m_PossibleRewards;
    std::vector<Engine::Ref<GameReward>> m_ReceivedRewards;
    Engine::Ref<ZoneLaunchChecks> m_Checks;
    bool m_QuickPlaysConnected = false;
};

}  // namespace Kelvo
