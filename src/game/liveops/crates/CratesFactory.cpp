/*
 * Picks the crate class by searching the type text and passes the same services, rows, config and
 * counters to whichever kind it makes.
 */
#include "game/liveops/crates/CratesFactory.h"

#include "game/liveops/crates/ArenaCrateData.h"
#include "game/liveops/crates/EventCrateData.h"

namespace Kelvo {

Engine::Ref<CrateData> CratesFactory::CreateData(const std::string& type, CrateData::Rows rows,
                                                 Engine::Ref<CrateConfig> config,
                                                 Engine::Ref<PlayerCratesDataRaw> counters) const {
    // The name may stand anywhere in the text. One holding both names becomes the arena kind,
    // because this test comes first.
    if (type.find("ArenaCrate") != std::string::npos)
        return Engine::New<ArenaCrateData>(m_Services, std::move(rows), std::move(config), std::move(counters));
    if (type.find("EventCrate") != std::string::npos)
        return Engine::New<EventCrateData>(m_Services, std::move(rows), std::move(config), std::move(counters));
    // An unknown or empty type still yields a usable plain crate, never null.
    return Engine::New<CrateData>(m_Services, std::move(rows), std::move(config), std::move(counters));
}

}  // namespace Kelvo
