#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Kelvo {
class CardsDataRaw;
class DatabaseReward;
class EnergyDataRaw;
class HeroesDataRaw;
class HeroSkillPointsDataRaw;
class NanoBotsDataRaw;
class PlayerDetailDataRaw;
class VipDataRaw;
class WalletDataRaw;
}  // namespace Kelvo

namespace Kelvo::Local {

struct EndpointCall;

/// Grants rewards to the player of a call, as the client's own claiming would: currencies, cards, nanobots,
/// energy, VIP points, skill points, upgraded heroes, player and hero experience with their level-ups (a player's
/// level-up also grants its energy and gold), and experience for the player's alliance. Each section is read at its
/// first use and stored by `Save`; the alliance, which is no section of the player, is stored at once.
class RewardCredits {
public:
    explicit RewardCredits(EndpointCall& call);

    /// False, granting nothing, for a kind the server does not hold yet, a hero the player lacks, or alliance
    /// experience outside an alliance.
    bool Credit(const DatabaseReward& reward);
    /// Grants every reward, in credit order; false when any could not be granted, though the others were.
    bool CreditAll(const std::vector<Engine::Ref<DatabaseReward>>& rewards);
    /// The order a grant is credited in: the player's experience first, since the client holds each hero back at
    /// the player's level after the whole grant, and what it showed must be what a reload brings.
    static std::vector<Engine::Ref<DatabaseReward>> InCreditOrder(std::vector<Engine::Ref<DatabaseReward>> rewards);
    /// Stores every section that changed; gives their keys.
    std::set<std::string> Save();

private:
    int32_t* WalletAmount(const DatabaseReward& reward);
    void AddPlayerXp(int64_t amount);
    bool AddHeroXp(const std::string& heroId, int32_t amount);
    bool UnlockUpgradedHero(const std::string& heroId, int32_t level);
    void AddEnergy(int32_t amount);
    void AddVipPoints(int32_t amount);
    bool AddSkillPoints(int32_t amount);
    int32_t PlayerLevelNumber();

    EndpointCall& m_Call;
    Engine::Ref<WalletDataRaw> m_Wallet;
    Engine::Ref<CardsDataRaw> m_Cards;
    Engine::Ref<NanoBotsDataRaw> m_NanoBots;
    Engine::Ref<PlayerDetailDataRaw> m_Player;
    Engine::Ref<HeroesDataRaw> m_Heroes;
    Engine::Ref<EnergyDataRaw> m_Energy;
    Engine::Ref<VipDataRaw> m_Vip;
    Engine::Ref<HeroSkillPointsDataRaw> m_SkillPoints;
};

}  // namespace Kelvo::Local
