#pragma once
#include <optional>
#include <string>
#include <vector>

#include "framework/server/actions/ServerAction.h"
#include "game/start/server/missions/MissionResults.h"

// The requests that start a played mission, and the tutorial's end without rewards.
namespace Kelvo {

class EnergyData;

/// Starts a campaign mission; the server charges its energy.
class CreateGameAction : public Tarnwick::Core::ServerActionOf<Results::CreateGameResult> {
public:
    static void Describe(Engine::Type<CreateGameAction>& type) {
        type.Name("Kelvo::CreateGameAction").Base<Tarnwick::Core::ServerAction>();
    }
    CreateGameAction() = default;
    /// `withAdBuff`: the mission starts with a buff paid by an ad.
    CreateGameAction(Engine::Ref<EnergyData> energyData, const std::string& missionId, bool isHard, bool withAdBuff);
    std::string id() const override { return "creategame"; }
    /// Takes the energy the server left.
    void OnSuccess() override;

private:
    Engine::Ref<EnergyData> m_EnergyData;
};

class CreateDailyOpsGameAction : public Tarnwick::Core::ServerActionOf<Tarnwick::Core::DatabaseResultObject> {
public:
    static void Describe(Engine::Type<CreateDailyOpsGameAction>& type) {
        type.Name("Kelvo::CreateDailyOpsGameAction").Base<Tarnwick::Core::ServerAction>();
    }
    CreateDailyOpsGameAction() = default;
    /// `heroIds`: the team, its leader first.
    CreateDailyOpsGameAction(int32_t dailyOpId, const std::vector<std::string>& heroIds);
    std::string id() const override { return "createdailyopgame"; }
    void OnSuccess() override {}
};

class CreateVersusGameAction : public Tarnwick::Core::ServerActionOf<Tarnwick::Core::DatabaseResultObject> {
public:
    static void Describe(Engine::Type<CreateVersusGameAction>& type) {
        type.Name("Kelvo::CreateVersusGameAction").Base<Tarnwick::Core::ServerAction>();
    }
    CreateVersusGameAction() = default;
    /// `isRanked`: whether the match is ranked, which the server keeps for its end.
    CreateVersusGameAction(const std::vector<std::string>& heroIds, bool isRanked);
    std::string id() const override { return "createversusgame"; }
    void OnSuccess() override {}
};

/// A tutorial is over; its reward set, when it has one, is the server's to grant.
class EndTutorialAction : public Tarnwick::Core::ServerActionOf<Tarnwick::Core::DatabaseResultObject> {
public:
    static void Describe(Engine::Type<EndTutorialAction>& type) {
        type.Name("Kelvo::EndTutorialAction").Base<Tarnwick::Core::ServerAction>();
    }
    EndTutorialAction() = default;
    EndTutorialAction(const std::string& tutorialId, const std::optional<std::string>& rewardSetId);
    std::string id() const override { return "endtutorial"; }
    void OnSuccess() override;
};

}  // namespace Kelvo
