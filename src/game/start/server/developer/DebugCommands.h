/*
 * Declares the commands as small types that differ mainly in data: an endpoint from `id()`, the
 * post keys and a log line. A macro stamps out the single-value ones over `DebugValueCommand`,
 * whose constructor fills the post data; commands with two numbers, a flag or no payload derive
 * straight from `ServerCommand`. No type here adds setters, so the payload is settled at
 * construction. The default constructors of the value commands leave the post data alone, so a
 * command meant to carry a value needs the constructor that takes it.
 */
#pragma once
#include <cstdint>
#include <string>

#include "framework/server/actions/ServerAction.h"

// The developer's commands: they set the player's numbers directly, and the server takes them only from a
// developer build. Each posts one whole number, or nothing.
namespace Kelvo {

/// Posts one value under its key, and writes the developer's log line.
class DebugValueCommand : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<DebugValueCommand>& type) {
        type.Name("Kelvo::DebugValueCommand").Base<Tarnwick::Core::ServerCommand>();
    }

protected:
    // Lets the generated classes default their own constructor; this path neither posts nor logs.
    DebugValueCommand() = default;
    /// `logLine` may be empty for none; `logValue` appends the value to it.
    DebugValueCommand(const char* key, int32_t value, const char* logLine, bool logValue);
};

// Stamps out one final class per endpoint. `#Class` turns the class name into the registered name,
// so renaming a class changes that name too, while the endpoint stays as written. The body ends
// without a semicolon, which each use supplies. `explicit` keeps a bare integer from turning into
// a command.
#define KELVO_DEBUG_VALUE_COMMAND(Class, endpoint, key, logLine, logValue)                                         \
    class Class final : public DebugValueCommand {                                                                 \
    public:                                                                                                        \
        static void Describe(Engine::Type<Class>& type) { type.Name("Kelvo::" #Class).Base<DebugValueCommand>(); } \
        Class() = default;                                                                                         \
        explicit Class(int32_t value) : DebugValueCommand(key, value, logLine, logValue) {}                        \
        std::string id() const override { return endpoint; }                                                       \
    }

KELVO_DEBUG_VALUE_COMMAND(AddEnergyDebugCommand, "debugaddenergy", "amount", "#Server# AddEnergyDebugAction", false);
// Posts under the same key as the add command above; only the endpoint tells the server to set the
// amount instead of adding to it.
KELVO_DEBUG_VALUE_COMMAND(SetEnergyDebugCommand, "debugsetenergy", "amount", "#Server# AddEnergyDebugAction", false);
KELVO_DEBUG_VALUE_COMMAND(AddTicketsDebugCommand, "debugaddtickets", "amount", "#Server# AddTicketsDebugAction", false);
KELVO_DEBUG_VALUE_COMMAND(SetTicketsDebugCommand, "debugsettickets", "amount", "#Server# AddTicketsDebugAction", false);
KELVO_DEBUG_VALUE_COMMAND(DebugSetSoftCurrencyCommand, "debugsetsoft", "amount", "#Server# SetSoftCurrency", false);
KELVO_DEBUG_VALUE_COMMAND(DebugSetHardCurrencyCommand, "debugsethard", "amount", "#Server# SetHardCurrency", false);
KELVO_DEBUG_VALUE_COMMAND(DebugSetArenaTicketsCommand, "debugsetarenatickets", "amount",
                          "#Server# AddTicketsDebugAction", false);
KELVO_DEBUG_VALUE_COMMAND(DebugSetArenaTokensCommand, "debugsetarenatokens", "amount", "#Server# AddTicketsDebugAction",
                          false);
KELVO_DEBUG_VALUE_COMMAND(DebugSetAllianceTokensCommand, "debugsetalliancetokens", "amount",
                          "#Server# AddTicketsDebugAction", false);
KELVO_DEBUG_VALUE_COMMAND(DebugSetDarkzoneTokensCommand, "debugsetdarkzonetokens", "amount",
                          "#Server# DebugSetDarkzoneTokensCommand", false);
KELVO_DEBUG_VALUE_COMMAND(DebugSetDarkZoneStimulationPacksCommand, "debugsetdarkzonestimpacks", "amount",
                          "#Server# DebugSetDarkZoneStimulationPacksCommand", false);
KELVO_DEBUG_VALUE_COMMAND(DebugSetRaidStimpacksCommand, "debugsetraidstimpacks", "amount",
                          "#Server# AddRaidStimpacksCommand", false);
// With an empty log line the value is still posted, but nothing is logged.
KELVO_DEBUG_VALUE_COMMAND(DebugSetTitanStimpacksCommand, "debugsettitanstimpacks", "amount", "", false);
KELVO_DEBUG_VALUE_COMMAND(DebugSetPrimaryEventTokensCommand, "debugsetprimaryeventtokens", "amount",
                          "#Server# AddPrimaryEventTokensCommand", false);
KELVO_DEBUG_VALUE_COMMAND(DebugSetSecondaryEventTokensCommand, "debugsetsecondaryeventtokens", "amount",
                          "#Server# AddSecondaryEventTokensCommand", false);
// The level goes under "index", not "amount". The log text ends in a space because the value is
// appended straight after it.
KELVO_DEBUG_VALUE_COMMAND(DebugSetLevelCommand, "debugsetlevel", "index", "#Server# setting level to ", true);
KELVO_DEBUG_VALUE_COMMAND(DebugSetExperienceCommand, "debugsetexperience", "exp", "#Server# setting experience to ",
                          true);
KELVO_DEBUG_VALUE_COMMAND(DebugSetVipLevelCommand, "debugsetviplevel", "index", "", false);
KELVO_DEBUG_VALUE_COMMAND(DebugSetVipPointsCommand, "debugsetvippoints", "points", "", false);
// Here the key is "level", unlike the player and VIP levels, which post "index".
KELVO_DEBUG_VALUE_COMMAND(DebugSetAllianceLevelCommand, "debugsetalliancelevel", "level", "#Server# setting level to ",
                          true);
KELVO_DEBUG_VALUE_COMMAND(DebugSetAllianceXpCommand, "debugsetalliancexp", "xp", "#Server# setting alliance xp to ",
                          true);

#undef KELVO_DEBUG_VALUE_COMMAND

// Carries two numbers in one command, which the one-key base constructor cannot do, so it derives
// from `ServerCommand` and fills its own post data.
class DebugSetLevelOrExperienceCommand final : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<DebugSetLevelOrExperienceCommand>& type) {
        type.Name("Kelvo::DebugSetLevelOrExperienceCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    DebugSetLevelOrExperienceCommand() = default;
    // Both parameters are `int32_t`, so a swapped call still compiles: the index comes first, then
    // the experience.
    DebugSetLevelOrExperienceCommand(int32_t index, int32_t experience);
    std::string id() const override { return "debugsetlevelorexperience"; }
};

/// Unlocks every hero; the stored shell of a batch logs too, as it is built the same way.
class DebugUnlockAllHeroesCommand final : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<DebugUnlockAllHeroesCommand>& type) {
        type.Name("Kelvo::DebugUnlockAllHeroesCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    DebugUnlockAllHeroesCommand();
    std::string id() const override { return "debugunlockallheroes"; }
};

// Has no value to send: the endpoint alone carries the request. Its single constructor logs, so a
// default-built instance writes the line as well.
class DebugMaxUnlockedHeroesCommand final : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<DebugMaxUnlockedHeroesCommand>& type) {
        type.Name("Kelvo::DebugMaxUnlockedHeroesCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    DebugMaxUnlockedHeroesCommand();
    std::string id() const override { return "debugmaxunlockedheroes"; }
};

/// Asks the server to fail the batch, to try the client's handling of it.
class DebugSendErrorCommand final : public Tarnwick::Core::ServerCommand {
public:
    static void Describe(Engine::Type<DebugSendErrorCommand>& type) {
        type.Name("Kelvo::DebugSendErrorCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    // Builds the command without the flag and without the log line; the other constructor logs
    // even for false.
    DebugSendErrorCommand() = default;
    explicit DebugSendErrorCommand(bool isServerError);
    std::string id() const override { return "debugsenderrorcommand"; }
};

}  // namespace Kelvo
