#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/liveops/crates/CrateData.h"
#include "game/liveops/crates/CrateServices.h"

namespace Kelvo {

/// Makes the crate kind of a type: the arena's crate, an event's crate or a plain one.
class CratesFactory : public Engine::Object {
public:
    explicit CratesFactory(CrateServices services) : m_Services(std::move(services)) {}

    Engine::Ref<CrateData> CreateData(const std::string& type, CrateData::Rows rows, Engine::Ref<CrateConfig> config,
                                      Engine::Ref<PlayerCratesDataRaw> counters) const;

private:
    CrateServices m_Services;
};

}  // namespace Kelvo
