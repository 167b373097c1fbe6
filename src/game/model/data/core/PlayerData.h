#pragma once
#include <string>

#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/DatabasePlayerData.h"

namespace Kelvo {

/// The player's whole server state as the last player-data reply with a profile brought it: the account id, the
/// accepted terms, and what other features read of the profile and the server-kept settings.
class PlayerData : public Tarnwick::Core::DataAccessObject<PlayerData, DatabasePlayerData> {
public:
    static void Describe(Engine::Type<PlayerData>& type) { type.Name("Kelvo::PlayerData"); }

    const std::string& playerId() const { return raw().playerId; }
    bool acceptedTerms() const { return raw().acceptedTerms; }
    /// Local only: nothing is sent.
    void AcceptTerms() { DataAccessObject::rawData().acceptedTerms = true; }
    /// 0 without a profile section.
    int32_t levelIndex() const { return raw().player ? raw().player->levelIndex : 0; }
    /// True without a settings section.
    bool canSendLogs() const { return raw().settings ? raw().settings->canSendLogs : true; }
};

}  // namespace Kelvo
