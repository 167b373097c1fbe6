#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/data/competition/ArenaSnapshot.h"
#include "game/model/records/competition/ArenaDataRaw.h"
#include "game/model/records/competition/ArenaPlayerDataRaw.h"

namespace Kelvo {

/// The data model of the player's arena state with the arena store.
class ArenaData : public Tarnwick::Core::DataAccessObject<ArenaData, ArenaPlayerDataRaw> {
public:
    static void Describe(Engine::Type<ArenaData>& type) { type.Name("Kelvo::ArenaData"); }

    // TODO(arena): the arena's definition gives the next arena time, the start wave and the wave limit.
    // TODO(store): the arena store's items, restocks and first sight, as a store of the store registry, once the
    // stores' interface exists; the server's "restockarenastore", "restockarenastorewithad", "buyarenastoreitem"
    // and "storeshown" for "arena" come with it.
    int32_t maxWave() const { return 0; }
    ArenaSnapshot GetSnapshot() const { return SnapshotOf(raw(), maxWave()); }

    /// The player's bracket, whose leaderboard holds the player's row.
    int32_t leaderBoardIndex() const { return raw().leaderBoardIndex; }
    /// The running arena's id; empty while none runs.
    const std::string& arenaId() const { return m_Definition ? m_Definition->arenaId : kNoArena; }
    /// Rows a bracket's leaderboard shows, the player's pinned row aside.
    int32_t maxLeaderBoardPlayers() const { return m_MaxLeaderBoardPlayers; }
    void SetMaxLeaderBoardPlayers(int32_t count) { m_MaxLeaderBoardPlayers = count; }
    /// The arena of the day, as a player-data reply or "getarenadata" sent it; none keeps the one held.
    void LoadDefinition(Engine::Ref<ArenaDataRaw> definition) {
        if (!definition) return;
        m_Definition = std::move(definition);
        DataLoaded.Raise();
    }

    /// After the player's record or the arena's definition was loaded.
    Engine::Event<> DataLoaded;

protected:
    void OnLoaded() override {
        DataAccessObject::OnLoaded();
        DataLoaded.Raise();
    }

private:
    inline static const std::string kNoArena;
    Engine::Ref<ArenaDataRaw> m_Definition;
    int32_t m_MaxLeaderBoardPlayers = 50;
};

}  // namespace Kelvo
