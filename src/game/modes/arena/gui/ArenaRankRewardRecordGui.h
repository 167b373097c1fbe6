#pragma once
#include "engine/core/Ref.h"
#include "game/modes/leaderboards/gui/RankRewardRecordGui.h"

namespace Engine {
class GameObject;
}

namespace Kelvo {

class ArenaRank;

/// One rank of an arena bracket with what it pays when the arena ends, and "you are here" on the rank the player
/// holds now. Both arena kinds' rank dialogs rent it from the menu's pool.
class ArenaRankRewardRecordGui : public RankRewardRecordGui {
public:
    static void Describe(Engine::Type<ArenaRankRewardRecordGui>& type);

    /// `currentRank` is the player's, or none.
    void Initialize(const ArenaRank& rank, const ArenaRank* currentRank);

private:
    Engine::Ref<Engine::GameObject> m_YouAreHere;
};

}  // namespace Kelvo
