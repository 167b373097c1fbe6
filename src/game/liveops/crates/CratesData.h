#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/liveops/crates/CrateData.h"
#include "game/liveops/crates/CratesFactory.h"
#include "game/model/records/progression/PlayerCratesDataRaw.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {

/// The data model of the player's crates: every crate kind of "CrateShopConfig", rebuilt at each load, over the
/// player's counters of free crates, purchases, bonus progress and crates opened by advert.
class CratesData : public Tarnwick::Core::DataAccessObject<CratesData, PlayerCratesDataRaw> {
public:
    static void Describe(Engine::Type<CratesData>& type) { type.Name("Kelvo::CratesData"); }
    static constexpr const char* REGULAR_CRATE = "RegularCrate";
    static constexpr const char* ADVANCE_CRATE = "AdvancedCrate";
    static constexpr const char* HERO_CRATE = "HeroCrate";
    static constexpr const char* ARENA_CRATE = "ArenaCrate";
    static constexpr const char* EVENT_CRATE = "EventCrate";

    CratesData() = default;
    CratesData(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations, Engine::Ref<CratesFactory> factory)
        : m_ConfigurationsModule(std::move(configurations)), m_CratesFactory(std::move(factory)) {}

    const std::vector<Engine::Ref<CrateData>>& crates() const { return m_Crates; }
    /// The shop's list: visible crates that can be bought, by the preset's sorting number.
    std::vector<Engine::Ref<CrateData>> GetCrates(bool skipHeroCrate) const;
    /// The crate kind of a type; none when the table has no such type.
    Engine::Ref<CrateData> GetCrate(const std::string& crateId) const;
    /// The counters of a row; none for an id that no row has.
    Engine::Ref<CrateDataRaw> GetServerDataFor(int32_t crateId) const;
    Engine::Ref<BonusRewardCrateDataRaw> GetBonusServerDataFor(const std::string& crateType) const;
    int32_t GetCrateWatchedAd(const std::string& crateId) const;
    void UpdateCrateAdWatched(const std::string& crateId);

protected:
    void OnLoaded() override;

private:
    void EnsureCounters(const std::vector<Engine::Ref<CrateShopConfigRow>>& rows);

    std::vector<Engine::Ref<CrateData>> m_Crates;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<CratesFactory> m_CratesFactory;
};

}  // namespace Kelvo
