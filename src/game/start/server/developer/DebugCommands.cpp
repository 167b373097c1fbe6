/*
 * The constructors here do the work of the developer commands: they put numbers into the post data
 * as text and log at once, so a log line marks a command's creation, not the server's answer. The
 * single-value commands share the `DebugValueCommand` constructor; the others write their own.
 */
#include "game/start/server/developer/DebugCommands.h"

#include "engine/core/Log.h"
#include "game/start/server/commands/CommandText.h"

namespace Kelvo {

KELVO_REGISTER(AddEnergyDebugCommand);
KELVO_REGISTER(SetEnergyDebugCommand);
KELVO_REGISTER(AddTicketsDebugCommand);
KELVO_REGISTER(SetTicketsDebugCommand);
KELVO_REGISTER(DebugSetSoftCurrencyCommand);
KELVO_REGISTER(DebugSetHardCurrencyCommand);
KELVO_REGISTER(DebugSetArenaTicketsCommand);
KELVO_REGISTER(DebugSetArenaTokensCommand);
KELVO_REGISTER(DebugSetAllianceTokensCommand);
KELVO_REGISTER(DebugSetDarkzoneTokensCommand);
KELVO_REGISTER(DebugSetDarkZoneStimulationPacksCommand);
KELVO_REGISTER(DebugSetRaidStimpacksCommand);
KELVO_REGISTER(DebugSetTitanStimpacksCommand);
KELVO_REGISTER(DebugSetPrimaryEventTokensCommand);
KELVO_REGISTER(DebugSetSecondaryEventTokensCommand);
KELVO_REGISTER(DebugSetLevelCommand);
KELVO_REGISTER(DebugSetExperienceCommand);
KELVO_REGISTER(DebugSetVipLevelCommand);
KELVO_REGISTER(DebugSetVipPointsCommand);
KELVO_REGISTER(DebugSetAllianceLevelCommand);
KELVO_REGISTER(DebugSetAllianceXpCommand);
KELVO_REGISTER(DebugSetLevelOrExperienceCommand);
KELVO_REGISTER(DebugUnlockAllHeroesCommand);
KELVO_REGISTER(DebugMaxUnlockedHeroesCommand);
KELVO_REGISTER(DebugSendErrorCommand);

DebugValueCommand::DebugValueCommand(const char* key, int32_t value, const char* logLine, bool logValue) {
    postData[key] = CommandText::Int(value);
    // The first character decides whether to log, so `logLine` may be empty but never null.
    // `DebugSetLevelCommand(7)` posts 7 under "index" and logs "#Server# setting level to 7".
    if (*logLine) Engine::Log::Info("{}{}", logLine, logValue ? CommandText::Int(value) : "");
}

// Both keys are always posted; this constructor has no way to leave one number out.
DebugSetLevelOrExperienceCommand::DebugSetLevelOrExperienceCommand(int32_t index, int32_t experience) {
    postData["index"] = CommandText::Int(index);
    postData["experience"] = CommandText::Int(experience);
    Engine::Log::Info("#Server# setting experience and level");
}

DebugUnlockAllHeroesCommand::DebugUnlockAllHeroesCommand() { Engine::Log::Info("#Server# DebugUnlockAllHeroes"); }

DebugMaxUnlockedHeroesCommand::DebugMaxUnlockedHeroesCommand() { Engine::Log::Info("#Server# DebugMaxUnlockedHeroes"); }

DebugSendErrorCommand::DebugSendErrorCommand(bool isServerError) {
    // The key is present only for true, but the log line is written either way.
    if (isServerError) postData["isServerError"] = "1";
    Engine::Log::Info("#Server# DebugSendErrorCommand");
}

}  // namespace Kelvo
