#pragma once
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Type.h"
#include "game/start/quality/Quality.h"

namespace Kelvo {

/// One finished mission: the level it ran at and its average frame rate.
struct FpsSample {
    static void Describe(Engine::Type<FpsSample>& type) {
        type.Name("Kelvo::FpsSample").Field("quality", &FpsSample::quality).Field("fps", &FpsSample::fps);
    }

    Quality quality = Quality::Low;
    float fps = 0;
};

/// The quality history kept on the device: the frame rates of the last missions, the level in use and the last
/// level left for being too slow. A level held as -1 is none.
class PerformanceStats : public Engine::Object {
public:
    static void Describe(Engine::Type<PerformanceStats>& type) {
        type.Name("Kelvo::PerformanceStats")
            .Field("playedFirstGame", &PerformanceStats::playedFirstGame)
            .Field("fpsFromGame", &PerformanceStats::fpsFromGame)
            .Field("currentQuality", &PerformanceStats::m_CurrentQuality)
            .Field("alreadyTriedQuality", &PerformanceStats::m_AlreadyTriedQuality);
    }

    static constexpr size_t kMaxSamples = 100;

    std::optional<Quality> currentQuality() const { return Read(m_CurrentQuality); }
    void SetCurrentQuality(Quality quality) { m_CurrentQuality = static_cast<int32_t>(quality); }
    std::optional<Quality> alreadyTriedQuality() const { return Read(m_AlreadyTriedQuality); }
    void SetAlreadyTriedQuality(Quality quality) { m_AlreadyTriedQuality = static_cast<int32_t>(quality); }

    bool playedFirstGame = false;
    /// Oldest first, at most `kMaxSamples`.
    std::vector<FpsSample> fpsFromGame;

private:
    static std::optional<Quality> Read(int32_t stored) {
        if (stored < 0) return std::nullopt;
        return static_cast<Quality>(stored);
    }

    int32_t m_CurrentQuality = -1;
    int32_t m_AlreadyTriedQuality = -1;
};

}  // namespace Kelvo
