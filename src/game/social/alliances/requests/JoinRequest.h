#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Kelvo {
class Hero;
class HeroManager;
class PlayerManager;
}  // namespace Kelvo

namespace Kelvo::Alliances {

class Alliance;
class AlliancePlayer;
class KelvoJoinAllianceRequestDataRaw;

/// A player's application to the player's alliance as its officers see it: the applicant, and when the
/// application runs out.
class JoinRequest : public Engine::Object {
public:
    /// `lifetime` is how long a request stands, in seconds.
    JoinRequest(Engine::Ref<KelvoJoinAllianceRequestDataRaw> record, int64_t lifetime, Engine::Ref<HeroManager> heroes,
                Engine::Ref<PlayerManager> players);

    const std::string& playerId() const;
    const std::string& name() const;
    int32_t vipLevel() const;
    /// 1-based.
    int32_t playerLevel() const;
    int32_t power() const;
    Engine::Ref<Hero> heroIcon() const;
    int64_t timeStamp() const;
    int64_t expirationTimeStamp() const { return timeStamp() + m_Lifetime; }
    /// Negative once the request ran out.
    int64_t secondsTillExpiration() const { return expirationTimeStamp() - now(); }

    /// The applicant as a new member of `alliance`, until the next member list brings the server's record.
    Engine::Ref<AlliancePlayer> CreatePlayer(Engine::Ref<Alliance> alliance, int32_t onlineFor) const;

private:
    int64_t now() const;

    Engine::Ref<KelvoJoinAllianceRequestDataRaw> m_ServerData;
    int64_t m_Lifetime = 0;
    Engine::Ref<HeroManager> m_Heroes;
    Engine::Ref<PlayerManager> m_Players;
};

}  // namespace Kelvo::Alliances
