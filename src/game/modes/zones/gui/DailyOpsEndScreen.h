#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/modes/campaign/endscreen/MissionEndScreenBase.h"
#include "game/modes/campaign/records/ChallengeTable.h"

namespace Tarnwick::Core {
class GUIMenu;
class GUITable;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DailyOpDialog;
class DailyOpMission;
class DailyOpsManager;
class DailyOpsMissionsScreen;
class GameReward;

/// The result of a daily operation: victory or defeat, the operation's rung and difficulty, a star for each
/// challenge it completed, the challenges and what the server paid, in the end screens' timed presentation; then
/// replay or continue to the missions screen. The rewards are credited on the device once, at the end of the
/// presentation or when the player leaves, whichever is first.
class DailyOpsEndScreen : public MissionEndScreenBase {
public:
    static void Describe(Engine::Type<DailyOpsEndScreen>& type);
    void Construct(Engine::Ref<DailyOpsManager> dailyOpsManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {});

    const std::vector<Engine::Ref<GameReward>>& rewards() const { return m_Rewards; }

protected:
    /// A quick win has no run: it is always a victory, and its stars are the operation's.
    virtual bool isQuickPlay() const { return false; }

private:
    void OnDestroy() override;
    void OnDisable() override;
    void OnBack() override { OnContinueClicked(); }
    void FirstInitialize() override;
    void Initialize() override;
    void HideForPresentation() override;
    void Present() override;
    void StopPresentation() override;
    void Claim();
    void OnContinueClicked();
    void OnReplayClicked();
    void ShowMissions();

    Engine::Ref<Engine::CanvasGroup> m_ChallengesCanvasGroup;
    Engine::Ref<Tarnwick::Core::GUITable> m_Table;
    Engine::Ref<Engine::Button> m_ReplayButton;

    Engine::Ref<DailyOpsManager> m_DailyOpsManager;
    Engine::Ref<Tarnwick::Core::GUIReference<DailyOpsMissionsScreen>> m_MissionsScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<DailyOpDialog>> m_DailyOpDialog;
    Engine::Ref<DailyOpMission> m_DailyOp;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    ChallengeTable m_Challenges;
    bool m_ButtonsConnected = false;
};

/// The result of quick wins of a daily operation, on the same presentation.
class DailyOpsQuickPlayEndScreen : public DailyOpsEndScreen {
public:
    static void Describe(Engine::Type<DailyOpsQuickPlayEndScreen>& type) {
        type.Name("Kelvo::DailyOpsQuickPlayEndScreen").Base<DailyOpsEndScreen>();
    }

protected:
    bool isQuickPlay() const override { return true; }
    /// Nothing was loaded: no cover of the end-screen manager stands before it.
    bool waitsForEndScreenManager() const override { return false; }
};

}  // namespace Kelvo
