#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

class GameRewardParsing;
class HolidayArenaRankRecordGui;
namespace HolidayArena {
class HolidayArenaManager;
}

/// The checkpoints of the player's holiday arena bracket along its waves, each with what it pays once a season,
/// then the boss, with the player's progress: the checkpoints passed, the next one marked, those after it dimmed.
class HolidayArenaRewardsDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<HolidayArenaRewardsDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<HolidayArena::HolidayArenaManager>> manager,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing);

    /// The share of the waves and the boss behind the player: all of it in the boss stage.
    static float Progress(int32_t reachedWave, int32_t maxWave, bool boss);

private:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDestroy() override;
    void OnCloseClicked();

    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Text> m_ProgressText;
    Engine::Ref<Engine::Image> m_ProgressImage;
    /// The checkpoints in wave order, then the boss.
    std::vector<Engine::Ref<HolidayArenaRankRecordGui>> m_Records;
    Engine::Ref<HolidayArena::HolidayArenaManager> m_Manager;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    bool m_Connected = false;
};

}  // namespace Kelvo
