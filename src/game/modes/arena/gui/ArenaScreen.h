#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIScreen.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ArenaInfoDialog;
class ArenaLeaderBoardClientCache;
class ArenaLeaderBoardPlayerRecordGui;
class ArenaRankRewardsDialog;
class ArenaManager;
class ArenaPlayButtonGui;
class ArenaRequirementGui;
class FindCurrencyDialog;
class GameModesScreen;
class Hero;
class HeroManager;

/// The day's arena: the time left of the day, the player's best wave and the wave the next run starts from, the
/// auto-filled team with the heroes the arena asks for, the bracket's leaderboard with the player's row pinned
/// under it, and the play button with its entry, free or the server's ticket price. A team that lacks a hero the
/// arena asks for cannot start.
// TODO(arena): the rank's look, the rewards and leaderboard dialogs, and the checkpoint rewards.
// TODO(store): the arena store's button.
class ArenaScreen : public Tarnwick::Core::GUIScreen {
public:
    static void Describe(Engine::Type<ArenaScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<ArenaManager>> arenaManager,
                   Engine::Optional<Engine::Ref<ArenaLeaderBoardClientCache>> leaderboards,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

private:
    void FirstInitialize() override;
    void Initialize() override;
    void Update() override;
    void OnBack() override { OnCloseClicked(); }
    void OnDestroy() override;
    void OnCloseClicked();
    void OnInfoClicked();
    void OnRanksClicked();
    void OnPlayClicked();
    Engine::Task<> Play();
    const Engine::Ref<Engine::Button>& PlayButton() const;
    void OnLeaderboardUpdated(const std::string& id);
    void ShowEntry();
    void ShowLeaderboard();
    void ShowCountdown();
    std::string Format(const char* id, const std::string& value) const;

    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Button> m_InfoButton;
    Engine::Ref<Engine::Button> m_RanksButton;
    Engine::Ref<ArenaPlayButtonGui> m_PlayButtonGui;
    Engine::Ref<ArenaRequirementGui> m_ArenaRequirementGui;
    Engine::Ref<Engine::Text> m_TimerText;
    Engine::Ref<Engine::Text> m_BestWaveText;
    Engine::Ref<Engine::Text> m_StartWaveText;
    Engine::Ref<Engine::Text> m_BracketText;
    Engine::Ref<Engine::Text> m_TeamText;
    Engine::Ref<Engine::Text> m_LoadingText;
    std::vector<Engine::Ref<ArenaLeaderBoardPlayerRecordGui>> m_Records;
    Engine::Ref<ArenaLeaderBoardPlayerRecordGui> m_PlayerRecord;

    Engine::Ref<ArenaManager> m_ArenaManager;
    Engine::Ref<ArenaLeaderBoardClientCache> m_Leaderboards;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModesScreen>> m_GameModesScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<ArenaInfoDialog>> m_InfoDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<ArenaRankRewardsDialog>> m_RanksDialog;
    std::vector<Engine::Ref<Hero>> m_Team;
    int64_t m_ShownSeconds = -1;
    bool m_Connected = false;
    bool m_Launching = false;
    bool m_Requirements = true;
};

}  // namespace Kelvo
