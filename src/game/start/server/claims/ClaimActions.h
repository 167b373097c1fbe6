#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/server/actions/ServerAction.h"
#include "game/model/records/core/Enums.h"
#include "game/model/records/core/ListOfRewardsDatabaseResult.h"
#include "game/model/records/store/CalendarsDataRaw.h"
#include "game/model/records/store/OfferStartUpDataRaw.h"

// Free and earned claims, and the start-up offers' bookkeeping.
namespace Kelvo {

class CalendarsData;
class GameReward;
class GameRewardParsing;

/// A claim whose reply is a list of rewards, which it converts as they come.
class RewardClaimAction : public Tarnwick::Core::ServerActionOf<ListOfRewardsDatabaseResult> {
public:
    static void Describe(Engine::Type<RewardClaimAction>& type) {
        type.Name("Kelvo::RewardClaimAction").Base<Tarnwick::Core::ServerAction>();
    }
    void OnSuccess() override;

    /// None until the claim succeeded.
    std::optional<std::vector<Engine::Ref<GameReward>>> rewards;

protected:
    RewardClaimAction() = default;
    explicit RewardClaimAction(Engine::Ref<GameRewardParsing> rewardParsing)
        : m_RewardParsing(std::move(rewardParsing)) {}

private:
    Engine::Ref<GameRewardParsing> m_RewardParsing;
};

/// A day's gold of the daily gold subscription; `isRedeem`: a missed day's gold taken after an ad.
class ClaimDailyGoldAction : public RewardClaimAction {
public:
    static void Describe(Engine::Type<ClaimDailyGoldAction>& type) {
        type.Name("Kelvo::ClaimDailyGoldAction").Base<RewardClaimAction>();
    }
    ClaimDailyGoldAction() = default;
    ClaimDailyGoldAction(Engine::Ref<GameRewardParsing> rewardParsing, bool isRedeem, int32_t dayId);
    std::string id() const override { return "claimdailygold"; }
};

/// The hero assembly's grand reward in the chosen element.
class ClaimHeroAssemblyGrandRewardAction : public RewardClaimAction {
public:
    static void Describe(Engine::Type<ClaimHeroAssemblyGrandRewardAction>& type) {
        type.Name("Kelvo::ClaimHeroAssemblyGrandRewardAction").Base<RewardClaimAction>();
    }
    ClaimHeroAssemblyGrandRewardAction() = default;
    ClaimHeroAssemblyGrandRewardAction(Engine::Ref<GameRewardParsing> rewardParsing, ElementType element);
    std::string id() const override { return "claimheroassemblygrandreward"; }
};

class ClaimCalendarRewardResult : public Tarnwick::Core::DatabaseResultObject {
public:
    static void Describe(Engine::Type<ClaimCalendarRewardResult>& type) {
        type.Name("Kelvo::ClaimCalendarRewardAction::ClaimCalendarRewardResult")
            .Base<Tarnwick::Core::DatabaseResultObject>()
            .Field("calendarsData", &ClaimCalendarRewardResult::calendarsData);
    }
    Engine::Ref<CalendarsDataRaw> calendarsData;
};

/// A calendar day's reward; the reply's calendars replace the player's.
class ClaimCalendarRewardAction : public Tarnwick::Core::ServerActionOf<ClaimCalendarRewardResult> {
public:
    static void Describe(Engine::Type<ClaimCalendarRewardAction>& type) {
        type.Name("Kelvo::ClaimCalendarRewardAction").Base<Tarnwick::Core::ServerAction>();
    }
    struct Day {
        std::string calendarId;
        int32_t dayIndex = 0;
        int32_t rewardIndex = 0;
        bool watchedAd = false;
    };
    ClaimCalendarRewardAction() = default;
    ClaimCalendarRewardAction(Engine::Ref<CalendarsData> calendars, const Day& day);
    std::string id() const override { return "claimcalendarreward"; }
    void OnSuccess() override;

private:
    Engine::Ref<CalendarsData> m_Calendars;
};

/// An offer shown at start-up for the first time.
class AddOfferStartUpAction : public Tarnwick::Core::ServerActionOf<Tarnwick::Core::DatabaseResultObject> {
public:
    static void Describe(Engine::Type<AddOfferStartUpAction>& type) {
        type.Name("Kelvo::AddOfferStartUpAction").Base<Tarnwick::Core::ServerAction>();
    }
    AddOfferStartUpAction() = default;
    explicit AddOfferStartUpAction(const std::string& offerId) { postData["offerId"] = offerId; }
    std::string id() const override { return "addofferstartup"; }
    void OnSuccess() override;
};

/// The start-up offers' whole record, as the client now holds it.
class UpdateOfferStartUpAction : public Tarnwick::Core::ServerActionOf<Tarnwick::Core::DatabaseResultObject> {
public:
    static void Describe(Engine::Type<UpdateOfferStartUpAction>& type) {
        type.Name("Kelvo::UpdateOfferStartUpAction").Base<Tarnwick::Core::ServerAction>();
    }
    UpdateOfferStartUpAction() = default;
    explicit UpdateOfferStartUpAction(const OfferStartUpDataRaw& record);
    std::string id() const override { return "updateofferstartup"; }
    void OnSuccess() override;
};

}  // namespace Kelvo
