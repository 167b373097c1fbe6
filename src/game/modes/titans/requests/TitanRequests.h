#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/server/actions/ServerAction.h"
#include "game/model/parsing/ConfigEnums.h"
#include "game/model/records/alliances/KelvoAllianceDataRaw.h"
#include "game/model/records/alliances/KelvoAlliancePlayerDataRaw.h"
#include "game/model/records/core/Enums.h"
#include "game/start/server/missions/EndGameActions.h"
#include "game/start/server/missions/MissionResults.h"

// The requests of alliance titans: intel handed in, a fight begun and ended, a reward claimed and a spawn seen.
namespace Kelvo {
class TitanGameData;
class TitanMission;
}  // namespace Kelvo

namespace Kelvo::Alliances {

/// The reply of an intel submission: the alliance and the player's alliance record as they stand after it.
class SubmitIntelResult : public Tarnwick::Core::DatabaseResultObject {
public:
    static void Describe(Engine::Type<SubmitIntelResult>& type) {
        type.Name("Kelvo::Alliances::SubmitIntelResult")
            .Base<Tarnwick::Core::DatabaseResultObject>()
            .Field("alliance", &SubmitIntelResult::alliance)
            .Field("alliancePlayerData", &SubmitIntelResult::alliancePlayerData);
    }
    Engine::Ref<KelvoAllianceDataRaw> alliance;
    Engine::Ref<KelvoAlliancePlayerDataRaw> alliancePlayerData;
};

/// Hands in one submission of intel to a titan.
class SubmitIntelServerAction : public Tarnwick::Core::ServerActionOf<SubmitIntelResult> {
public:
    static void Describe(Engine::Type<SubmitIntelServerAction>& type) {
        type.Name("Kelvo::Alliances::SubmitIntelServerAction").Base<Tarnwick::Core::ServerAction>();
    }
    SubmitIntelServerAction() = default;
    SubmitIntelServerAction(int32_t index, int32_t intel, TitanRarity rarity);
    std::string id() const override { return "submitintel"; }
    void OnSuccess() override;

    TitanRarity titanRarity = TitanRarity::Normal;
    int32_t titanIndex = 0;
    int32_t intelAmount = 0;
};

/// Begins a fight against a titan that is out, spending a titan stamina of each hero on the server.
class CreateTitanGameAction : public Tarnwick::Core::ServerActionOf<Tarnwick::Core::DatabaseResultObject> {
public:
    static void Describe(Engine::Type<CreateTitanGameAction>& type) {
        type.Name("Kelvo::Alliances::CreateTitanGameAction").Base<Tarnwick::Core::ServerAction>();
    }
    CreateTitanGameAction() = default;
    CreateTitanGameAction(int32_t titanLevel, TitanType titanType, TitanRarity titanRarity, ElementType titanElement,
                          const std::vector<std::string>& heroIds);
    std::string id() const override { return "createtitangame"; }
    void OnSuccess() override {}

    int32_t titanLevel = 0;
    TitanType titanType = TitanType::None;
    TitanRarity titanRarity = TitanRarity::Normal;
    ElementType titanElement = ElementType::None;
    std::vector<std::string> heroIds;
    int32_t titanIndex = 0;
};

/// The end of a titan fight, with the hearts it broke; the reply carries the titans as they stand after it.
class EndTitanGameAction : public EndGameActionBase<Results::EndTitanGameResult> {
public:
    using EndTitanGameResult = Results::EndTitanGameResult;

    static void Describe(Engine::Type<EndTitanGameAction>& type) {
        type.Name("Kelvo::Alliances::EndTitanGameAction").Base<Tarnwick::Core::ServerAction>();
    }
    EndTitanGameAction() = default;
    EndTitanGameAction(Engine::Ref<PlayerManager> playerManager, Engine::Ref<GameRewardParsing> rewardParsing,
                       const TitanMission& mission, bool playerWon, EndRewards rewards,
                       const Engine::Ref<TitanGameData>& titanGameData);
    std::string id() const override { return "endtitangame"; }
    void OnSuccess() override { ApplyEnd(); }

    bool won = false;
    Engine::Ref<TitanGameData> titanStats;
    int32_t titanIndex = 0;
};

class ClaimTitanRewardCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<ClaimTitanRewardCommand>& type) {
        type.Name("Kelvo::Alliances::ClaimTitanRewardCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    ClaimTitanRewardCommand() = default;
    explicit ClaimTitanRewardCommand(int32_t index);
    std::string id() const override { return "claimtitanreward"; }

    int32_t titanIndex = 0;
};

class TitanSpawnedNotificationUpdateCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<TitanSpawnedNotificationUpdateCommand>& type) {
        type.Name("Kelvo::Alliances::TitanSpawnedNotificationUpdateCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    TitanSpawnedNotificationUpdateCommand() = default;
    explicit TitanSpawnedNotificationUpdateCommand(int32_t index);
    std::string id() const override { return "titanspawnednotification"; }
};

}  // namespace Kelvo::Alliances
