/*
 * Builds the forms of the claim and start-up offer requests and handles their successful replies.
 * Each constructor fills postData as text; OnSuccess then logs the result's name and, for claims,
 * takes over what the reply carries. Reward claims share one OnSuccess in their base class, while
 * the calendar claim hands its reply to the calendars it was built with.
 */
#include "game/start/server/claims/ClaimActions.h"

#include "engine/core/Log.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/data/store/CalendarsData.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/start/server/commands/CommandText.h"

namespace Kelvo {

KELVO_REGISTER(RewardClaimAction);
KELVO_REGISTER(ClaimDailyGoldAction);
KELVO_REGISTER(ClaimHeroAssemblyGrandRewardAction);
KELVO_REGISTER(ClaimCalendarRewardResult);
KELVO_REGISTER(ClaimCalendarRewardAction);
KELVO_REGISTER(AddOfferStartUpAction);
KELVO_REGISTER(UpdateOfferStartUpAction);

namespace {

void LogResult(const Tarnwick::Core::DatabaseResultObject& result) {
    Engine::Log::Info("#Server# DatabaseResult = {}", Tarnwick::Core::DatabaseResultName(result.id));
}

}  // namespace

// Derived claims fill in only their form and inherit this step. `rewards` is set here, so it stays
// without a value until a reply succeeds, which keeps "not claimed yet" apart from an empty list.
void RewardClaimAction::OnSuccess() {
    LogResult(*serverResult());
    rewards = m_RewardParsing->ConvertToGameRewards(&serverResult()->rewards, nullptr, false);
}

ClaimDailyGoldAction::ClaimDailyGoldAction(Engine::Ref<GameRewardParsing> rewardParsing, bool isRedeem, int32_t dayId)
    : RewardClaimAction(std::move(rewardParsing)) {
    postData["dayId"] = CommandText::Int(dayId);
    // Posted only when true; an ordinary claim leaves the field out instead of sending "False".
    if (isRedeem) postData["isRedeem"] = CommandText::Flag(true);
}

ClaimHeroAssemblyGrandRewardAction::ClaimHeroAssemblyGrandRewardAction(Engine::Ref<GameRewardParsing> rewardParsing,
                                                                       ElementType element)
    : RewardClaimAction(std::move(rewardParsing)) {
    // The element goes out as its enum name, not its number, so renaming an enumerator changes
    // what is posted.
    postData["element"] = std::string(Engine::TypeOf<ElementType>().EnumName(static_cast<int64_t>(element)));
}

ClaimCalendarRewardAction::ClaimCalendarRewardAction(Engine::Ref<CalendarsData> calendars, const Day& day)
    : m_Calendars(std::move(calendars)) {
    postData["calendarId"] = day.calendarId;
    postData["dayIndex"] = CommandText::Int(day.dayIndex);
    postData["rewardIndex"] = CommandText::Int(day.rewardIndex);
    postData["watchedAd"] = CommandText::Flag(day.watchedAd);
}

void ClaimCalendarRewardAction::OnSuccess() {
    LogResult(*serverResult());
    Engine::Log::Info("#Server# Claim calendar reward");
    // Only a finished calendar that starts again brings the calendars with the reply.
    if (!serverResult()->calendarsData || !m_Calendars) return;
    // Load comes before the notice, so that subscribers who read the calendars find the new ones.
    m_Calendars->Load(serverResult()->calendarsData);
    m_Calendars->FireNewCalendarReceived();
}

void AddOfferStartUpAction::OnSuccess() { LogResult(*serverResult()); }

UpdateOfferStartUpAction::UpdateOfferStartUpAction(const OfferStartUpDataRaw& record) {
    // The record travels as one JSON text inside a single form field, not as a field for each
    // member.
    postData["newData"] = Engine::JsonSerializer::Write(record).Dump();
}

void UpdateOfferStartUpAction::OnSuccess() { LogResult(*serverResult()); }

}  // namespace Kelvo
