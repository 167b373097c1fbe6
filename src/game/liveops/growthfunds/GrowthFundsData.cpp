/*
 * Rebuilds the list of funds at each load from the config tables and the player's records.
 * SetServices has to come before the load: without configurations the list stays empty, and each
 * fund gets a copy of the services as they are then.
 */
#include "game/liveops/growthfunds/GrowthFundsData.h"

#include "framework/config/ConfigurationsModule.h"
#include "game/liveops/growthfunds/GrowthFundTier.h"
#include "game/model/tables/store/GrowthFundBase.h"
#include "game/model/tables/store/GrowthFundConfig.h"

namespace Kelvo {

KELVO_REGISTER(GrowthFundsData);

GrowthFundsData::~GrowthFundsData() { DisposeFunds(); }

void GrowthFundsData::SetServices(GrowthFund::Services services,
                                  Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations) {
    m_Services = std::move(services);
    m_Configurations = std::move(configurations);
}

void GrowthFundsData::DisposeFunds() {
    // Disposed before being dropped, so that the objectives of old tiers stop listening for level
    // changes even if another holder keeps them alive.
    for (const auto& fund : m_Funds) fund->Dispose();
    m_Funds.clear();
}

void GrowthFundsData::OnLoaded() {
    DataAccessObject::OnLoaded();
    DisposeFunds();
    if (!m_Configurations) return;
    const auto table = m_Configurations->GetConfig<GrowthFundConfig>("GrowthFundConfig");
    if (!table) return;
    for (const auto& row : table->rows) {
        if (!row) continue;
        const auto tiers = m_Configurations->GetConfig<GrowthFundBase>(row->ID());
        if (!tiers) continue;
        m_Funds.push_back(Engine::New<GrowthFund>(row, *tiers, GetFundData(row->ID()), m_Services));
    }
}

Engine::Ref<GrowthFund> GrowthFundsData::currentFund() const {
    for (const auto& fund : m_Funds)
        if (!fund->isPurchased() || !fund->isCompleted()) return fund;
    return m_Funds.empty() ? nullptr : m_Funds.back();
}

Engine::Ref<OneFundDataRaw> GrowthFundsData::GetFundData(const std::string& id) {
    // An unknown id gets an empty entry here, which the next step fills. The fund shares this
    // record, so its changes land in the player's data.
    auto& record = rawData().funds[id];
    if (!record) record = Engine::New<OneFundDataRaw>();
    return record;
}

}  // namespace Kelvo
