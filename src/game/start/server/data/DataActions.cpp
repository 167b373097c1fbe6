/*
 * Holds the parts of the data requests that need the full model types: forms with a cost, and the
 * handling of replies. Some OnSuccess methods load the reply into a model or convert its rewards,
 * while others merely log and leave the result to be read from serverResult. The raid refresh is
 * the one where order matters, as it lists the raids both before and after loading.
 */
#include "game/start/server/data/DataActions.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/analytics/AnalyticsEventFormating.h"
#include "game/model/data/competition/HolidayArenaData.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/modes/raids/Raid.h"
#include "game/modes/raids/RaidData.h"
#include "game/start/server/commands/CommandText.h"

namespace Kelvo {

// Results are registered as well as actions, one line for each class in the header that has a
// Describe. FetchActionOf has none and so does not appear.
KELVO_REGISTER(GetArenaDataResult);
KELVO_REGISTER(GetArenaDataAction);
KELVO_REGISTER(GetHolidayArenaDataResult);
KELVO_REGISTER(GetHolidayArenaDataAction);
KELVO_REGISTER(GetPowerFightDataResult);
KELVO_REGISTER(GetPowerFightAction);
KELVO_REGISTER(GetVersusDataResult);
KELVO_REGISTER(GetVersusDataAction);
KELVO_REGISTER(ShowOtherPlayerProfileResult);
KELVO_REGISTER(ShowOtherPlayerProfileAction);
KELVO_REGISTER(SubmitPowerFightAction);
KELVO_REGISTER(TermsAcceptedAction);
KELVO_REGISTER(GetHelpShiftHMACResult);
KELVO_REGISTER(GetHelpShiftHMACAction);
KELVO_REGISTER(RefreshDarkZoneResult);
KELVO_REGISTER(RefreshDarkZoneAction);
KELVO_REGISTER(RefreshRaidsResult);
KELVO_REGISTER(RefreshRaidsAction);
KELVO_REGISTER(ReduceRaidTimeWithAd);
KELVO_REGISTER(DebugResetDogTagsAction);
KELVO_REGISTER(DebugSetVersusTokensCurrencyCommand);

namespace {

float Now() { return static_cast<float>(Engine::Time::unscaledTime()); }

// The cost is posted even when it is 0. A sale id that is present but empty is treated like a
// missing one and leaves no "saleId" key in the form.
void PostCost(Tarnwick::Core::FormData& form, int32_t cost, const std::optional<std::string>& saleId) {
    form["cost"] = CommandText::Int(cost);
    if (saleId && !saleId->empty()) form["saleId"] = *saleId;
}

}  // namespace

void GetHolidayArenaDataAction::OnSuccess() { m_Data->Load(serverResult()->arenaPlayerData); }

SubmitPowerFightAction::SubmitPowerFightAction(Engine::Ref<GameRewardParsing> rewardParsing, int32_t points)
    : submitedPoints(points), m_RewardParsing(std::move(rewardParsing)) {
    postData["points"] = CommandText::Int(points);
}

void SubmitPowerFightAction::OnSuccess() {
    rewards = m_RewardParsing->ConvertToGameRewards(&serverResult()->rewards, nullptr, false);
}

void GetHelpShiftHMACAction::OnSuccess() {
    // Logs the arrival alone, without the value. An empty signature is passed over without a
    // message.
    if (!serverResult()->hmac.empty()) Engine::Log::Info("#Server# the support desk's signature arrived");
}

RefreshDarkZoneAction::RefreshDarkZoneAction(int32_t resetPrice, const std::optional<std::string>& saleId)
    : startActionTime(Now()), cost(resetPrice) {
    PostCost(postData, resetPrice, saleId);
}

void RefreshDarkZoneAction::OnSuccess() {
    // The reply may come without a dark zone, in which case nothing is logged. No model is changed
    // here.
    if (const auto& darkZone = serverResult()->darkZone)
        Engine::Log::Info("#Server# dark zone refreshed, resets purchased = {}", darkZone->resetsPurchased);
}

RefreshRaidsAction::RefreshRaidsAction(int32_t cost, Engine::Ref<RaidData> raidData,
                                       const std::optional<std::string>& saleId)
    : startActionTime(Now()), cost(cost), m_RaidData(std::move(raidData)) {
    PostCost(postData, cost, saleId);
}

void RefreshRaidsAction::OnSuccess() {
    // Has to run before Load, which replaces the raids that raids() returns; afterwards the old
    // offer could no longer be listed.
    refreshedRaidsData = AnalyticsEventFormating::GetRaidsStructureFormat(m_RaidData->raids(), "raids_refreshed");
    m_RaidData->Load(serverResult()->raidsData);
    const AnalyticPairs offered = AnalyticsEventFormating::GetRaidsStructureFormat(m_RaidData->raids(), "raids_new");
    // Appends the new offer after the old one, so the "raids_refreshed" entries come before the
    // "raids_new" ones in a single list.
    refreshedRaidsData.insert(refreshedRaidsData.end(), offered.begin(), offered.end());
    Engine::Log::Info("#Server# raids refreshed, resets purchased = {}", m_RaidData->raw().resetsPurchased);
}

void ReduceRaidTimeWithAd::OnSuccess() {
    Engine::Log::Info("#Server# DatabaseResult = {}", Tarnwick::Core::DatabaseResultName(serverResult()->id));
}

DebugSetVersusTokensCurrencyCommand::DebugSetVersusTokensCurrencyCommand(int32_t amount) {
    postData["amount"] = CommandText::Int(amount);
}

}  // namespace Kelvo
