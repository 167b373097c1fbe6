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

/// A reward kind whose receiving feature is not part of the game yet: it shows, and claiming it changes nothing
/// and says so. TODO(heroes, profile, vip, nanobots, alliance): each kind gets its own class with its manager.
template <RewardType Kind, int32_t Order>
class GameRewardPendingOf : public GameReward {
public:
    explicit GameRewardPendingOf(Engine::Ref<DatabaseReward> record) : GameReward(std::move(record)) {
        if constexpr (Kind == RewardType::NanoBot)
            SetOrder(Order + ConfigParsing::GetNanobotSortingNumber(ConfigParsing::GetNanobot(param())));
        else if constexpr (Order > 0)
            SetOrder(Order);
    }

protected:
    void Apply() override {
        // Alliance task points are counted by the server alone.
        if constexpr (Kind != RewardType::AllianceTasksPoints)
            Engine::Log::Error("{} cannot be applied on this client yet", ToString());
    }
};

using GameRewardPlayerXP = GameRewardPendingOf<RewardType::PlayerExperience, GameReward::PLAYER_XP>;
using GameRewardHeroXP = GameRewardPendingOf<RewardType::HeroExperience, 0>;
using GameRewardNanoBot = GameRewardPendingOf<RewardType::NanoBot, GameReward::NANOBOT>;
using GameRewardVipPoints = GameRewardPendingOf<RewardType::VipPoint, GameReward::VIP_POINTS>;
using GameRewardSkillPoints = GameRewardPendingOf<RewardType::SkillPoint, GameReward::SKILL_POINT>;
using GameRewardAllianceXP = GameRewardPendingOf<RewardType::AllianceExperience, 0>;
using GameRewardUpgradedHero = GameRewardPendingOf<RewardType::UpgradedHero, 0>;
using GameRewardAllianceTaskPoints =
    GameRewardPendingOf<RewardType::AllianceTasksPoints, GameReward::ALLIANCE_TASKS_POINTS>;

}  // namespace Kelvo
