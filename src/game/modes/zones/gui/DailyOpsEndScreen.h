#pragma once
#include "engine/core/Ref.h"
#include "game/modes/campaign/endscreen/ChallengesEndScreen.h"

namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DailyOpDialog;
class DailyOpMission;
class DailyOpsManager;
class DailyOpsMissionsScreen;

/// The result of a daily operation: victory or defeat, the operation's rung and difficulty, a star for each
/// challenge it completed, the challenges and what the server paid, in the end screens' timed presentation; then
/// replay or continue to the missions screen.
class DailyOpsEndScreen : public ChallengesEndScreen {
public:
    static void Describe(Engine::Type<DailyOpsEndScreen>& type) {
        type.Name("Kelvo::DailyOpsEndScreen").Base<ChallengesEndScreen>();
    }
    void Construct(Engine::Ref<DailyOpsManager> dailyOpsManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {});

protected:
    /// A quick win has no run: it is always a victory, its stars are the operation's and no challenge is shown.
    virtual bool isQuickPlay() const { return false; }

private:
    void Initialize() override;
    void Claim() override;
    void OnContinueClicked() override;
    void OnReplayClicked() override;
    void ShowMissions();

    Engine::Ref<DailyOpsManager> m_DailyOpsManager;
    Engine::Ref<Tarnwick::Core::GUIReference<DailyOpsMissionsScreen>> m_MissionsScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<DailyOpDialog>> m_DailyOpDialog;
    Engine::Ref<DailyOpMission> m_DailyOp;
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
