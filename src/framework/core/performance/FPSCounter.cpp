/*
 * Turns frame counts into a frame rate, statistics and coloured text. UpdateCounterAsync measures
 * once per interval and passes the result through Measure to UpdateValue, which updates the
 * average and the extremes and rebuilds the text when something shown has changed. The sample
 * window also serves the quantiles. Activation clears the statistics, so they cover one active
 * period.
 */
#include "framework/core/performance/FPSCounter.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Rounding.h"
#include "engine/core/Time.h"
#include "engine/tasks/Wait.h"

namespace Tarnwick::Core {

KELVO_REGISTER(FPSCounter);

namespace {

constexpr const char* kClose = "</b></color>";

}  // namespace

Engine::Task<> FPSCounter::UpdateCounterAsync() {
    while (m_CounterEnabled) {
        const double start = Engine::Time::realtimeSinceStartup();
        const int64_t startFrame = Engine::Time::frameCount();
        co_await Engine::Wait::RealSeconds(m_UpdateInterval);
        // The wait may overrun, so the rate uses the time that really passed: 30 frames in 0.5
        // seconds give 60.
        const double seconds = Engine::Time::realtimeSinceStartup() - start;
        const auto frames = static_cast<float>(Engine::Time::frameCount() - startFrame);
        if (seconds > 0) Measure(Engine::CheckedCast<int>(frames / static_cast<float>(seconds)));
    }
}

float FPSCounter::GetFPSQuantile(float quantileValue) const {
    if (m_AverageSamples.empty()) return -1;
    if (quantileValue <= 0) return static_cast<float>(m_LastMinimumFpsValue);
    if (quantileValue >= 1) return static_cast<float>(m_LastMaximumFpsValue);
    // Sorting a copy keeps the window in its ring order, which UpdateAverage relies on. With 5
    // samples, a quantile of 0.5 gives 2.5, cut to index 2, the middle value.
    std::vector<int> sorted = m_AverageSamples;
    std::sort(sorted.begin(), sorted.end());
    return static_cast<float>(sorted[static_cast<size_t>(static_cast<float>(sorted.size()) * quantileValue)]);
}

void FPSCounter::CacheCurrentColor() {
    // The colours follow the order of Level, which indexes m_Prefixes, and the strings below
    // follow the member order of Prefixes.
    const Engine::Color colors[] = {m_Color, m_ColorWarning, m_ColorCritical};
    for (size_t i = 0; i < 3; ++i) {
        const std::string prefix = ColorPrefix(colors[i]);
        m_Prefixes[i] = {prefix + "FPS: ", prefix + "MIN: ", prefix + "MAX: ", prefix + "AVG: "};
    }
}

void FPSCounter::ResetValues() {
    m_LastFpsValue = 0;
    m_LastAverageFpsValue = 0;
    // Here -1 means no measurement yet; UpdateMinMax replaces it with the first one.
    m_LastMinimumFpsValue = -1;
    m_LastMaximumFpsValue = -1;
    m_CurrentAverageRaw = 0;
    m_CurrentAverageSamples = 0;
    m_AverageSamples.clear();
}

// Unlike the base version this does not call UpdateValue, which would count a measurement that was
// never taken.
void FPSCounter::InitialText() { m_Text = m_Prefixes[Critical].value + "0" + kClose; }

void FPSCounter::UpdateValue(bool force) {
    if (!m_CounterEnabled) return;
    bool changed = force;
    if (m_NewFpsValue != m_LastFpsValue) {
        m_LastFpsValue = m_NewFpsValue;
        changed = true;
    }
    // The compound assignment always calls the function, so the statistics advance even when the
    // text is already due for a rebuild.
    if (m_ShowAverage) changed |= UpdateAverage();
    if (m_ShowMinMax) changed |= UpdateMinMax();
    if (changed) CreateText();
    m_ShouldUpdate = changed;
}

bool FPSCounter::UpdateAverage() {
    const int window = m_AverageFromSamples;
    float average;
    if (window > 0) {
        // The window is a ring that grows until full, then overwrites its oldest sample. With a
        // window of 3, the samples 60, 30, 45 average 45; a fourth of 50 replaces the 60 and gives
        // 41.67, shown as 42.
        const size_t slot = static_cast<size_t>(m_CurrentAverageSamples % window);
        if (slot < m_AverageSamples.size())
            m_AverageSamples[slot] = m_NewFpsValue;
        else
            m_AverageSamples.push_back(m_NewFpsValue);
        ++m_CurrentAverageSamples;
        const int64_t sum = std::accumulate(m_AverageSamples.begin(), m_AverageSamples.end(), int64_t{0});
        average = static_cast<float>(sum) / static_cast<float>(m_AverageSamples.size());
    } else {
        // Without a window this is a running mean over all measurements: 50 followed by 60 gives
        // 50 + 10 / 2 = 55. No samples are stored, so the quantiles stay at -1.
        average = m_CurrentAverageRaw + (static_cast<float>(m_NewFpsValue) - m_CurrentAverageRaw) /
                                            static_cast<float>(m_CurrentAverageSamples + 1);
        ++m_CurrentAverageSamples;
    }
    m_CurrentAverageRaw = average;
    const int rounded = Engine::RoundToInt(average);
    if (rounded == m_LastAverageFpsValue) return false;
    m_LastAverageFpsValue = rounded;
    return true;
}

bool FPSCounter::UpdateMinMax() {
    bool changed = false;
    if (m_LastMinimumFpsValue == -1) {
        m_LastMinimumFpsValue = m_NewFpsValue;
    } else if (m_NewFpsValue < m_LastMinimumFpsValue) {
        m_LastMinimumFpsValue = m_NewFpsValue;
        changed = true;
    }
    if (m_LastMaximumFpsValue == -1) {
        m_LastMaximumFpsValue = m_NewFpsValue;
    } else if (m_NewFpsValue > m_LastMaximumFpsValue) {
        m_LastMaximumFpsValue = m_NewFpsValue;
        changed = true;
    }
    return changed;
}

FPSCounter::Level FPSCounter::LevelOf(int value) const {
    // With the default limits, 30 and above is Normal, 11 to 29 is Warning, and 10 and below is
    // Critical.
    if (value >= m_WarningLevelValue) return Normal;
    return value > m_CriticalLevelValue ? Warning : Critical;
}

void FPSCounter::CreateText() {
    m_Text.clear();
    // Each figure takes the colour of its own level and closes its own tags, so a normal rate can
    // stand beside a critical minimum.
    m_Text += m_Prefixes[LevelOf(m_LastFpsValue)].value + std::to_string(m_LastFpsValue) + kClose;
    if (m_ShowAverage)
        m_Text +=
            " " + m_Prefixes[LevelOf(m_LastAverageFpsValue)].average + std::to_string(m_LastAverageFpsValue) + kClose;
    if (m_ShowMinMax) {
        m_Text += "\n" + m_Prefixes[LevelOf(m_LastMinimumFpsValue)].minimum + std::to_string(m_LastMinimumFpsValue) +
                  kClose + " ";
        m_Text += m_Prefixes[LevelOf(m_LastMaximumFpsValue)].maximum + std::to_string(m_LastMaximumFpsValue) + kClose;
    }
}

}  // namespace Tarnwick::Core
