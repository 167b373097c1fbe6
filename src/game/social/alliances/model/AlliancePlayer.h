#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/social/alliances/model/IAlliancePlayer.h"

namespace Kelvo {
class HeroManager;
class HeroesData;
}  // namespace Kelvo

namespace Kelvo::Alliances {

class AlliancePlayerData;
class KelvoAlliancePlayerDetailDataRaw;

/// A member of an alliance as the server lists it: the member's record, heroes and power. The player's own entry
/// of a list is one too, marked as the current player, and reads the player's power from the roster and the
/// player's name, rank and points from the player's own alliance data.
class AlliancePlayer : public IAlliancePlayer {
public:
    /// `now` is the server time, in seconds, the member's absence is measured from; `onlineFor` the seconds after
    /// the last action in which a member counts as online.
    AlliancePlayer(Engine::Ref<KelvoAlliancePlayerDetailDataRaw> record, Engine::Ref<Alliance> alliance,
                   Engine::Ref<HeroManager> heroes, bool isCurrentPlayer, int64_t now, int32_t onlineFor);
    /// The player's own entry reads the player's own alliance data, which the game changes at once (a rank handed
    /// on, points submitted), rather than the server's copy of the last fetch.
    void UseOwnData(Engine::Ref<AlliancePlayerData> own) { m_Own = std::move(own); }
    /// A member of the player's alliance counts in the running power fight, whose start the player's alliance
    /// data holds, only when active since it began.
    void FollowPowerFight(Engine::Ref<AlliancePlayerData> own) { m_Fight = std::move(own); }

    bool isCurrentPlayer() const override { return m_IsCurrentPlayer; }
    std::string name() const override;
    const std::string& id() const override;
    AllianceRank rank() const override;
    void ChangeRank(AllianceRank rank) override;
    Engine::Ref<Hero> heroIcon() const override;
    bool isOnline() const override { return m_IsCurrentPlayer || lastOnlineSeconds() < m_OnlineFor; }
    int32_t lastOnlineSeconds() const override;
    int64_t power() const override;
    int32_t vipLevel() const override;
    int32_t playerLevel() const override;
    int32_t allianceTaskPoints() const override;
    int32_t rawPowerFightPoints() const override;
    int32_t powerFightPoints() const override;
    int32_t GetTitanHearts(const TitanData& titan) const override;
    int32_t GetTitanIntel(const TitanData& titan) const override;
    const Engine::Ref<Alliance>& alliance() const override { return m_Alliance; }
    void SetAlliance(Engine::Ref<Alliance> alliance) { m_Alliance = std::move(alliance); }
    std::vector<Engine::Ref<Hero>> GetTopHeroes() const override;
    const KelvoAlliancePlayerDetailDataRaw& record() const { return *m_Record; }

private:
    Engine::Ref<KelvoAlliancePlayerDetailDataRaw> m_Record;
    Engine::Ref<Alliance> m_Alliance;
    Engine::Ref<HeroManager> m_Heroes;
    Engine::Ref<HeroesData> m_HeroesData;
    Engine::Ref<AlliancePlayerData> m_Own;
    Engine::Ref<AlliancePlayerData> m_Fight;
    bool m_IsCurrentPlayer = false;
    int64_t m_Now = 0;
    int32_t m_OnlineFor = 0;
};

}  // namespace Kelvo::Alliances
