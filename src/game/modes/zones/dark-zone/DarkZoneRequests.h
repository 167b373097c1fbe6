#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/server/actions/ServerAction.h"
#include "game/model/records/core/Enums.h"
#include "game/start/server/data/DataActions.h"
#include "game/start/server/missions/EndGameActions.h"

// The dark zone's own requests: a mission's start and end, an abyssal stage bought, the abyssal zone seen.
namespace Kelvo {

class DarkZoneMission;

/// Asks the server to start a dark-zone mission with the given heroes.
class CreateDarkZoneGameAction : public Tarnwick::Core::ServerActionOf<Tarnwick::Core::DatabaseResultObject> {
public:
    static void Describe(Engine::Type<CreateDarkZoneGameAction>& type) {
        type.Name("Kelvo::CreateDarkZoneGameAction").Base<Tarnwick::Core::ServerAction>();
    }
    CreateDarkZoneGameAction() = default;
    CreateDarkZoneGameAction(int32_t stageIndex, int32_t missionIndex, const std::vector<std::string>& heroIds);
    std::string id() const override { return "createdarkzonegame"; }
    void OnSuccess() override;
};

/// A dark-zone mission won or lost; the server's rewards fill the caller's list.
class EndDarkZoneGameAction : public EndGameActionBase<Results::EndGameResult> {
public:
    static void Describe(Engine::Type<EndDarkZoneGameAction>& type) {
        type.Name("Kelvo::EndDarkZoneGameAction").Base<Tarnwick::Core::ServerAction>();
    }
    /// What the features listening to the finished end read of it.
    struct Data {
        int32_t stage = 0;
        int32_t missionNumber = 0;
        WeaponType weaponType = WeaponType::None;
    };
    EndDarkZoneGameAction() = default;
    EndDarkZoneGameAction(Engine::Ref<PlayerManager> playerManager, Engine::Ref<GameRewardParsing> rewardParsing,
                          EndRewards rewards, bool wasGameWon, const std::vector<std::string>& introducedEnemies,
                          const DarkZoneMission& mission);
    std::string id() const override { return "enddarkzonegame"; }
    void OnSuccess() override { ApplyEnd(); }

    Data data;
    bool gameWon = false;
};

/// An abyssal stage bought with tickets.
class PurchaseAbyssalZoneStageCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<PurchaseAbyssalZoneStageCommand>& type) {
        type.Name("Kelvo::PurchaseAbyssalZoneStageCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    PurchaseAbyssalZoneStageCommand() = default;
    explicit PurchaseAbyssalZoneStageCommand(int32_t stageIndex);
    std::string id() const override { return "purchaseabyssalzone"; }
};

/// The abyssal zone's screen was opened for the first time.
class AbyssalZoneSetSeenCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<AbyssalZoneSetSeenCommand>& type) {
        type.Name("Kelvo::AbyssalZoneSetSeenCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    std::string id() const override { return "abyssalzonesetseen"; }
};

/// A developer's request that the player hold `amount` abyssal-zone tickets; the server honours it only while its
/// operators' controls are on.
class DebugSetAbyssalTickets : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<DebugSetAbyssalTickets>& type) {
        type.Name("Kelvo::DebugSetAbyssalTickets").Base<Tarnwick::Core::ServerCommand>();
    }
    DebugSetAbyssalTickets() = default;
    explicit DebugSetAbyssalTickets(int32_t amount);
    std::string id() const override { return "debugsetabyssaltickets"; }
};

/// A developer's request to leave the tutorial's first ladder for a regular one, under the same conditions; the
/// reply's record arrives with the next player data.
class DebugSkipInitialDarkZone : public Tarnwick::Core::ServerActionOf<RefreshDarkZoneResult> {
public:
    static void Describe(Engine::Type<DebugSkipInitialDarkZone>& type) {
        type.Name("Kelvo::DebugSkipInitialDarkZone").Base<Tarnwick::Core::ServerAction>();
    }
    std::string id() const override { return "skipinitialdarkzone"; }
    void OnSuccess() override {}
};

}  // namespace Kelvo
