#include "game/model/records/core/EnergyDataRaw.h"
#include "local/server/economy/EnergyDay.h"
#include "local/server/players/PlayerSections.h"

// Energy: a new player starts full. The day's counts of bought packs and watched ads start again at the player's
// local midnight, so that the client, which never resets them itself, sees a new day's buys.
namespace Kelvo::Local {

namespace {

constexpr const char* kEnergyKey = "energy";

Engine::Json StartingEnergy(const EndpointCall&) {
    EnergyDataRaw record;
    record.amount = 30;
    record.max = 30;
    return RecordJson(record);
}

void FillEnergy(EndpointCall& call, Engine::Json& playerData) {
    Engine::Json stored = PlayerSections::ReadOrStart(call, kEnergyKey, StartingEnergy);
    EnergyDataRaw energy;
    Engine::JsonSerializer::ReadInto(stored, energy);
    if (EnergyDay::ResetCountersOnNewDay(call, energy)) {
        stored = RecordJson(energy);
        PlayerSections::Write(call.database, call.playerId, kEnergyKey, stored);
    }
    playerData[kEnergyKey] = std::move(stored);
}

const struct EnergySection {
    EnergySection() { ServerEndpoints::AddSection(kEnergyKey, FillEnergy); }
} energySection;

}  // namespace

}  // namespace Kelvo::Local
