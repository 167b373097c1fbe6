#pragma once
#include <cstdint>
#include <string>

#include "game/model/records/core/Enums.h"
#include "local/server/LocalServerFixture.h"

namespace Kelvo::Local {

/// A player signed in to a server that takes control requests, with what the runs of both arenas post and read:
/// a run's end after a number of waves, and the soft currency among its rewards.
class ArenaRunFixture : public LocalServerFixture {
protected:
    void Configure(GameServerSettings& settings) override { settings.control = true; }
    void SetUp() override {
        LocalServerFixture::SetUp();
        token = SignIn("ann");
    }
    /// The end of a run of 90 seconds, posted to `endpoint`.
    Engine::Json EndRun(const std::string& endpoint, const std::string& waves, const std::string& damage) {
        return Post(endpoint, {{"token", token},
                               {"arenaTime", "90000"},
                               {"bossDamage", damage},
                               {"waveReached", waves},
                               {"checkPointsTime", "40000"},
                               {"lastWaveTime", "12000"},
                               {"requestNewData", "False"},
                               {"heroes", "{}"},
                               {"heroId", "Gray"}});
    }
    /// The amount of one `RewardType` among a reply's rewards.
    static int64_t Paid(const Engine::Json& rewards, int64_t type) {
        int64_t amount = 0;
        for (const Engine::Json& reward : rewards.items())
            if (reward.Find("type")->AsInt() == type) amount += reward.Find("amount")->AsInt();
        return amount;
    }
    static int64_t Soft(const Engine::Json& rewards) { return Paid(rewards, static_cast<int64_t>(RewardType::Soft)); }

    std::string token;
};

}  // namespace Kelvo::Local
