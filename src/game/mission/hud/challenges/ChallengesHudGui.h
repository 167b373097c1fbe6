#pragma once
#include <vector>
#include "game/mission/challenges/ChallengesGameGuiManager.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/start/missionrun/KelvoGameManager.h"
#include "game/start/settings/SettingsManager.h"

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
}  // namespace Engine

namespace Kelvo {

class ButtonInGame;
class Challenge;
class GameChallengeGuiRecord;

/// The HUD's fold-out list of the mission's challenges: a button with an arrow opens or closes the rows, and a
/// star per challenge beside it fills when the challenge is met and empties when it fails. Whether the list is
/// open is kept in the player's settings.
class ChallengesHudGui : public Engine::Component {
public:
    static constexpr int kRows = 3;
    static constexpr float kRowWidth = 420;
    static constexpr float kTablePadding = 42;
    static constexpr float kOpenedHeight = 72;
    static constexpr float kClosedHeight = 62;
    static constexpr float kFoldSeconds = 0.2f;
    static constexpr float kStarSeconds = 0.3f;

    static void Describe(Engine::Type<ChallengesHudGui>& type);
    void Construct(Engine::Ref<KelvoPool> pool, Engine::Ref<KelvoGameManager> gameManager,
                   Engine::Ref<ChallengesGameGuiManager> challengesGameGuiManager,
                   Engine::Ref<SettingsManager> settingsManager);

    void FirstInitialize();
    void Initialize();
    void BeforeHide();
    void BeforeDestroy();

    /// Rows and stars for the mission's challenges, as many as it has.
    void ShowChallenges(const std::vector<Engine::Ref<Challenge>>& challenges);
    bool isOpened() const { return m_Opened; }
    const std::vector<Engine::Ref<GameChallengeGuiRecord>>& rows() const { return m_Challenges; }

private:
    void OnDestroy() override { BeforeDestroy(); }
    void OnChallengesClicked();
    void OnChallengeCompleted(int index);
    void OnChallengeFailed(int index);
    void SetOpened(bool opened, float duration);
    Engine::Task<> LayOutTable();
    static void CompleteAll(std::vector<Engine::Tween>& tweens);

    Engine::Ref<Engine::GameObject> m_ChallengesPart;
    Engine::Ref<ButtonInGame> m_ChallengesButton;
    Engine::Ref<Engine::RectTransform> m_ButtonBackground;
    Engine::Ref<Engine::Image> m_ButtonIcon;
    std::vector<Engine::Ref<Engine::Image>> m_FullStars;
    Engine::Ref<Engine::CanvasGroup> m_ChallengesCanvasGroup;
    Engine::Ref<Engine::RectTransform> m_Table;
    Engine::Ref<GameChallengeGuiRecord> m_RowTemplate;
    Engine::AnimationCurve m_ScaleCurve = Engine::AnimationCurve::UnitEaseInOut();

    Engine::Ref<KelvoPool> m_Pool;
    Engine::Ref<KelvoGameManager> m_GameManager;
    Engine::Ref<ChallengesGameGuiManager> m_ChallengesGameGuiManager;
    Engine::Ref<SettingsManager> m_SettingsManager;
    std::vector<Engine::Ref<GameChallengeGuiRecord>> m_Challenges;
    bool m_ConnectedEvents = false;
    bool m_Opened = true;
    std::vector<Engine::Tween> m_TweenList;
    std::vector<Engine::Tween> m_StarTweenList;
};

}  // namespace Kelvo
