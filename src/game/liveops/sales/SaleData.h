#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/model/records/store/SaleDataRaw.h"

namespace Kelvo::Sales {

/// The sales of the last reply as received, and those of them whose every bonus id the game knows, by sale id.
class SaleData : public Engine::Object {
public:
    /// Takes a new list; each unknown bonus id is logged and keeps its sale out of the valid ones.
    void Load(std::vector<Engine::Ref<SaleDataRaw>> sales);

    bool isLoaded() const { return m_Loaded; }
    const std::vector<Engine::Ref<SaleDataRaw>>& raw() const { return m_Raw; }
    const std::map<std::string, Engine::Ref<SaleDataRaw>>& validSales() const { return m_Valid; }
    /// The nearest start or end of a valid sale after `now`; the largest time when there is none.
    int64_t NearestChange(int64_t now) const;

private:
    bool m_Loaded = false;
    std::vector<Engine::Ref<SaleDataRaw>> m_Raw;
    std::map<std::string, Engine::Ref<SaleDataRaw>> m_Valid;
};

}  // namespace Kelvo::Sales
