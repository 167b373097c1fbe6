#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Kelvo {
class Hero;
}  // namespace Kelvo

namespace Kelvo::Alliances {

class Alliance;
class TitanData;
enum class AllianceRank;

/// A member of an alliance as every member list, card and leaderboard shows it.
class IAlliancePlayer : public Engine::Object {
public:
    virtual bool isCurrentPlayer() const = 0;
    virtual std::string name() const = 0;
    virtual const std::string& id() const = 0;
    virtual AllianceRank rank() const = 0;
    virtual void ChangeRank(AllianceRank rank) = 0;
    /// The hero whose portrait stands for the member; none before the roster loaded.
    virtual Engine::Ref<Hero> heroIcon() const = 0;
    virtual bool isOnline() const = 0;
    /// Seconds since the member's last action.
    virtual int32_t lastOnlineSeconds() const = 0;
    virtual int64_t power() const = 0;
    virtual int32_t vipLevel() const = 0;
    /// 1-based.
    virtual int32_t playerLevel() const = 0;
    virtual const Engine::Ref<Alliance>& alliance() const = 0;
    /// The member's alliance-task points of the running cycle; 0 when he has none.
    virtual int32_t allianceTaskPoints() const = 0;
    /// The points the member's record holds, submitted to the running power fight or to the fight of a result.
    virtual int32_t rawPowerFightPoints() const = 0;
    /// The raw points of a member who took part in the running power fight, 0 for one whose last action lies
    /// before its start.
    virtual int32_t powerFightPoints() const = 0;
    /// The hearts the member broke and the intel he handed in for the titan's current cycle; 0 for an earlier one.
    virtual int32_t GetTitanHearts(const TitanData& titan) const = 0;
    virtual int32_t GetTitanIntel(const TitanData& titan) const = 0;
    /// The member's strongest heroes, as the member card shows them.
    virtual std::vector<Engine::Ref<Hero>> GetTopHeroes() const = 0;
};

}  // namespace Kelvo::Alliances
