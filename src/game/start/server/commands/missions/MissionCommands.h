#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/server/actions/ServerAction.h"
#include "game/model/records/core/Enums.h"

// The commands of the mission modes: quick wins, and resets and unlocks of campaign, daily ops and the dark zone.
// The kept fields are for the subscribers of the command's addition and are never posted, nor stored.
namespace Kelvo {

class DatabaseReward;
using RewardList = std::vector<Engine::Ref<DatabaseReward>>;

/// Campaign missions won without playing; the server checks the rewards the client rolled.
class QuickWinCommand : public Tarnwick::Core::ServerAnalyticsCommand {
public:
    static void Describe(Engine::Type<QuickWinCommand>& type) {
        type.Name("Kelvo::QuickWinCommand").Base<Tarnwick::Core::ServerAnalyticsCommand>();
    }
    /// How the analytics name the mission: its campaign text and its daily-op text, each the formatter's text for
    /// no mission when it is the other kind.
    struct MissionTexts {
        std::string campaignMission;
        std::string dailyOp;
    };
    QuickWinCommand() = default;
    QuickWinCommand(MissionTexts mission, const std::string& missionId, bool isHard, int32_t numberOfPlays,
                    RewardList rewards, std::string missionMode, bool isFromAd, bool isTutorial,
                    int32_t oneWinTicketCost, int64_t time);
    std::string id() const override { return "quickwin"; }

    std::string missionMode;
    int32_t ticketCost = 0;
    RewardList receivedRewards;
    std::string missionIdFormattedString;
    std::string dailyOpIdFormattedString;
};

class QuickWinDailyOpCommand : public Tarnwick::Core::ServerAnalyticsCommand {
public:
    static void Describe(Engine::Type<QuickWinDailyOpCommand>& type) {
        type.Name("Kelvo::QuickWinDailyOpCommand").Base<Tarnwick::Core::ServerAnalyticsCommand>();
    }
    struct Data {
        int32_t elementType = 0;
        /// The daily op's number within its element.
        int32_t difficulty = 0;
    };
    QuickWinDailyOpCommand() = default;
    QuickWinDailyOpCommand(int32_t dailyOpId, Data data, std::string dailyOpStructureAnalyticInfo, int32_t numberOfWins,
                           RewardList rewards, int32_t oneWinTicketCost);
    std::string id() const override { return "quickwindailyop"; }

    int32_t ticketCost = 0;
    int32_t wins = 0;
    Data data;
    std::string dailyOpStructureAnalyticInfo;
    RewardList receivedRewards;
};

/// One dark-zone mission won without playing; it costs one ticket whatever it brings.
class QuickWinDarkZoneCommand : public Tarnwick::Core::ServerAnalyticsCommand {
public:
    static void Describe(Engine::Type<QuickWinDarkZoneCommand>& type) {
        type.Name("Kelvo::QuickWinDarkZoneCommand").Base<Tarnwick::Core::ServerAnalyticsCommand>();
    }
    /// What the command reads of the mission; numbers count from one, the stage index from zero.
    struct Mission {
        int32_t stageIndex = 0;
        int32_t missionNumber = 1;
        WeaponType leaderType = WeaponType::None;
        std::string structureAnalyticInfo;
    };
    QuickWinDarkZoneCommand() = default;
    QuickWinDarkZoneCommand(Mission mission, RewardList rewards, int32_t oneWinTicketCost,
                            const std::vector<std::string>& heroIds);
    std::string id() const override { return "quickwindarkzone"; }

    int32_t stage = 0;
    int32_t missionNumber = 0;
    WeaponType weaponType = WeaponType::None;
    int32_t ticketCost = 0;
    /// Soft currency among the rewards.
    int32_t bucksEarned = 0;
    std::string darkZoneStructureAnalyticInfo;
    RewardList receivedRewards;
};

class ResetDailyOpsWinsCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<ResetDailyOpsWinsCommand>& type) {
        type.Name("Kelvo::ResetDailyOpsWinsCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    ResetDailyOpsWinsCommand() = default;
    ResetDailyOpsWinsCommand(ElementType levelType, int32_t price, const std::optional<std::string>& saleId);
    std::string id() const override { return "resetdailyopswins"; }
};

class ResetHardMissionsWinsCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<ResetHardMissionsWinsCommand>& type) {
        type.Name("Kelvo::ResetHardMissionsWinsCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    ResetHardMissionsWinsCommand() = default;
    ResetHardMissionsWinsCommand(int32_t missionId, int32_t cost, const std::optional<std::string>& saleId);
    std::string id() const override { return "resethardmissionswins"; }
};

/// A daily-op category bought open for the day.
class BuyDailyOpsTypeUnlockCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<BuyDailyOpsTypeUnlockCommand>& type) {
        type.Name("Kelvo::BuyDailyOpsTypeUnlockCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    BuyDailyOpsTypeUnlockCommand() = default;
    BuyDailyOpsTypeUnlockCommand(const std::string& elementType, int32_t unlockCost);
    std::string id() const override { return "buydailyopstypeunlock"; }
};

/// When the daily-ops mode unlocked.
class SetDailyUnlockTimestampCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<SetDailyUnlockTimestampCommand>& type) {
        type.Name("Kelvo::SetDailyUnlockTimestampCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    SetDailyUnlockTimestampCommand() = default;
    explicit SetDailyUnlockTimestampCommand(int64_t unlockTimestamp);
    std::string id() const override { return "setdailyunlocktimestamp"; }
};

class ClaimDarkZoneStageCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<ClaimDarkZoneStageCommand>& type) {
        type.Name("Kelvo::ClaimDarkZoneStageCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    ClaimDarkZoneStageCommand() = default;
    explicit ClaimDarkZoneStageCommand(int32_t stageIndex);
    std::string id() const override { return "claimdarkzonestage"; }
};

/// The abyssal zone's unlock has been shown.
class SetAbyssalZoneShowCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<SetAbyssalZoneShowCommand>& type) {
        type.Name("Kelvo::SetAbyssalZoneShowCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    std::string id() const override { return "setabyssalzoneshown"; }
};

/// The dark zone's quick-win unlock has been shown.
class SetDarkZoneQuickWinShowCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<SetDarkZoneQuickWinShowCommand>& type) {
        type.Name("Kelvo::SetDarkZoneQuickWinShowCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    std::string id() const override { return "setdarkzonequickwinshown"; }
};

}  // namespace Kelvo
