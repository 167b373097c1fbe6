#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIScreen.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ArenaLeaderBoardPlayerRecordGui;
class GameModesScreen;
class GameRewardParsing;
class Hero;
class HeroManager;
class HolidayArenaInfoDialog;
class HolidayArenaLeaderBoardClientCache;
class HolidayArenaLookGui;
class HolidayArenaPlayButtonGui;
class HolidayArenaRanksDialog;
class HolidayArenaRewardsDialog;
class RewardCardGui;
namespace HolidayArena {
class HolidayArenaManager;
}

/// The holiday arena of the season: its theme's pictures, name and boss, the time left of the season, the waves
/// left before the boss or the boss fight, the next checkpoint's rewards, a team of the season's heroes filled
/// in, the bracket's leaderboard with the player's row pinned under it, and the play button with the free
/// attempts; its buttons open the season's rules, its checkpoints' rewards and its rank bands.
class HolidayArenaScreen : public Tarnwick::Core::GUIScreen {
public:
    static void Describe(Engine::Type<HolidayArenaScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<HolidayArena::HolidayArenaManager>> manager,
                   Engine::Optional<Engine::Ref<HolidayArenaLeaderBoardClientCache>> leaderboards,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

private:
    void FirstInitialize() override;
    void Initialize() override;
    void Update() override;
    void OnBack() override { OnCloseClicked(); }
    void OnDestroy() override;
    void OnCloseClicked();
    void OnPlayClicked();
    void OnInfoClicked();
    void OnRanksClicked();
    void OnRewardsClicked();
    Engine::Task<> Play();
    void OnLeaderboardUpdated(const std::string& id);
    void ShowTheme();
    void ShowProgress();
    void ShowRewards();
    void ShowTeam();
    void ShowLeaderboard();
    void ShowCountdown(bool forced);
    void ShowPlayButton();

    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<HolidayArenaLookGui> m_Look;
    Engine::Ref<Engine::Text> m_NameText;
    Engine::Ref<Engine::Text> m_BossNameText;
    Engine::Ref<Engine::Text> m_EndTimeText;
    Engine::Ref<Engine::GameObject> m_BossPart;
    Engine::Ref<Engine::GameObject> m_WavePart;
    Engine::Ref<Engine::Text> m_BossInWavesText;
    Engine::Ref<Engine::Text> m_RewardsTitleText;
    std::vector<Engine::Ref<RewardCardGui>> m_RewardCards;
    Engine::Ref<Engine::GameObject> m_NoRewardsPart;
    Engine::Ref<Engine::Text> m_TeamText;
    Engine::Ref<Engine::Text> m_LoadingText;
    std::vector<Engine::Ref<ArenaLeaderBoardPlayerRecordGui>> m_Records;
    Engine::Ref<ArenaLeaderBoardPlayerRecordGui> m_PlayerRecord;
    Engine::Ref<HolidayArenaPlayButtonGui> m_PlayButtonGui;
    Engine::Ref<Engine::Button> m_InfoButton;
    Engine::Ref<Engine::Button> m_RanksButton;
    Engine::Ref<Engine::Button> m_RewardsButton;

    Engine::Ref<HolidayArena::HolidayArenaManager> m_Manager;
    Engine::Ref<HolidayArenaLeaderBoardClientCache> m_Leaderboards;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModesScreen>> m_GameModesScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<HolidayArenaInfoDialog>> m_InfoDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<HolidayArenaRanksDialog>> m_RanksDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<HolidayArenaRewardsDialog>> m_RewardsDialog;
    std::vector<Engine::Ref<Hero>> m_Team;
    int64_t m_ShownTime = -1;
    bool m_UpdatingTime = false;
    bool m_Connected = false;
    bool m_Launching = false;
};

}  // namespace Kelvo
