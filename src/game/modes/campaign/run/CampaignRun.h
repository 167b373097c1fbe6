#pragma once
#include <string>

namespace Kelvo {

/// The driver's campaign run: a new player who has played the first tutorial wins the campaign's missions `from`
/// to `to` in order, one line each, each by auto-play with the strongest team the account has. The missions before
/// `from` are won first by the operator, with their rewards, so that any stretch plays alone.
class CampaignRun {
public:
    static constexpr int kFirstMission = 1;
    static constexpr int kLastMission = 192;

    /// The run as a scenario; the missions are clamped to the campaign's. After each mission, back at the hub, it
    /// prints the process's size and live objects, and the `census` classes whose count changed most.
    static std::string Script(int from, int to, int census = 0);
};

}  // namespace Kelvo
