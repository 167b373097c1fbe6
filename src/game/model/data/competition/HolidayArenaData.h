#pragma once
#include <string>

#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/data/competition/ArenaSnapshot.h"
#include "game/model/records/competition/HolidayArenaDefinitionDataRaw.h"
#include "game/model/records/competition/HolidayArenaPlayerDataRaw.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo::HolidayArena {

/// The data model of the player's holiday arena state.
class HolidayArenaData : public Tarnwick::Core::DataAccessObject<HolidayArenaData, HolidayArenaPlayerDataRaw> {
public:
    static void Describe(Engine::Type<HolidayArenaData>& type) { type.Name("Kelvo::HolidayArena::HolidayArenaData"); }

    // TODO(arena): the arena's definition gives the next arena time, the start wave and the wave limit.
    int32_t maxWave() const { return 0; }
    ArenaSnapshot GetSnapshot() const { return SnapshotOf(raw(), maxWave()); }
    // TODO(arena): the holiday arena's definition gives its theme.
    ArenaTheme theme() const { return ArenaTheme{}; }

    int32_t bracketIndex() const { return raw().bracketIndex; }
    /// The running holiday arena's id; empty while none runs.
    const std::string& arenaId() const { return m_Definition ? m_Definition->id : kNoArena; }
    /// Whether a holiday arena runs, on the server's clock.
    bool isHolidayArenaActive() const { return m_Definition != nullptr; }
    int32_t maxLeaderBoardPlayers() const { return m_MaxLeaderBoardPlayers; }
    void SetMaxLeaderBoardPlayers(int32_t count) { m_MaxLeaderBoardPlayers = count; }
    /// The holiday arena a player-data reply announced; none keeps the one held.
    // TODO(arena): the holiday arena ends at its end time on the server's clock.
    void LoadDefinition(Engine::Ref<HolidayArenaDefinitionDataRaw> definition) {
        if (definition) m_Definition = std::move(definition);
    }

private:
    inline static const std::string kNoArena;
    Engine::Ref<HolidayArenaDefinitionDataRaw> m_Definition;
    int32_t m_MaxLeaderBoardPlayers = 50;
};

}  // namespace Kelvo::HolidayArena
