/*
 * Creates a VIP line from its configuration key. Two tables, built on first use, pair keys with
 * functions that make the matching class. Create searches the one-time table first, then the
 * increments, and fills in the common fields last. IncrementKeys reads its names from the
 * increment table, so the two cannot drift apart.
 */
#include "game/model/vip/VipGuiBonusFactory.h"

#include <map>

#include "engine/core/Log.h"

namespace Kelvo {

KELVO_REGISTER(VipGuiBonusFactory);

namespace {

using Localization = Engine::Ref<Tarnwick::Core::LocalizationModule>;
using Make = std::function<Engine::Ref<VipGuiBonus>(const Localization&)>;

// Hides the concrete class behind a common function type, so that makers of different classes fit
// in one table. Each call makes a new object.
template <class T>
Make Maker() {
    return [](const Localization& localization) { return Engine::New<T>(localization).template As<VipGuiBonus>(); };
}

const std::map<std::string, Make, std::less<>>& OneTimeBonuses() {
    // Keys are matched exactly, case included, and need not resemble the class name:
    // "autoplaySpeed2" makes a VipGuiBonusAutoplaySpeedTwice. The map's own order does not matter,
    // as it is only searched.
    static const std::map<std::string, Make, std::less<>> bonuses{
        {"interstitialsDisabled", Maker<VipGuiBonusInterstitialAdsOff>()},
        {"vipChat", Maker<VipGuiBonusVipChat>()},
        {"normalMissionQuickWin10Times", Maker<VipGuiBonusNormalCampaignQuickPlayButton>()},
        {"hardMissionQuickWin3Times", Maker<VipGuiBonusHardCampaignQuickPlayButton>()},
        {"unlimitedEnergyRecharges", Maker<VipGuiBonusUnlimitedEnergyRecharge>()},
        {"autoplayAbilityUse", Maker<VipGuiBonusAutoplayAbilityUse>()},
        {"autoplayReload", Maker<VipGuiBonusAutoplayReload>()},
        {"smarterAutoplayTargetingNecks", Maker<VipGuiBonusSmarterAutoplayTargetingNecks>()},
        {"smarterAutoplayTargetingHeads", Maker<VipGuiBonusSmarterAutoplayTargetingHeads>()},
        {"autoplaySpeed2", Maker<VipGuiBonusAutoplaySpeedTwice>()},
        {"autoplaySpeed3", Maker<VipGuiBonusAutoplaySpeedThrice>()},
    };
    return bonuses;
}

/// In the order of `VipGuiBonusFactory::IncrementKeys`.
const std::vector<std::pair<std::string, Make>>& IncrementBonuses() {
    // A vector keeps the written order, which IncrementKeys passes on; a map would put
    // "bonusEnergy" before "dailyTickets".
    static const std::vector<std::pair<std::string, Make>> bonuses{
        {"dailyTickets", Maker<VipGuiBonusDailyTickets>()},
        {"dailySpins", Maker<VipGuiBonusDailySpins>()},
        {"storesRestocks", Maker<VipGuiBonusStoreRestock>()},
        {"bonusEnergy", Maker<VipGuiBonusBonusEnergy>()},
        {"hardMissionReset", Maker<VipGuiBonusHardMissionReset>()},
        {"raidsReset", Maker<VipGuiBonusRaidsReset>()},
        {"darkZoneReset", Maker<VipGuiBonusDarkZoneReset>()},
        {"bonusRaids", Maker<VipGuiBonusBonusRaids>()},
        {"dailyMotivations", Maker<VipGuiBonusDailyMotivations>()},
        {"dailySkillPointsRefill", Maker<VipGuiBonusDailySkillPointsRefill>()},
        {"skillPoints", Maker<VipGuiBonusSkillPoints>()},
        {"dailyOpsReset", Maker<VipGuiBonusDailyOpsReset>()},
        {"versusTokenPoolSize", Maker<VipGuiBonusVersusTokenPoolSize>()},
    };
    return bonuses;
}

}  // namespace

const std::vector<std::string>& VipGuiBonusFactory::IncrementKeys() {
    // The names are collected once, and the returned reference stays valid for later calls.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> names;
        for (const auto& [key, make] : IncrementBonuses()) names.push_back(key);
        return names;
    }();
    return keys;
}

Engine::Ref<VipGuiBonus> VipGuiBonusFactory::Create(const std::string& key, int level, bool isFirst, int value,
                                                    int increment) const {
    Engine::Ref<VipGuiBonus> bonus;
    if (auto oneTime = OneTimeBonuses().find(key); oneTime != OneTimeBonuses().end()) {
        bonus = oneTime->second(m_Localization);
        // One-time lines have no figures, so value and increment are ignored here.
        bonus->vipLevel = level;
    } else {
        // The loop runs to the end of the table; keys must be unique, or the last match would win.
        for (const auto& [name, make] : IncrementBonuses()) {
            if (name != key) continue;
            // SetData exists only on increment lines, so each maker in this table has to make a
            // class of that branch.
            auto line = make(m_Localization).As<VipGuiBonusIncrement>();
            line->SetData(level, value, increment);
            bonus = line.As<VipGuiBonus>();
        }
    }
    // An unknown key gives an empty reference, which the caller has to test for. Returning here
    // also keeps the writes below from using an empty bonus.
    if (!bonus) {
        Engine::Log::Error("Can not find {}", key);
        return {};
    }
    bonus->bonusName = key;
    bonus->isFirst = isFirst;
    return bonus;
}

}  // namespace Kelvo
