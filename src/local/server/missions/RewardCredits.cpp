/*
 * Turns rewards into changes of the player's records, held in memory until Save writes them.
 * Credit picks the record by the reward's kind, and each record is loaded at its first use, so
 * that later rewards of the same grant build on earlier ones, such as a hero's cap on a level the
 * player has just gained. Because Save writes whole records, a caller that changes one of these
 * sections itself must store it before the first credit that loads it, as QuickWin does with the
 * wallet; otherwise one write would replace the other.
 */
#include "local/server/missions/RewardCredits.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/model/records/core/CardsDataRaw.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/core/EnergyDataRaw.h"
#include "game/model/records/core/HeroSkillPointsDataRaw.h"
#include "game/model/records/core/NanoBotsDataRaw.h"
#include "game/model/records/core/PlayerDetailDataRaw.h"
#include "game/model/records/core/VipDataRaw.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/records/progression/HeroesDataRaw.h"
#include "game/model/tables/client/PlayerLevelConfig.h"
#include "game/model/tables/heroes/HeroLevelConfig.h"
#include "game/model/tables/heroes/HeroesConfig.h"
#include "game/model/tables/heroes/VipLevelConfig.h"
#include "local/server/alliances/AllianceExperience.h"
#include "local/server/config/ServerTables.h"
#include "local/server/heroes/SkillPointsRules.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/ServerEnergy.h"

namespace Kelvo::Local {

namespace {

template <class T>
void LoadOnce(EndpointCall& call, Engine::Ref<T>& record, const char* key) {
    // A second load would replace the record in memory and lose the credits not yet saved.
    if (!record) record = PlayerRecords::Load<T>(call, key);
}

template <class T>
void StoreIfLoaded(EndpointCall& call, const Engine::Ref<T>& record, const char* key, std::set<std::string>& keys) {
    // A section that no reward touched is neither written nor reported as changed.
    if (!record) return;
    PlayerRecords::Store(call, key, *record);
    keys.insert(key);
}

}  // namespace

RewardCredits::RewardCredits(EndpointCall& call) : m_Call(call) {}

bool RewardCredits::CreditAll(const std::vector<Engine::Ref<DatabaseReward>>& rewards) {
    bool all = true;
    // A refused reward does not stop the loop, so after a false result the others are already
    // applied in memory. A caller that wants all or nothing must then leave without Save, as
    // QuickWin does, and must also undo any alliance experience, which does not wait for Save.
    for (const Engine::Ref<DatabaseReward>& reward : InCreditOrder(rewards))
        if (reward && !Credit(*reward)) all = false;
    return all;
}

std::vector<Engine::Ref<DatabaseReward>> RewardCredits::InCreditOrder(
    std::vector<Engine::Ref<DatabaseReward>> rewards) {
    std::vector<Engine::Ref<DatabaseReward>> ordered;
    ordered.reserve(rewards.size());
    // Two passes over the list: the first takes the player's experience, the second everything
    // else, each keeping the given order and dropping null entries. If the player rises from level
    // 4 to 5 in the same grant, a hero's experience is then measured against 5, wherever it stood
    // in the list.
    for (const bool playerExperience : {true, false})
        for (Engine::Ref<DatabaseReward>& reward : rewards)
            if (reward && (reward->type == RewardType::PlayerExperience) == playerExperience)
                ordered.push_back(std::move(reward));
    return ordered;
}

bool RewardCredits::Credit(const DatabaseReward& reward) {
    // Currencies differ only in the wallet field they raise, so they are settled here; a null
    // pointer means the kind belongs to the switch below.
    if (int32_t* amount = WalletAmount(reward)) {
        *amount += reward.amount;
        return true;
    }
    switch (reward.type) {
        case RewardType::Card:
            LoadOnce(m_Call, m_Cards, "cards");
            m_Cards->cards[reward.param] += reward.amount;
            return true;
        case RewardType::NanoBot:
            LoadOnce(m_Call, m_NanoBots, "nanoBots");
            m_NanoBots->nanoBots[reward.param] += reward.amount;
            return true;
        case RewardType::PlayerExperience:
            AddPlayerXp(reward.amount);
            return true;
        case RewardType::HeroExperience:
            return AddHeroXp(reward.param, reward.amount);
        case RewardType::Energy:
            AddEnergy(reward.amount);
            return true;
        case RewardType::VipPoint:
            AddVipPoints(reward.amount);
            return true;
        case RewardType::SkillPoint:
            return AddSkillPoints(reward.amount);
        case RewardType::AllianceExperience:
            return AllianceExperience::AddToPlayersAlliance(m_Call, reward.amount);
        case RewardType::UpgradedHero:
            // For this kind the amount is the level the hero is lifted to, not a count.
            return UnlockUpgradedHero(reward.param, reward.amount);
        default:
            Engine::Log::Warning("#LocalServer# rewards of kind {} are not granted yet", static_cast<int>(reward.type));
            return false;
    }
}

// Being loaded counts as being changed: energy alone also loads the player for the level, so both
// sections are stored and both keys returned.
std::set<std::string> RewardCredits::Save() {
    std::set<std::string> keys;
    StoreIfLoaded(m_Call, m_Wallet, "wallet", keys);
    StoreIfLoaded(m_Call, m_Cards, "cards", keys);
    StoreIfLoaded(m_Call, m_NanoBots, "nanoBots", keys);
    StoreIfLoaded(m_Call, m_Player, "player", keys);
    StoreIfLoaded(m_Call, m_Heroes, "heroes", keys);
    StoreIfLoaded(m_Call, m_Energy, "energy", keys);
    StoreIfLoaded(m_Call, m_Vip, "vipData", keys);
    StoreIfLoaded(m_Call, m_SkillPoints, "skillPoints", keys);
    return keys;
}

int32_t* RewardCredits::WalletAmount(const DatabaseReward& reward) {
    // Loads the wallet only once a kind has matched, so a reward of another kind leaves it
    // unloaded and out of Save. The pointer leads into m_Wallet and is meant for use at once.
    auto field = [&](int32_t WalletDataRaw::* member) {
        LoadOnce(m_Call, m_Wallet, "wallet");
        return &((*m_Wallet).*member);
    };
    switch (reward.type) {
        case RewardType::Soft:
            return field(&WalletDataRaw::soft);
        case RewardType::Hard:
            return field(&WalletDataRaw::hard);
        case RewardType::Intel:
            return field(&WalletDataRaw::intel);
        case RewardType::QuickWinTicket:
            return field(&WalletDataRaw::quickWinTickets);
        case RewardType::ArenaTicket:
            return field(&WalletDataRaw::arenaTickets);
        case RewardType::ArenaToken:
            return field(&WalletDataRaw::arenaTokens);
        case RewardType::DarkZoneToken:
            return field(&WalletDataRaw::darkZoneTokens);
        case RewardType::AllianceToken:
            return field(&WalletDataRaw::allianceTokens);
        case RewardType::EventPrimaryTokens:
            return field(&WalletDataRaw::primaryEventTokens);
        case RewardType::EventSecondaryTokens:
            return field(&WalletDataRaw::secondaryEventTokens);
        case RewardType::VersusToken:
            return field(&WalletDataRaw::versusTokens);
        case RewardType::DarkZoneStimulationPack:
            return field(&WalletDataRaw::darkZoneStimpacks);
        case RewardType::RaidStimulationPack:
            return field(&WalletDataRaw::raidStimpacks);
        case RewardType::TitanStimulationPack:
            return field(&WalletDataRaw::titanStimpacks);
        case RewardType::AbyssalZoneTicket:
            return field(&WalletDataRaw::abyssalTickets);
        default:
            return nullptr;
    }
}

// Levels can be gained several at a time, and what is left over stays as progress. With levelIndex
// 0, no progress and rows 1 and 2 asking 100 and 150, a grant of 270 pays 100, then 150, and ends
// at levelIndex 2 with 20 left. At the last row the loop ends and further experience just adds up.
void RewardCredits::AddPlayerXp(int64_t amount) {
    LoadOnce(m_Call, m_Player, "player");
    const auto levels = PlayerRecords::Rows<PlayerLevelConfigRow>(m_Call, "PlayerLevelConfig");
    m_Player->levelXp += amount;
    // The row of a level holds what reaching it takes, and what reaching it grants.
    while (m_Player->levelIndex + 1 < static_cast<int32_t>(levels.size())) {
        const PlayerLevelConfigRow& next = levels[static_cast<size_t>(m_Player->levelIndex) + 1];
        if (m_Player->levelXp < next.levelXP()) break;
        m_Player->levelXp -= next.levelXP();
        // Raised before the energy is added, since AddEnergy works with the player's level at that
        // moment and should see the new one.
        ++m_Player->levelIndex;
        if (next.energyReward() > 0) AddEnergy(next.energyReward());
        if (next.gold() > 0) {
            LoadOnce(m_Call, m_Wallet, "wallet");
            m_Wallet->hard += next.gold();
        }
    }
}

bool RewardCredits::AddHeroXp(const std::string& heroId, int32_t amount) {
    LoadOnce(m_Call, m_Heroes, "heroes");
    // Searched with find, so that experience for a hero the player lacks is refused instead of
    // creating an entry.
    auto hero = m_Heroes->heroes.find(heroId);
    if (hero == m_Heroes->heroes.end() || !hero->second) return false;
    HeroDataRaw& record = *hero->second;
    const auto levels = PlayerRecords::Rows<HeroLevelConfigRow>(m_Call, "HeroLevelConfig");
    const int32_t maxLevel = static_cast<int32_t>(levels.size());
    // A hero cannot rise past the player's level, nor past the table; one already above the cap
    // keeps its level, as the loop below only counts up.
    const int32_t cap = std::min(PlayerLevelNumber(), maxLevel);
    // The experience that leaves level L is the row at position L; at the last level there is none to leave.
    auto need = [&](int32_t level) { return level >= maxLevel ? -1 : levels[static_cast<size_t>(level)].levelXP(); };
    // A stored progress below zero is the mark of a full last level, not a debt, so it counts as
    // zero.
    int64_t xp = static_cast<int64_t>(std::max(record.experience, 0)) + amount;
    int32_t level = record.levelNumber();
    while (need(level) >= 0 && xp >= need(level) && level < cap) {
        xp -= need(level);
        ++level;
    }
    record.SetLevel(level);
    // At the last level the progress reads full.
    record.experience = need(level) < 0 ? -2 : static_cast<int32_t>(std::clamp<int64_t>(xp, 0, need(level) - 1));
    return true;
}

bool RewardCredits::UnlockUpgradedHero(const std::string& heroId, int32_t level) {
    ServerTables tables(m_Call.database);
    const auto roster = tables.Get<HeroesConfig>("HeroesConfig");
    // Checked before the heroes are touched, so an unknown hero or a level below 1 leaves no empty
    // entry behind.
    if (level < 1 || !roster || !roster->GetRow(heroId)) return false;
    LoadOnce(m_Call, m_Heroes, "heroes");
    auto& record = m_Heroes->heroes[heroId];
    if (!record) record = HeroDataRaw::CreateNewData();
    // As the client applies it: the hero joins once, and is lifted to the level with all four of its items, never
    // lowered below what the player already has.
    if (!record->isUnlocked()) record->unlockTime = m_Call.now;
    record->SetLevel(std::max(record->levelNumber(), level));
    for (const std::string& slot : {HeroDataRaw::WEAPON_SLOT, HeroDataRaw::ARMOR_SLOT, HeroDataRaw::ABILITY_SLOT,
                                    HeroDataRaw::PASSIVE_SKILL_SLOT}) {
        // Slots count levels from 0, so level 3 stores 2. try_emplace leaves an existing slot as
        // it is, and the next line raises it only if it is lower: a slot at 4 stays at 4.
        auto [at, added] = record->slots.try_emplace(slot, level - 1);
        if (!added) at->second = std::max(at->second, level - 1);
    }
    return true;
}

void RewardCredits::AddEnergy(int32_t amount) {
    LoadOnce(m_Call, m_Energy, "energy");
    // Uses the level held in memory, including any gained earlier in this grant and not yet saved.
    ServerEnergy::ForLevel(m_Call, *m_Energy, PlayerLevelNumber()).Add(amount);
}

void RewardCredits::AddVipPoints(int32_t amount) {
    LoadOnce(m_Call, m_Vip, "vipData");
    // Points only add up and the level is never lowered. With rows at 0, 100 and 300 points for
    // levels 0, 1 and 2, going from 90 to 110 points gives level 1.
    m_Vip->points += amount;
    // The level of the last row the points reach, as the client reads it from them.
    for (const VipLevelConfigRow& row : PlayerRecords::Rows<VipLevelConfigRow>(m_Call, "VipLevelConfig"))
        if (row.levelPoints() <= m_Vip->points) m_Vip->level = std::max(m_Vip->level, row.vipLevel());
}

bool RewardCredits::AddSkillPoints(int32_t amount) {
    SkillPointsRules rules;
    // Without readable rules the reward is refused before the section is loaded, so Save does not
    // write it.
    if (!SkillPointsRules::Read(m_Call, rules)) return false;
    LoadOnce(m_Call, m_SkillPoints, "skillPoints");
    // The points regenerated so far count first, as the client counts them before adding.
    rules.Rebase(*m_SkillPoints, m_Call.now);
    m_SkillPoints->amount += amount;
    return true;
}

int32_t RewardCredits::PlayerLevelNumber() {
    LoadOnce(m_Call, m_Player, "player");
    // levelIndex counts from 0, while level numbers, as heroes and energy use them, count from 1.
    return m_Player->levelIndex + 1;
}

}  // namespace Kelvo::Local
