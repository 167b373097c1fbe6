#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/model/records/competition/TimeRechargingCurrency.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

/// What a run of either arena kind reads of the player's arena state: the bracket's map and hero rule, the best
/// run, the boss damage and the entry a run costs.
class IArenaData {
public:
    /// Waves between two checkpoints: a run starts from the last one reached.
    static constexpr int32_t WAVES_IN_CHECKPOINT = 5;

    virtual ~IArenaData() = default;

    virtual int32_t levelMissionNumber() const = 0;
    /// A map's name, or a map's, a dash and a scenario's.
    virtual std::string levelName() const = 0;
    /// The leader's weapon class, the element and the faction the bracket asks for; `None` where it asks nothing.
    virtual WeaponType weaponType() const = 0;
    virtual ElementType element() const = 0;
    virtual Faction faction() const = 0;
    /// The waves the best run has completed.
    virtual int32_t reachedWaveNumber() const = 0;
    /// The regular waves before the boss.
    virtual int32_t maxWave() const = 0;
    /// The wave a run starts from: the last checkpoint reached.
    virtual int32_t startWave() const = 0;
    /// When the next arena starts, while none runs; 0 otherwise.
    virtual int64_t nextArenaTimeStamp() const = 0;
    virtual int32_t attempts() const = 0;
    /// The damage dealt to the boss, in whole points.
    virtual int64_t bossDamaged() const = 0;
    /// The free entries held now, refills included.
    virtual int32_t freeEntriesAmount() const = 0;
    virtual Engine::Ref<TimeRechargingCurrency> freeEntries() const = 0;
    /// Arena tickets a run costs without a free entry.
    virtual int32_t ticketPrice() const = 0;
    /// The next run takes a free entry.
    bool isFree() const { return freeEntriesAmount() > 0; }
    /// Every wave is cleared, or the boss has been hit: a run fights the boss.
    virtual bool isBoss() const = 0;
    /// The best wave as shown: a run past the last wave shows that wave.
    virtual int32_t guiReachedWave() const = 0;
    virtual const std::string& arenaId() const = 0;
};

}  // namespace Kelvo
