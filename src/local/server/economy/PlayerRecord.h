#pragma once
#include <string>

#include "engine/data/JsonSerializer.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {

/// One of the player's stored sections as its record class, read at construction and written back on `Write`;
/// a section not stored yet starts as an empty record.
template <class Record>
class PlayerRecord {
public:
    PlayerRecord(EndpointCall& call, std::string key) : m_Call(call), m_Key(std::move(key)) {
        if (const auto stored = PlayerSections::Read(call.database, call.playerId, m_Key))
            Engine::JsonSerializer::ReadInto(*stored, record);
    }
    void Write() const { PlayerSections::Write(m_Call.database, m_Call.playerId, m_Key, RecordJson(record)); }
    Engine::Json Json() const { return RecordJson(record); }

    Record record;

private:
    EndpointCall& m_Call;
    std::string m_Key;
};

}  // namespace Kelvo::Local
