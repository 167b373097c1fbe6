/*
 * Models the lines of the VIP screens as a small class hierarchy with two branches. One-time lines
 * only translate a fixed text, while increment lines also carry a value and an increment, set
 * through SetData after construction. The macros near the end generate one concrete class for each
 * bonus, which passes its text ids and kind number up to the base. The kind number identifies the
 * bonus and also drives the sort number, which keeps one-time lines ahead of increments.
 */
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Tarnwick::Core {
// A declaration is enough for the references held here; the source file includes the full module
// header before it calls the module.
class LocalizationModule;
}

namespace Kelvo {

/// One line of the VIP screens: a feature unlocked or a daily limit raised at a VIP level. Each kind of bonus
/// is a class of its own that names its texts and its kind number.
class VipGuiBonus : public Engine::Object {
public:
    static void Describe(Engine::Type<VipGuiBonus>& type) { type.Name("Kelvo::VipGuiBonus"); }

    // Each kind number belongs to one class generated at the end of this file. The numbers must
    // stay distinct, since id() returns them, and changing one moves its line in a list sorted by
    // sortNumber.
    static constexpr int INTERSTITIAL_ADS = 1;
    static constexpr int VIP_CHAT_NUMBER = 2;
    static constexpr int CAMPAIGN_NORMAL_QUICK_NUMBER = 3;
    static constexpr int CAMPAIGN_HARD_QUICK_NUMBER = 4;
    static constexpr int UNLIMITED_ENERGY_RESET_NUMBER = 5;
    static constexpr int AUTOPLAY_ABILITY_NUMBER = 6;
    static constexpr int AUTOPLAY_RELOAD_NUMBER = 7;
    static constexpr int AUTOPLAY_NECKS_NUMBER = 8;
    static constexpr int AUTOPLAY_HEADS_NUMBER = 9;
    static constexpr int AUTOPLAY_SPEED_2_NUMBER = 10;
    static constexpr int AUTOPLAY_SPEED_3_NUMBER = 11;
    // From here on the kinds are increments. Their sort numbers start at 12 × 1000 = 12000, far
    // behind the one-time kinds, which end at 11.
    static constexpr int DAILY_TICKETS_NUMBER = 12;
    static constexpr int DAILY_SPINS_NUMBER = 13;
    static constexpr int STORE_RESTOCK_NUMBER = 14;
    static constexpr int BONUS_ENERGY_NUMBER = 15;
    static constexpr int CAMPAIGN_HARD_RESETS_NUMBER = 16;
    static constexpr int RAID_RESETS_NUMBER = 17;
    static constexpr int DARK_ZONE_RESETS_NUMBER = 18;
    static constexpr int BONUS_RAIDS_NUMBER = 19;
    static constexpr int DAILY_MOTIVATIONS_NUMBER = 20;
    static constexpr int DAILY_SKILLS_REFILL_NUMBER = 21;
    static constexpr int BONUS_SKILLS_NUMBER = 22;
    static constexpr int DAILY_OPS_RESET_NUMBER = 23;
    // Despite its name this is a kind number like the others, not a size; the size shown on the
    // line comes through SetData.
    static constexpr int VERSUS_TOKEN_POOL_SIZE = 24;

    // Placeholder text that both direct subclasses replace.
    virtual std::string text() const { return "Not implemented"; }
    // A one-time line does not override this, so it reads the same in both places; an increment
    // line has a second text for its current state.
    virtual std::string currentText() const { return text(); }
    virtual int sortNumber() const { return m_Kind; }
    // Gives the bare kind for increments too, so lines of the same bonus at different levels share
    // one id while their sort numbers can differ.
    int id() const { return m_Kind; }

    /// The level at which the line applies.
    int vipLevel = 0;
    /// The configuration key of the bonus.
    std::string bonusName;
    /// The first line of this bonus in a list of levels.
    bool isFirst = false;

protected:
    // Protected, so a line is made only through a derived class, which supplies the text id and
    // kind.
    VipGuiBonus(Engine::Ref<Tarnwick::Core::LocalizationModule> localization, std::string textId, int kind)
        : m_Localization(std::move(localization)), m_TextId(std::move(textId)), m_Kind(kind) {}
    // Returns the id itself when there is no localization module.
    std::string Translate(const std::string& id) const;

    // May be empty, as the generated constructors default it; test it before each use.
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    std::string m_TextId;
    int m_Kind = 0;
};

/// A feature that a VIP level unlocks once.
class VipGuiBonusOneTime : public VipGuiBonus {
public:
    // The base named here has to match the C++ base class, as the type description is written by
    // hand.
    static void Describe(Engine::Type<VipGuiBonusOneTime>& type) {
        type.Name("Kelvo::VipGuiBonusOneTime").Base<VipGuiBonus>();
    }
    // There are no figures to fill in, so the translated text is the whole line.
    std::string text() const override { return Translate(m_TextId); }

protected:
    using VipGuiBonus::VipGuiBonus;
};

/// A daily limit that VIP levels raise; a negative limit is unlimited.
class VipGuiBonusIncrement : public VipGuiBonus {
public:
    static void Describe(Engine::Type<VipGuiBonusIncrement>& type) {
        type.Name("Kelvo::VipGuiBonusIncrement").Base<VipGuiBonus>();
    }
    /// The colour of VIP figures in the texts.
    static constexpr const char* kVipYellow = "#FDE803";

    /// The increase text filled with the coloured increment and the value.
    std::string text() const override;
    /// The current-state text filled with the coloured value.
    std::string currentText() const override;
    // Groups lines by kind, then by value: kind 12 with value 5 gives 12005, and unlimited gives
    // 12500. Values have to stay below 1000 for the kinds not to run into each other.
    int sortNumber() const override { return m_Kind * 1000 + m_ValueSortAddition; }
    // The raw figure: a negative value means unlimited, so check the sign before calculating with
    // it.
    int value() const { return m_Value; }
    // Also raw; text() words anything below 1 as unlimited.
    int increment() const { return m_Increment; }
    // Sets the level, the figures and what is derived from them in one step. Before this call
    // value and increment are both 0, so text() would word the increment as unlimited.
    void SetData(int level, int value, int increment);

protected:
    // The first text id goes to the base and serves text(); the second stays here for
    // currentText(). Both are plain strings, so swapping them compiles but shows the wrong text in
    // each place.
    VipGuiBonusIncrement(Engine::Ref<Tarnwick::Core::LocalizationModule> localization, std::string textId,
                         std::string currentTextId, int kind)
        : VipGuiBonus(std::move(localization), std::move(textId), kind), m_CurrentTextId(std::move(currentTextId)) {}

private:
    // Shared by both texts, so a value is worded the same way in each.
    std::string ValueText() const;
    std::string Coloured(const std::string& text) const;

    // Derived from the value in SetData, like the sort addition below; setting the value anywhere
    // else would leave both out of date.
    bool m_IsInfinite = false;
    int m_ValueSortAddition = 0;
    std::string m_CurrentTextId;
    int m_Value = 0;
    int m_Increment = 0;
};

// The bonus kinds, each with its texts and kind number.
#define KELVO_VIP_ONE_TIME(Class, TextId, Kind)                                                                  \
    class Class : public VipGuiBonusOneTime {                                                                  \
    public:                                                                                                     \
        static void Describe(Engine::Type<Class>& type) { type.Name("Kelvo::" #Class).Base<VipGuiBonusOneTime>(); } \
        explicit Class(Engine::Ref<Tarnwick::Core::LocalizationModule> localization = {})                     \
            : VipGuiBonusOneTime(std::move(localization), TextId, Kind) {}                                     \
    };
// Takes one text id more than the one-time macro. The type name is built from the class name, so
// renaming a class also changes its described name. The default argument allows a line without
// localization, which then shows its text ids.
#define KELVO_VIP_INCREMENT(Class, TextId, CurrentTextId, Kind)                                                   \
    class Class : public VipGuiBonusIncrement {                                                                \
    public:                                                                                                     \
        static void Describe(Engine::Type<Class>& type) {                                                      \
            type.Name("Kelvo::" #Class).Base<VipGuiBonusIncrement>();                                          \
        }                                                                                                       \
        explicit Class(Engine::Ref<Tarnwick::Core::LocalizationModule> localization = {})                     \
            : VipGuiBonusIncrement(std::move(localization), TextId, CurrentTextId, Kind) {}                   \
    };

// The kind constants need no qualifier because the macro expands inside a class that inherits
// them. A new bonus needs a kind constant, a line in this list, a registration in the source file
// and an entry in the factory table of its branch.
KELVO_VIP_ONE_TIME(VipGuiBonusInterstitialAdsOff, "ID_VipInterstitialAdsOff", INTERSTITIAL_ADS)
KELVO_VIP_ONE_TIME(VipGuiBonusVipChat, "ID_VipChatFeature", VIP_CHAT_NUMBER)
KELVO_VIP_ONE_TIME(VipGuiBonusNormalCampaignQuickPlayButton, "ID_VipQuickWinNormalCampaign",
                   CAMPAIGN_NORMAL_QUICK_NUMBER)
KELVO_VIP_ONE_TIME(VipGuiBonusHardCampaignQuickPlayButton, "ID_VipQuickWinHardCampaign", CAMPAIGN_HARD_QUICK_NUMBER)
KELVO_VIP_ONE_TIME(VipGuiBonusUnlimitedEnergyRecharge, "ID_VipUnlimitedEnergyRecharges",
                   UNLIMITED_ENERGY_RESET_NUMBER)
KELVO_VIP_ONE_TIME(VipGuiBonusAutoplayAbilityUse, "ID_VipAutoplayAbilityUse", AUTOPLAY_ABILITY_NUMBER)
KELVO_VIP_ONE_TIME(VipGuiBonusAutoplayReload, "ID_VipAutoplayAutoReload", AUTOPLAY_RELOAD_NUMBER)
KELVO_VIP_ONE_TIME(VipGuiBonusSmarterAutoplayTargetingNecks, "ID_VipSmarterAutoplayTargetingNecks",
                   AUTOPLAY_NECKS_NUMBER)
KELVO_VIP_ONE_TIME(VipGuiBonusSmarterAutoplayTargetingHeads, "ID_VipSmarterAutoplayTargetingHeads",
                   AUTOPLAY_HEADS_NUMBER)
KELVO_VIP_ONE_TIME(VipGuiBonusAutoplaySpeedTwice, "ID_VipAutoplaySpeedTwo", AUTOPLAY_SPEED_2_NUMBER)
KELVO_VIP_ONE_TIME(VipGuiBonusAutoplaySpeedThrice, "ID_VipAutoplaySpeedThree", AUTOPLAY_SPEED_3_NUMBER)

KELVO_VIP_INCREMENT(VipGuiBonusDailyTickets, "ID_VipIncFreeDailyQuickWinTickets", "ID_VipFreeDailyQuickWinTickets",
                    DAILY_TICKETS_NUMBER)
KELVO_VIP_INCREMENT(VipGuiBonusDailySpins, "ID_VipIncDailySpinsLimit", "ID_VipDailySpinsLimit", DAILY_SPINS_NUMBER)
KELVO_VIP_INCREMENT(VipGuiBonusStoreRestock, "ID_VipIncDailyStoreRestocksLimit", "ID_VipDailyStoreRestocksLimit",
                    STORE_RESTOCK_NUMBER)
KELVO_VIP_INCREMENT(VipGuiBonusBonusEnergy, "ID_VipIncBonusEnergyPerRecharge", "ID_VipBonusEnergyPerRecharge",
                    BONUS_ENERGY_NUMBER)
KELVO_VIP_INCREMENT(VipGuiBonusHardMissionReset, "ID_VipIncHardModeMissionDailyResetLimit",
                    "ID_VipHardModeMissionDailyResetLimit", CAMPAIGN_HARD_RESETS_NUMBER)
KELVO_VIP_INCREMENT(VipGuiBonusRaidsReset, "ID_VipIncRaidsDailyResetLimit", "ID_VipRaidsDailyResetLimit",
                    RAID_RESETS_NUMBER)
KELVO_VIP_INCREMENT(VipGuiBonusDarkZoneReset, "ID_VipIncDarkZoneDailyResetLimit", "ID_VipDarkZoneDailyResetLimit",
                    DARK_ZONE_RESETS_NUMBER)
KELVO_VIP_INCREMENT(VipGuiBonusBonusRaids, "ID_VipIncBonusRaids", "ID_VipBonusRaids", BONUS_RAIDS_NUMBER)
KELVO_VIP_INCREMENT(VipGuiBonusDailyMotivations, "ID_VipIncBonusDailyMotivations", "ID_VipBonusDailyMotivations",
                    DAILY_MOTIVATIONS_NUMBER)
KELVO_VIP_INCREMENT(VipGuiBonusDailySkillPointsRefill, "ID_VipIncBonusDailySkillPointsRefill",
                    "ID_VipBonusDailySkillPointsRefill", DAILY_SKILLS_REFILL_NUMBER)
KELVO_VIP_INCREMENT(VipGuiBonusSkillPoints, "ID_VipIncSkillPointsCap", "ID_VipSkillPointsCap", BONUS_SKILLS_NUMBER)
KELVO_VIP_INCREMENT(VipGuiBonusDailyOpsReset, "ID_VipIncDailyOpsDailyResetLimit", "ID_VipDailyOpsDailyResetLimit",
                    DAILY_OPS_RESET_NUMBER)
KELVO_VIP_INCREMENT(VipGuiBonusVersusTokenPoolSize, "ID_VipIncVersusTokenPoolSize", "ID_VipVersusTokenPoolSize",
                    VERSUS_TOKEN_POOL_SIZE)

#undef KELVO_VIP_ONE_TIME
#undef KELVO_VIP_INCREMENT

}  // namespace Kelvo
