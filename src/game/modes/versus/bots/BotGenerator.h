#pragma once
#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/core/Enums.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {
class AscensionManager;
class EnemyIntroductionManager;
class Hero;
class HeroManager;
class PlayerDetailManager;
class PlayerVsPlayerBotVIPLevels;
}  // namespace Kelvo

namespace Kelvo::PVP {

class PlayerLobbyData;
class PlayerVsBotNamesData;
class PlayerVsPlayerManager;

/// Makes up a bot opponent of about the player's strength: a name, team and VIP levels, a portrait and three
/// heroes whose tiers, ascensions and powers lie close to those of the player's own team.
class BotGenerator : public Engine::Object {
public:
    static void Describe(Engine::Type<BotGenerator>& type) { type.Name("Kelvo::PVP::BotGenerator"); }

    /// One hero of the bot's team.
    struct HeroInfo {
        Engine::Ref<Hero> hero;
        int32_t tier = 0;
        int32_t power = 0;
        int32_t ascensionIndex = 0;
        /// The hero's element is one of the day's boosted elements.
        bool isBoosted = false;
    };
    /// The table's tuning of the bots; all 0 until the first read.
    struct Tuning {
        int32_t levelBaseWeight = 0;
        int32_t levelWeightMinimum = 0;
        int32_t levelWeightDecrease = 0;
        float lowerHeroPower = 0;
        float higherHeroPower = 0;
        int32_t lowerHeroTier = 0;
        int32_t higherHeroTier = 0;
        int32_t lowerHeroAscension = 0;
        int32_t higherHeroAscension = 0;
        float heroChoice = 0;
        int32_t nameDelay = 0;
    };
    /// A value that a draw from `from` to `to`, both ends held, picks.
    struct WeightedEntry {
        int32_t value = 0;
        int32_t from = 0;
        int32_t to = 0;
    };

    void Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Ref<HeroManager> heroManager, Engine::Ref<PlayerDetailManager> playerDetailManager,
                   Engine::Ref<AscensionManager> ascensionManager, Engine::Ref<PlayerVsPlayerManager> versus,
                   Engine::Ref<EnemyIntroductionManager> introductions);
    /// The names the bots take, kept by the bot manager.
    void SetNames(Engine::Ref<PlayerVsBotNamesData> names) { m_Names = std::move(names); }
    /// Draws from this generator in place of the shared one.
    void SetRandom(Engine::Random* random) { m_Random = random; }

    void ReadConfigs();
    /// A new bot for the coming match against the player's selected team.
    Engine::Ref<PlayerLobbyData> CreateLobbyData();
    /// Three heroes, none twice, answering the player's leader and wingmen in order.
    std::vector<HeroInfo> GenerateHeroes(const std::vector<Engine::Ref<Hero>>& playerHeroes);
    int32_t GenerateTeamLevel(const std::vector<HeroInfo>& heroes);
    int32_t GenerateVipLevel(int32_t teamLevel);

    /// The team levels around the player's, each weighted less the further it lies: the player's level and those
    /// below first, then those above.
    static std::vector<WeightedEntry> TeamLevelEntries(int32_t level, int32_t lowest, int32_t highest,
                                                       const Tuning& tuning);
    /// The weights of a "vipMaps" list, one VIP level each from 0.
    static std::vector<WeightedEntry> VipEntries(const std::vector<int32_t>& weights);
    /// The value of the first entry holding the draw; the last entry's when none does, 0 without entries.
    static int32_t Pick(const std::vector<WeightedEntry>& entries, int32_t draw);
    static int32_t Total(const std::vector<WeightedEntry>& entries) { return entries.empty() ? 0 : entries.back().to; }

    /// Drops the candidates `drop` is true for, from the last to the first, but never the last one standing: when
    /// all are dropped, the one that stood first remains.
    template <class T, class Drop>
    static void TrySwapAndRemoveWhere(std::vector<T>& list, Drop drop) {
        for (size_t i = list.size(); i-- > 0 && list.size() >= 2;)
            if (drop(list[i])) {
                list[i] = std::move(list.back());
                list.pop_back();
            }
    }

    /// Narrows the pool as `TrySwapAndRemoveWhere` does; gives whether the filter dropped a candidate.
    template <class T, class Drop>
    static bool WhereNonEmpty(std::vector<T>& list, Drop drop) {
        const size_t before = list.size();
        TrySwapAndRemoveWhere(list, std::move(drop));
        return list.size() < before;
    }

    const Tuning& tuning() const { return m_Tuning; }

private:
    struct Cache {
        std::vector<Engine::Ref<Hero>> heroPool;
        std::set<ElementType> boostedElements;
    };
    struct Window {
        int32_t bottom = 0;
        int32_t top = 0;
    };
    HeroInfo GenerateHero(Cache& cache, Hero& reference, bool isLeader);
    static int32_t PowerFor(Hero& hero, int32_t level, int32_t tier, int32_t ascension, bool boosted);
    Engine::Random& random() { return m_Random ? *m_Random : Engine::Random::Shared(); }

    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configs;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<PlayerDetailManager> m_PlayerDetailManager;
    Engine::Ref<AscensionManager> m_AscensionManager;
    Engine::Ref<PlayerVsPlayerManager> m_PlayerVsPlayerManager;
    Engine::Ref<EnemyIntroductionManager> m_EnemyIntroductionManager;
    Engine::Ref<PlayerVsBotNamesData> m_Names;
    Engine::Ref<PlayerVsPlayerBotVIPLevels> m_BotVipLevels;
    Tuning m_Tuning;
    Engine::Random* m_Random = nullptr;
};

}  // namespace Kelvo::PVP
