#pragma once
#include <cstdint>
#include <string>

#include "framework/server/actions/ServerAction.h"
#include "game/model/wallet/CurrencyType.h"

namespace Kelvo {

/// Currency paid out for a watched ad, named by its placement ("Campaign_Normal_Bucks", "Spin_Double_Reward"); a
/// campaign ad also names its mission, a dark-zone ad its stage and mission.
class WatchCurrencyAdRewardCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<WatchCurrencyAdRewardCommand>& type) {
        type.Name("Kelvo::WatchCurrencyAdRewardCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    /// Where in the dark zone the ad was watched.
    struct DarkZoneStage {
        /// Zero-based; the server counts stages from 1.
        int32_t stageIndex = 0;
        int32_t missionNumber = 0;
    };

    WatchCurrencyAdRewardCommand() = default;
    WatchCurrencyAdRewardCommand(const std::string& source, CurrencyType currency, int32_t amount);
    /// A campaign mission's ad, by the mission's id.
    WatchCurrencyAdRewardCommand(const std::string& source, CurrencyType currency, int32_t amount, int32_t missionId);
    WatchCurrencyAdRewardCommand(const std::string& source, CurrencyType currency, int32_t amount, DarkZoneStage stage);
    std::string id() const override { return "watchcurrencyadreward"; }
};

}  // namespace Kelvo
