#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/wallet/CurrencyType.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo {

class CardInventory;
class Card;
class EnergyManager;
class Hero;
class HeroManager;
class HeroSkillPointsManager;
class NanobotManager;
class PlayerDetailManager;
class VipManager;
namespace Alliances {
class AllianceManager;
}  // namespace Alliances

/// A reward of one wallet currency.
template <CurrencyType Currency, int32_t Order>
class GameRewardCurrencyOf : public GameReward {
public:
    GameRewardCurrencyOf(Engine::Ref<Wallet> wallet, Engine::Ref<DatabaseReward> record)
        : GameReward(std::move(record)), m_Wallet(std::move(wallet)) {
        SetOrder(Order);
    }
    static constexpr CurrencyType currency = Currency;

protected:
    void Apply() override { m_Wallet->data()->AddCurrency(Currency, amount()); }

private:
    Engine::Ref<Wallet> m_Wallet;
};

using GameRewardSoft = GameRewardCurrencyOf<CurrencyType::Soft, GameReward::SOFT>;
using GameRewardHard = GameRewardCurrencyOf<CurrencyType::Hard, GameReward::HARD>;
using GameRewardQuickWinTicket = GameRewardCurrencyOf<CurrencyType::QuickWinTicket, GameReward::QUICK_WIN_TICKET>;
using GameRewardDarkZoneToken = GameRewardCurrencyOf<CurrencyType::DarkZoneToken, GameReward::DARK_ZONE_TOKEN>;
using GameRewardArenaTicket = GameRewardCurrencyOf<CurrencyType::ArenaTicket, GameReward::ARENA_TICKET>;
using GameRewardArenaToken = GameRewardCurrencyOf<CurrencyType::ArenaToken, GameReward::ARENA_TOKEN>;
using GameRewardAllianceToken = GameRewardCurrencyOf<CurrencyType::AllianceToken, GameReward::ALLIANCE_TOKEN>;
using GameRewardPrimaryEventToken =
    GameRewardCurrencyOf<CurrencyType::PrimaryEventToken, GameReward::PRIMARY_EVENT_TOKEN>;
using GameRewardSecondaryEventToken =
    GameRewardCurrencyOf<CurrencyType::SecondaryEventToken, GameReward::SECONDARY_EVENT_TOKEN>;
using GameRewardDarkZoneStimulationPack =
    GameRewardCurrencyOf<CurrencyType::DarkZoneStimulationPack, GameReward::DARK_ZONE_STIMPACK>;
using GameRewardRaidStimulationPack =
    GameRewardCurrencyOf<CurrencyType::RaidStimulationPack, GameReward::RAID_STIMPACK>;
using GameRewardVersusToken = GameRewardCurrencyOf<CurrencyType::VersusToken, GameReward::VERSUS_TOKEN>;
using GameRewardIntel = GameRewardCurrencyOf<CurrencyType::Intel, GameReward::INTEL>;
using GameRewardTitanStimulationPack =
    GameRewardCurrencyOf<CurrencyType::TitanStimulationPack, GameReward::TITAN_STIMPACK>;
using GameRewardAbyssalZoneTicket =
    GameRewardCurrencyOf<CurrencyType::AbyssalZoneTickets, GameReward::ABYSSAL_ZONE_TICKET>;

/// Cards of one id. Hero cards sort by stack size before item cards, item cards by grade and then size.
class GameRewardCard : public GameReward {
public:
    GameRewardCard(Engine::Ref<CardInventory> inventory, Engine::Ref<DatabaseReward> record);

    /// The card of `param`; none when the card table does not know it.
    const Engine::Ref<Card>& card() const { return m_Card; }
    bool isHeroCard() const { return m_IsHeroCard; }
    /// The hero of a hero card; none for another card or a hero the roster lacks.
    Engine::Ref<Hero> hero() const;
    bool isAccessible() const override;
    void UpdatePossibilitySortingNumber() override;

protected:
    void Apply() override;

private:
    /// The card's order for a stack of `n`; none for a catalyst or a missing card.
    std::optional<int32_t> CardOrder(int32_t n) const;

    Engine::Ref<CardInventory> m_Inventory;
    Engine::Ref<Card> m_Card;
    bool m_IsHeroCard = false;
};

/// Energy, added on top of any cap.
class GameRewardEnergy : public GameReward {
public:
    GameRewardEnergy(Engine::Ref<EnergyManager> energy, Engine::Ref<DatabaseReward> record);

protected:
    void Apply() override;

private:
    Engine::Ref<EnergyManager> m_Energy;
};

/// A card of random choice among those that match a filter: only shown, as the filter's card is chosen by the
/// server.
class GameRewardRandomCard : public GameReward {
public:
    enum class Type : int32_t { None = 0, Tier = 1, Element = 2, Faction = 3, Grade = 4 };
    explicit GameRewardRandomCard(Engine::Ref<DatabaseReward> record);

    Type cardType() const { return m_CardType; }
    int32_t tier() const { return m_Tier; }
    ElementType element() const { return m_Element; }
    Faction faction() const { return m_Faction; }
    Grade grade() const { return m_Grade; }

protected:
    void Apply() override;

private:
    Type m_CardType = Type::None;
    int32_t m_Tier = 0;
    ElementType m_Element = ElementType::None;
    Faction m_Faction = Faction::None;
    Grade m_Grade = Grade::None;
};

/// Points of the alliance's tasks: they show, and the server alone counts them.
class GameRewardAllianceTaskPoints : public GameReward {
public:
    explicit GameRewardAllianceTaskPoints(Engine::Ref<DatabaseReward> record) : GameReward(std::move(record)) {
        SetOrder(ALLIANCE_TASKS_POINTS);
    }

protected:
    void Apply() override {}
};

/// A reward that one manager applies. Without that manager (a screen outside the game's scene) claiming logs and
/// changes nothing.
template <class Manager>
class GameRewardThroughOf : public GameReward {
public:
    GameRewardThroughOf(Engine::Ref<Manager> manager, Engine::Ref<DatabaseReward> record)
        : GameReward(std::move(record)), m_Manager(std::move(manager)) {}

protected:
    void Apply() final {
        if (m_Manager)
            ApplyTo(*m_Manager);
        else
            Engine::Log::Error("{} has no manager to apply it", ToString());
    }
    virtual void ApplyTo(Manager& manager) = 0;
    const Engine::Ref<Manager>& manager() const { return m_Manager; }

private:
    Engine::Ref<Manager> m_Manager;
};

/// Experience for the player's profile.
class GameRewardPlayerXP : public GameRewardThroughOf<PlayerDetailManager> {
public:
    GameRewardPlayerXP(Engine::Ref<PlayerDetailManager> manager, Engine::Ref<DatabaseReward> record);
    /// The player level that adding the experience would reach; nothing is applied.
    int32_t futureLevel() const;

protected:
    void ApplyTo(PlayerDetailManager& manager) override;
};

/// Experience for the player's alliance; outside one it changes nothing and says so.
class GameRewardAllianceXP : public GameRewardThroughOf<Alliances::AllianceManager> {
public:
    GameRewardAllianceXP(Engine::Ref<Alliances::AllianceManager> manager, Engine::Ref<DatabaseReward> record);

protected:
    void ApplyTo(Alliances::AllianceManager& manager) override;
};

/// Experience for the hero named by `param`.
class GameRewardHeroXP : public GameRewardThroughOf<HeroManager> {
public:
    GameRewardHeroXP(Engine::Ref<HeroManager> manager, Engine::Ref<DatabaseReward> record);
    /// The hero at the time the reward was made; none when the roster lacks it.
    const Engine::Ref<Hero>& hero() const { return m_Hero; }

protected:
    void ApplyTo(HeroManager& manager) override;

private:
    Engine::Ref<Hero> m_Hero;
};

/// Nanobots of the kind named by `param`; the stronger kinds sort first.
class GameRewardNanoBot : public GameRewardThroughOf<NanobotManager> {
public:
    GameRewardNanoBot(Engine::Ref<NanobotManager> manager, Engine::Ref<DatabaseReward> record);
    Nanobot id() const { return m_Id; }
    /// The hero experience one such nanobot gives.
    int32_t nanobotXp() const;

protected:
    void ApplyTo(NanobotManager& manager) override;

private:
    Nanobot m_Id;
};

class GameRewardVipPoints : public GameRewardThroughOf<VipManager> {
public:
    GameRewardVipPoints(Engine::Ref<VipManager> manager, Engine::Ref<DatabaseReward> record);

protected:
    void ApplyTo(VipManager& manager) override;
};

class GameRewardSkillPoints : public GameRewardThroughOf<HeroSkillPointsManager> {
public:
    GameRewardSkillPoints(Engine::Ref<HeroSkillPointsManager> manager, Engine::Ref<DatabaseReward> record);

protected:
    void ApplyTo(HeroSkillPointsManager& manager) override;
};

/// The hero `param`, unlocked and raised with every item to the level `amount`.
class GameRewardUpgradedHero : public GameRewardThroughOf<HeroManager> {
public:
    GameRewardUpgradedHero(Engine::Ref<HeroManager> manager, Engine::Ref<DatabaseReward> record);
    const std::string& heroId() const { return param(); }
    int32_t level() const { return databaseReward().amount; }
    /// Looked up on every read, so that a rebuilt roster gives its new hero.
    Engine::Ref<Hero> hero() const;
    /// Upgraded heroes always come last among possible rewards.
    void UpdatePossibilitySortingNumber() override;

protected:
    void ApplyTo(HeroManager& manager) override;
};

}  // namespace Kelvo
