#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/modes/campaign/endscreen/MissionEndScreenBase.h"

namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ArenaLeaderBoardPlayerRecordGui;
class ArenaManager;
class ArenaScreen;
class GameReward;

/// The end of an arena run: the waves counted up from the run's start to the wave reached, the player's place
/// on the bracket's leaderboard as the server gave it with the rows around it, and the server's rewards, which
/// are handed to the wallet once; continue goes back to the arena screen.
// TODO(arena): the checkpoint bar of the waves, the boss's damage counted up past the last wave, and the
// auto-launch of the next run.
class ArenaEndScreen : public MissionEndScreenBase {
public:
    static void Describe(Engine::Type<ArenaEndScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<ArenaManager>> arenaManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

private:
    void FirstInitialize() override;
    void Initialize() override;
    void HideForPresentation() override;
    void Present() override;
    void StopPresentation() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnBack() override { OnContinueClicked(); }
    void OnContinueClicked();
    void ShowWave(int32_t wave);
    void ShowNeighbourhood();
    void Claim();

    Engine::Ref<Engine::CanvasGroup> m_WavesCanvasGroup;
    Engine::Ref<Engine::Text> m_WavesText;
    Engine::Ref<Engine::Text> m_PositionText;
    std::vector<Engine::Ref<ArenaLeaderBoardPlayerRecordGui>> m_Records;

    Engine::Ref<ArenaManager> m_ArenaManager;
    Engine::Ref<Tarnwick::Core::GUIReference<ArenaScreen>> m_ArenaScreen;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    bool m_Connected = false;
};

}  // namespace Kelvo
