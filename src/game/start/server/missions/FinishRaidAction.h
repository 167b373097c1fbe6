#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/server/actions/ServerAction.h"
#include "game/start/server/missions/MissionResults.h"

namespace Kelvo {

class GameRewardParsing;
class RaidManager;

/// Ends a raid: its rewards are collected when its time has run out, or it is rushed for a price. The result waits
/// on the raid manager for the raid's screen.
class FinishRaidAction : public Tarnwick::Core::ServerActionOf<Results::FinishRaidResult> {
public:
    static void Describe(Engine::Type<FinishRaidAction>& type) {
        type.Name("Kelvo::FinishRaidAction").Base<Tarnwick::Core::ServerAction>();
    }
    /// What the raid was: its heroes in the order sent, and its durations in seconds.
    struct Raid {
        std::string raidId;
        std::vector<std::string> heroesIds;
        int32_t expectedLength = 0;
        int32_t actualLength = 0;
        bool rushed = false;
    };
    FinishRaidAction() = default;
    /// The claim: the raid's time has run out.
    FinishRaidAction(Engine::Ref<RaidManager> raidManager, Engine::Ref<GameRewardParsing> rewardParsing,
                     const Raid& raid);
    /// The rush: the player pays `cost` to finish it early.
    FinishRaidAction(Engine::Ref<RaidManager> raidManager, Engine::Ref<GameRewardParsing> rewardParsing,
                     const Raid& raid, int32_t cost);
    std::string id() const override { return "finishraid"; }
    void OnSuccess() override;

    std::string raidId;
    std::vector<std::string> heroesIds;
    int32_t expectedLength = 0;
    int32_t expectedLengthInHours = 0;
    int32_t actualLength = 0;
    bool rushed = false;
    /// 0 for the claim.
    int32_t cost = 0;

private:
    Engine::Ref<RaidManager> m_RaidManager;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
};

}  // namespace Kelvo
