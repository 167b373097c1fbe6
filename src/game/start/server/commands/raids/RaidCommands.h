#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/server/actions/ServerAction.h"

// The commands of raids and stimpacks, and the hero-card ad reward that raids hand out. The kept fields are for
// the subscribers of the command's addition and are never posted, nor stored.

/// Hero cards paid out for a watched ad.
class WatchHeroAdRewardCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<WatchHeroAdRewardCommand>& type) {
        type.Name("WatchHeroAdRewardCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    WatchHeroAdRewardCommand() = default;
    WatchHeroAdRewardCommand(const std::string& heroName, int32_t amount);
    std::string id() const override { return "watchheroadreward"; }
};

namespace Kelvo {

/// A raid hero was given a stimpack.
class MotivateHeroCommand : public Tarnwick::Core::ServerAnalyticsCommand {
public:
    static void Describe(Engine::Type<MotivateHeroCommand>& type) {
        type.Name("Kelvo::MotivateHeroCommand").Base<Tarnwick::Core::ServerAnalyticsCommand>();
    }
    MotivateHeroCommand() = default;
    MotivateHeroCommand(std::string heroId, int32_t hardPrice, int32_t stimulationPackPrice);
    std::string id() const override { return "motivatehero"; }

    std::string heroId;
    int32_t price = 0;
    int32_t stimpackPrice = 0;
};

class MotivateDarkZoneHeroCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<MotivateDarkZoneHeroCommand>& type) {
        type.Name("Kelvo::MotivateDarkZoneHeroCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    MotivateDarkZoneHeroCommand() = default;
    explicit MotivateDarkZoneHeroCommand(const std::string& heroId);
    std::string id() const override { return "motivatedarkzonehero"; }
};

class MotivateTitanHeroCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<MotivateTitanHeroCommand>& type) {
        type.Name("Kelvo::MotivateTitanHeroCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    MotivateTitanHeroCommand() = default;
    explicit MotivateTitanHeroCommand(std::string heroId);
    std::string id() const override { return "motivatetitanhero"; }

    /// The hero's id.
    std::string hero;
};

class StartRaidCommand : public Tarnwick::Core::ServerAnalyticsCommand {
public:
    static void Describe(Engine::Type<StartRaidCommand>& type) {
        type.Name("Kelvo::StartRaidCommand").Base<Tarnwick::Core::ServerAnalyticsCommand>();
    }
    StartRaidCommand() = default;
    StartRaidCommand(std::string raidId, std::vector<std::string> heroIds, int32_t duration, int64_t startTime);
    std::string id() const override { return "startraid"; }

    std::vector<std::string> heroesIds;
    /// Seconds.
    double expectedLength = 0;
    std::string raidId;
};

}  // namespace Kelvo
