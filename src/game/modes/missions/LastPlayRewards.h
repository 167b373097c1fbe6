#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/model/rewards/GameRewardParsing.h"

namespace Kelvo {

class GameReward;

/// The rewards of a mode's last play, for its end screens, and whether the device has granted them. The end
/// request's reply fills the very list `Begin` hands out, so every play starts a list of its own and a reply still
/// pending never fills the next play's.
class LastPlayRewards {
public:
    using List = std::shared_ptr<std::vector<Engine::Ref<GameReward>>>;

    /// A new play's empty list, not granted yet.
    const List& Begin();
    /// A play won at once: the rewards rolled on the device, in the order the end screens show, not granted yet.
    void Rolled(const GameRewardParsing* parsing, const GameRewardParsing::Records& records);
    /// Grants on the device each reward not claimed yet, once, whichever way the player leaves the end screen.
    void ClaimLocally();
    /// The server has granted them already (its day passed during the play), so the device must not.
    void SetClaimedLocally(bool claimed) { m_ClaimedLocally = claimed; }

    const List& list() const { return m_List; }
    std::vector<Engine::Ref<GameReward>>& rewards() const { return *m_List; }

private:
    List m_List = std::make_shared<std::vector<Engine::Ref<GameReward>>>();
    bool m_ClaimedLocally = false;
};

}  // namespace Kelvo
