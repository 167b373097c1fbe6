#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Kelvo {

class GameRewardParsing;
class HolidayArenaLeaderBoardClientCache;
class HolidayArenaRankRecordGui;
namespace HolidayArena {
class HolidayArenaManager;
}

/// The rank bands of the player's holiday arena bracket with what each pays at the season's end, the player's own
/// band, as the bracket's cached leaderboard places the player, marked.
class HolidayArenaRanksDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<HolidayArenaRanksDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<HolidayArena::HolidayArenaManager>> manager,
                   Engine::Optional<Engine::Ref<HolidayArenaLeaderBoardClientCache>> leaderboards,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing);

    /// The band of a position on a board of `count` rows: the first whose rule takes it; -1 for none.
    template <class Definitions>
    static int32_t CurrentBand(const Definitions& definitions, int64_t count, int32_t position) {
        for (size_t i = 0; i < definitions.size(); ++i)
            if (position > 0 && definitions[i]->IsCorrectRank(count, position)) return static_cast<int32_t>(i);
        return -1;
    }

private:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDestroy() override;
    void OnCloseClicked();

    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Text> m_TitleText;
    std::vector<Engine::Ref<HolidayArenaRankRecordGui>> m_Records;
    Engine::Ref<HolidayArena::HolidayArenaManager> m_Manager;
    Engine::Ref<HolidayArenaLeaderBoardClientCache> m_Leaderboards;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    bool m_Connected = false;
};

}  // namespace Kelvo
