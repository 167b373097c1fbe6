/*
 * Maps the rewarded-ads sheet to typed rows that code can look up by enum instead of by text.
 * Columns ties sheet columns to row fields, and Deserialize applies that mapping to one row. The
 * table class hands its list of names to the indexed base class at construction, so the enum and
 * the names must agree position by position.
 */
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "framework/config/ConfigurationBase.h"

namespace Kelvo {

/// One tuning value of the rewarded ads: a number or a switch, named by its id.
class AdsConfigRow : public Engine::Object {
public:
    // A new field gets no value from the sheet until its column is added to this chain.
    static void Columns(Tarnwick::Core::ConfigurationColumns<AdsConfigRow>& columns) {
        columns.Text("ID", &AdsConfigRow::m_Id)
            .Float("floatValue", &AdsConfigRow::m_Floatvalue)
            .Bool("boolValue", &AdsConfigRow::m_Boolvalue);
    }
    void Deserialize(const Tarnwick::Core::ConfigurationRowData& data) {
        Tarnwick::Core::ConfigurationColumns<AdsConfigRow>::Of().Deserialize(*this, data);
    }

    // The id is stored as an optional, so it is read through TextOf and not dereferenced here.
    const std::string& ID() const { return Tarnwick::Core::TextOf(m_Id); }
    float floatValue() const { return m_Floatvalue; }
    bool boolValue() const { return m_Boolvalue; }

private:
    std::optional<std::string> m_Id;
    float m_Floatvalue = 0;
    bool m_Boolvalue = false;
};

/// The row ids of `AdsConfig`, in index order.
enum class AdsConfigIds {
    // Values count up from 0 without gaps: skillPointsAdLimit is 4 and missionBuffAdHealth is 18,
    // the last of 19.
    reviveHeal,
    reviveEnabled,
    reviveLimit,
    reviveMission,
    skillPointsAdLimit,
    darkZoneBucksAdEnabled,
    darkZoneBucksAdMultiplier,
    darkZoneBucksAdLimitPerReset,
    darkZoneBucksAdMaxStage,
    normalCampaignQuickWinAdEnabled,
    normalCampaignQuickWinAdAmount,
    normalCampaignQuickWinAdLimit,
    energyRefillAdEnabled,
    energyRefillAdLimit,
    energyRefillAdVipMaxLevel,
    missionBuffAdEnabled,
    missionBuffAdLimit,
    missionBuffAdDamage,
    missionBuffAdHealth,
};

/// When rewarded ads are offered and what they give: revives, skill points, quick wins, energy and mission buffs.
class AdsConfig : public Tarnwick::Core::IndexedConfigurationOf<AdsConfigRow, AdsConfigIds> {
public:
    static void Describe(Engine::Type<AdsConfig>& type) {
        type.Name("Kelvo::AdsConfig").Base<Tarnwick::Core::ConfigurationBase>();
    }
    using Ids = AdsConfigIds;
    // Insert a new id at the same position here and in the enum, and raise the array size. A size
    // larger than the list still compiles and leaves empty names at the end; a smaller one does
    // not compile.
    static constexpr std::array<std::string_view, 19> kIdNames{
        "reviveHeal",
        "reviveEnabled",
        "reviveLimit",
        "reviveMission",
        "skillPointsAdLimit",
        "darkZoneBucksAdEnabled",
        "darkZoneBucksAdMultiplier",
        "darkZoneBucksAdLimitPerReset",
        "darkZoneBucksAdMaxStage",
        "normalCampaignQuickWinAdEnabled",
        "normalCampaignQuickWinAdAmount",
        "normalCampaignQuickWinAdLimit",
        "energyRefillAdEnabled",
        "energyRefillAdLimit",
        "energyRefillAdVipMaxLevel",
        "missionBuffAdEnabled",
        "missionBuffAdLimit",
        "missionBuffAdDamage",
        "missionBuffAdHealth",
    };

    AdsConfig() : IndexedConfigurationOf(kIdNames) {}
};

}  // namespace Kelvo
