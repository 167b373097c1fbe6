#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/liveops/growthfunds/GrowthFund.h"
#include "game/model/records/store/GrowthFundsDataRaw.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {

/// The data model of the player's record: the growth funds by fund id, and one fund for each row of the fund
/// table that has a tier table, in table order.
class GrowthFundsData : public Tarnwick::Core::DataAccessObject<GrowthFundsData, GrowthFundsDataRaw> {
public:
    static void Describe(Engine::Type<GrowthFundsData>& type) { type.Name("Kelvo::GrowthFundsData"); }
    ~GrowthFundsData() override;

    void SetServices(GrowthFund::Services services, Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations);

    const std::vector<Engine::Ref<GrowthFund>>& funds() const { return m_Funds; }
    /// The first fund not both bought and completed, else the last; none without funds.
    Engine::Ref<GrowthFund> currentFund() const;
    /// The player's record of a fund, added fresh when the player has none.
    Engine::Ref<OneFundDataRaw> GetFundData(const std::string& id);

protected:
    void OnLoaded() override;

private:
    void DisposeFunds();

    GrowthFund::Services m_Services;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    std::vector<Engine::Ref<GrowthFund>> m_Funds;
};

}  // namespace Kelvo
