#pragma once
#include <cstdint>

#include "framework/core/performance/BaseCounter.h"

namespace Tarnwick::Core {

/// Reads the memory the process has reserved and allocated at intervals of real time. The platform has no
/// managed heap, so that line is never shown.
class MemoryCounter : public BaseCounter {
public:
    static void Describe(Engine::Type<MemoryCounter>& type) {
        type.Name("Tarnwick::Core::MemoryCounter")
            .Base<BaseCounter>()
            .Field("m_Color", &MemoryCounter::m_Color)
            .Field("m_UpdateInterval", &MemoryCounter::m_UpdateInterval)
            .Field("m_ShowPreciseValues", &MemoryCounter::m_ShowPreciseValues)
            .Field("m_ShowTotalReserved", &MemoryCounter::m_ShowTotalReserved)
            .Field("m_ShowAllocated", &MemoryCounter::m_ShowAllocated);
    }

    /// Reads for as long as the component lives; it does nothing while inactive.
    Engine::Task<> UpdateCounterAsync() override;
    void SetShowPreciseValues(bool precise) { m_ShowPreciseValues = precise; }

protected:
    void CacheCurrentColor() override { m_Prefix = ColorPrefix(m_Color); }
    void ResetValues() override { m_TotalReserved = m_Allocated = 0; }
    void UpdateValue(bool force) override;
    void CreateText() override;

private:
    std::string Megabytes(int64_t value) const;

    Engine::Color m_Color = FromHex(0xEAEE65);
    float m_UpdateInterval = 1;
    bool m_ShowPreciseValues = false;
    bool m_ShowTotalReserved = true;
    bool m_ShowAllocated = true;

    int64_t m_TotalReserved = 0;
    int64_t m_Allocated = 0;
    std::string m_Prefix;
};

}  // namespace Tarnwick::Core
