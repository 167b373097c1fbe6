#pragma once
#include <array>
#include <vector>

#include "framework/core/performance/BaseCounter.h"

namespace Tarnwick::Core {

/// Measures the frame rate over intervals of real time and keeps its average over a window of measurements,
/// its lowest and highest value, and the low and high percentiles that mission analytics report.
class FPSCounter : public BaseCounter {
public:
    static void Describe(Engine::Type<FPSCounter>& type) {
        type.Name("Tarnwick::Core::FPSCounter")
            .Base<BaseCounter>()
            .Field("m_Color", &FPSCounter::m_Color)
            .Field("m_UpdateInterval", &FPSCounter::m_UpdateInterval)
            .Field("m_ShowAverage", &FPSCounter::m_ShowAverage)
            .Field("m_AverageFromSamples", &FPSCounter::m_AverageFromSamples)
            .Field("m_ShowMinMax", &FPSCounter::m_ShowMinMax)
            .Field("m_WarningLevelValue", &FPSCounter::m_WarningLevelValue)
            .Field("m_ColorWarning", &FPSCounter::m_ColorWarning)
            .Field("m_CriticalLevelValue", &FPSCounter::m_CriticalLevelValue)
            .Field("m_ColorCritical", &FPSCounter::m_ColorCritical);
    }

    Engine::Task<> UpdateCounterAsync() override;

    int averageFPS() const { return m_LastAverageFpsValue; }
    /// The 10th percentile of the window.
    int minimumFPS() const { return static_cast<int>(GetFPSQuantile(0.1f)); }
    /// The 90th percentile of the window.
    int maximumFPS() const { return static_cast<int>(GetFPSQuantile(0.9f)); }
    const std::vector<int>& fpsSamples() const { return m_AverageSamples; }
    /// -1 for an empty window; the minimum at 0 and below, the maximum at 1 and above.
    float GetFPSQuantile(float quantileValue) const;

    /// Takes one measurement as the routine does.
    void Measure(int framesPerSecond) {
        m_NewFpsValue = framesPerSecond;
        UpdateValue(false);
    }
    void SetUpdateInterval(float seconds) { m_UpdateInterval = seconds; }
    void SetAverageFromSamples(int samples) { m_AverageFromSamples = samples; }

protected:
    void CacheCurrentColor() override;
    void ResetValues() override;
    void InitialText() override;
    void UpdateValue(bool force) override;
    void CreateText() override;

private:
    enum Level { Normal, Warning, Critical };
    struct Prefixes {
        std::string value, minimum, maximum, average;
    };
    Level LevelOf(int value) const;
    bool UpdateAverage();
    bool UpdateMinMax();

    Engine::Color m_Color = FromHex(0x55DA66);
    float m_UpdateInterval = 0.5f;
    bool m_ShowAverage = true;
    int m_AverageFromSamples = 200;
    bool m_ShowMinMax = true;
    int m_WarningLevelValue = 30;
    Engine::Color m_ColorWarning = FromHex(0xECE058);
    int m_CriticalLevelValue = 10;
    Engine::Color m_ColorCritical = FromHex(0xF95B5B);

    int m_NewFpsValue = 0;
    int m_LastFpsValue = 0;
    int m_LastAverageFpsValue = 0;
    int m_LastMinimumFpsValue = -1;
    int m_LastMaximumFpsValue = -1;
    float m_CurrentAverageRaw = 0;
    int m_CurrentAverageSamples = 0;
    std::vector<int> m_AverageSamples;
    std::array<Prefixes, 3> m_Prefixes;
};

}  // namespace Tarnwick::Core
