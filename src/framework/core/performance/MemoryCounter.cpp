/*
 * A loop samples the memory figures, and the text is rebuilt when a shown figure differs from the
 * stored one or the caller forces it. Storing and printing must agree on the unit that
 * m_ShowPreciseValues selects.
 */
#include "framework/core/performance/MemoryCounter.h"

#include "engine/tasks/Wait.h"
#include "framework/core/formatting/CompositeFormat.h"
#include "framework/core/performance/CounterFigures.h"

namespace Tarnwick::Core {

KELVO_REGISTER(MemoryCounter);

namespace {

constexpr int64_t kMegabyte = 1048576;

bool Store(int64_t& field, int64_t value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

Engine::Task<> MemoryCounter::UpdateCounterAsync() {
    for (;;) {
        UpdateValue(false);
        co_await Engine::Wait::RealSeconds(m_UpdateInterval);
    }
}

void MemoryCounter::UpdateValue(bool force) {
    if (!m_CounterEnabled) return;
    const MemoryFigures figures = CounterFigures::Memory();
    // Without precise values whole megabytes are stored: 5767168 bytes (5.5 MB) become 5, so a
    // change within the same megabyte does not rebuild the text.
    auto scaled = [this](int64_t bytes) { return m_ShowPreciseValues ? bytes : bytes / kMegabyte; };
    bool changed = force;
    if (m_ShowTotalReserved) changed |= Store(m_TotalReserved, scaled(figures.totalReserved));
    // Unlike ||, the |= still runs Store when changed is already true, so this figure cannot stay
    // stale.
    if (m_ShowAllocated) changed |= Store(m_Allocated, scaled(figures.allocated));
    if (changed) CreateText();
    m_ShouldUpdate = changed;
}

std::string MemoryCounter::Megabytes(int64_t value) const {
    if (!m_ShowPreciseValues) return std::to_string(value);
    return CompositeFormat::FormatValue(static_cast<double>(value) / kMegabyte, "F2");
}

void MemoryCounter::CreateText() {
    m_Text = m_Prefix;
    if (m_ShowTotalReserved) m_Text += "MEM (total): " + Megabytes(m_TotalReserved) + " MB\n";
    if (m_ShowAllocated) m_Text += "MEM (alloc): " + Megabytes(m_Allocated) + " MB\n";
    m_Text += "</b></color>";
}

}  // namespace Tarnwick::Core
