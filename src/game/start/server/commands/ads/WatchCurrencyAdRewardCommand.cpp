/*
 * Fills the form for an ad's currency payout. The two longer constructors delegate to the short
 * one, which posts the common fields and logs, and then add their own fields; the log line
 * therefore names neither mission nor stage.
 */
#include "game/start/server/commands/ads/WatchCurrencyAdRewardCommand.h"

#include "engine/core/Log.h"
#include "game/start/server/commands/CommandText.h"

namespace Kelvo {

KELVO_REGISTER(WatchCurrencyAdRewardCommand);

WatchCurrencyAdRewardCommand::WatchCurrencyAdRewardCommand(const std::string& source, CurrencyType currency,
                                                           int32_t amount) {
    // The enum's name is both posted and logged, so the log shows the same currency text as the
    // form.
    const std::string currencyName = Engine::TypeOf<CurrencyType>().EnumName(static_cast<int64_t>(currency));
    postData["currency"] = currencyName;
    postData["amount"] = CommandText::Int(amount);
    postData["source"] = source;
    Engine::Log::Info("#Server# Adding {} of {} for watching ad: {}", amount, currencyName, source);
}

WatchCurrencyAdRewardCommand::WatchCurrencyAdRewardCommand(const std::string& source, CurrencyType currency,
                                                           int32_t amount, int32_t missionId)
    : WatchCurrencyAdRewardCommand(source, currency, amount) {
    postData["missionId"] = CommandText::Int(missionId);
}

WatchCurrencyAdRewardCommand::WatchCurrencyAdRewardCommand(const std::string& source, CurrencyType currency,
                                                           int32_t amount, DarkZoneStage stage)
    : WatchCurrencyAdRewardCommand(source, currency, amount) {
    // Only the stage is shifted: stageIndex 0 with missionNumber 3 is posted as stage "1", mission
    // "3".
    postData["stageNumber"] = CommandText::Int(stage.stageIndex + 1);
    postData["missionNumber"] = CommandText::Int(stage.missionNumber);
}

}  // namespace Kelvo
