#pragma once
#include <cstdint>

#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/store/AlienGiftDataRaw.h"

namespace Kelvo {

class AlienGiftConfig;
class ServerTime;

/// The data model of the player's record: when the alien gift was last opened, ordinarily and by an ad, and when
/// it opens next.
class AlienGiftData : public Tarnwick::Core::DataAccessObject<AlienGiftData, AlienGiftDataRaw> {
public:
    static void Describe(Engine::Type<AlienGiftData>& type) { type.Name("Kelvo::AlienGiftData"); }

    void SetClock(Engine::Ref<ServerTime> clock) { m_Clock = std::move(clock); }
    void SetConfig(Engine::Ref<AlienGiftConfig> config) { m_Config = std::move(config); }

    /// Hours between two ordinary opens.
    int32_t hoursNextOpen() const;
    int64_t nextOpenTimestamp() const { return raw().lastOpenedTimestamp + int64_t{hoursNextOpen()} * 3600; }
    Engine::DateTime nextOpen() const;
    /// Negative once the gift can be opened.
    int64_t secondsTillNextOpen() const;
    bool isOpenAvailable() const;
    /// No ad open since the last midnight; whether an ad can be shown is the caller's to add.
    bool isAdOpenUnused() const;

    /// Records an open at the current server time, so that the look changes before the server answers.
    void RecordOpen(bool byAdvertisement);

private:
    Engine::Ref<ServerTime> m_Clock;
    Engine::Ref<AlienGiftConfig> m_Config;
};

}  // namespace Kelvo
