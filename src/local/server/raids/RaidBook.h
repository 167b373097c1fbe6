#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/records/progression/HeroesDataRaw.h"
#include "game/model/records/progression/RaidDataRaw.h"
#include "game/model/tables/events/RaidConfig.h"

namespace Kelvo::Local {

struct EndpointCall;

/// The player's raids, heroes and wallet as one request changes them, with the server's own reading of the
/// raid tables and of the VIP allowances. The player's day turns first: at the local midnight the raids are dealt
/// again, the day's counters start over and the heroes that went on a raid are free again.
class RaidBook {
public:
    explicit RaidBook(EndpointCall& call);

    /// The day's turn, for the player-data replies; true when a new day began.
    static bool BeginDay(EndpointCall& call);

    RaidRaw* Raid(const std::string& raidId);
    HeroDataRaw* Hero(const std::string& heroId);
    int32_t Config(RaidConfig::Ids id) const;
    /// The server's rush price of a running raid now.
    int32_t RushPrice(const RaidRaw& raid) const;
    /// The price of the next paid refresh; 0 while only first-time raids are on offer.
    int32_t RefreshPrice() const;
    /// Refreshes left today at the player's VIP level; negative: unlimited.
    int32_t RefreshesLeft() const;
    int32_t MotivationsLeft() const;
    /// Whether the raid started before the player's current day began.
    bool StartedBeforeToday(const RaidRaw& raid) const;
    /// One of the running faction month's new heroes, who raid without limits.
    bool HasUnlimitedRaids(const std::string& heroId) const;
    /// New raids in place of those not under way.
    void Deal();
    void Save();

    Engine::Ref<RaidDataRaw> raids;
    Engine::Ref<HeroesDataRaw> heroes;
    Engine::Ref<WalletDataRaw> wallet;

private:
    EndpointCall& m_Call;
};

}  // namespace Kelvo::Local
