#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "game/model/records/alliances/PlayerTitansDataRaw.h"
#include "game/model/records/alliances/TitansDataRaw.h"
#include "game/model/records/core/DatabaseReward.h"

namespace Kelvo::Local {

struct AllianceMember;
struct EndpointCall;

/// A member's titan fight from "createtitangame" to "endtitangame".
struct TitanFight {
    std::string alliance;
    int rarity = -1;
    /// The spawn of the titan the fight began on.
    int64_t spawned = 0;
    int64_t started = 0;
};

/// One alliance's titans as one request changes them, kept in the alliance's record under "titansData", and what
/// each member gave to the current cycle of each titan. Every read advances them to the server's now: the
/// generated members submit intel and break hearts as time passes, a titan spawns once the intel is in, is
/// finished when its hearts are gone or its time ran out (each contributor's share stored in the contributor's
/// record), rests for its cooldown and opens again.
class TitanBook {
public:
    /// The titans of the call's player's alliance, advanced to now; none without an alliance.
    static std::optional<TitanBook> Open(EndpointCall& call);
    /// Advances the titans of the player's alliance and stores them, for the replies that carry the alliance.
    static void Settle(EndpointCall& call);
    /// Changes a player's own titan records in the player's alliance record.
    static void EditPlayer(EndpointCall& call, const std::string& playerId,
                           const std::function<void(Alliances::PlayerTitansDataRaw&)>& edit);
    /// A generated member's hearts and intel of every titan's cycle, into the member's record as others read it.
    static void DescribeMember(EndpointCall& call, const AllianceMember& member, Engine::Json& record);
    /// Keeps the player's fight against the titan until it ends; a new fight replaces an unfinished one.
    static void StartFight(EndpointCall& call, const TitanFight& fight);
    /// The player's started fight, which ends with this call; none when no fight was started or it has ended.
    static std::optional<TitanFight> TakeFight(EndpointCall& call);
    /// The player's own record of a rarity, created empty when missing.
    static Alliances::PlayerTitanRarityDataRaw& PlayerTitan(Alliances::PlayerTitansDataRaw& titans, int rarity);

    /// None for a rarity the alliance has no titan of.
    Alliances::TitanDataRaw* Titan(int rarity);
    const std::string& allianceId() const { return m_AllianceId; }
    int32_t allianceLevel() const;
    /// Whether the alliance's level reached the titan's.
    bool Reached(const Alliances::TitanDataRaw& titan) const {
        return allianceLevel() >= titan.definition->minAllianceLevel;
    }
    /// The most hearts one fight of the rarity can break.
    static int32_t HeartsOneFightBreaks(EndpointCall& call, int rarity);
    /// Starts the player's titans over when he leaves an alliance: what he gave to its titans stays with it, and a
    /// share he earned there stays his to claim.
    static void ForgetMember(EndpointCall& call, const std::string& playerId);
    /// Spawned and neither killed nor out of time.
    bool IsAlive(const Alliances::TitanDataRaw& titan) const;
    /// Gathering intel: not spawned and not finished.
    static bool IsOpen(const Alliances::TitanDataRaw& titan) {
        return titan.spawnedTime < 1 && titan.finishedTime == 0;
    }

    /// Counts a member's intel towards the titan and spawns it once the requirement is met.
    void AddIntel(int rarity, const std::string& playerId, int32_t intel);
    /// Takes up to the hearts the titan has left from a member's fight begun while it was out, also when the fight
    /// ran past the titan's time; gives the hearts counted. The last heart finishes the titan.
    int32_t BreakHearts(int rarity, const std::string& playerId, int32_t hearts);
    /// The titan's base rewards, from the server's table, its elemental cards of the titan's element.
    std::vector<Engine::Ref<DatabaseReward>> BaseRewards(int rarity);
    void Save();

private:
    void GiveElement(std::vector<Engine::Ref<DatabaseReward>>& rewards, const std::string& element);
    TitanBook(EndpointCall& call, std::string allianceId, Engine::Json alliance);
    void Advance(int rarity, Alliances::TitanDataRaw& titan);
    void Reopen(int rarity, Alliances::TitanDataRaw& titan, int64_t opened);
    void GeneratedIntel(int rarity, Alliances::TitanDataRaw& titan);
    void GeneratedHearts(int rarity, Alliances::TitanDataRaw& titan);
    void Spawn(int rarity, Alliances::TitanDataRaw& titan);
    void Finish(int rarity, Alliances::TitanDataRaw& titan, bool killed);
    /// A member's fight against this spawn began before its time ran out and may still end.
    bool FightUnderWay(int rarity, const Alliances::TitanDataRaw& titan, int64_t end);
    void News(int kind, int rarity);
    int32_t Given(int rarity, const std::string& playerId, const char* column);
    void Give(int rarity, const std::string& playerId, const char* column, int32_t amount);
    int64_t Cycle(int rarity, const char* column);
    void SetCycle(int rarity, const char* column, int64_t value);

    EndpointCall& m_Call;
    std::string m_AllianceId;
    Engine::Json m_Alliance;
    Alliances::TitansDataRaw m_Titans;
};

}  // namespace Kelvo::Local
