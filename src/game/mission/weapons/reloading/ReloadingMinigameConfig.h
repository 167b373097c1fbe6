#pragma once
#include "engine/scene/DataAsset.h"

namespace Kelvo {

/// The tuning of the active reload: where the tap zone lies on the bar, how wide it and its perfect part are, and
/// how much a good or perfect tap speeds the rest of the reload up.
class ReloadingMinigameConfig : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<ReloadingMinigameConfig>& type) {
        type.Name("Kelvo::ReloadingMinigameConfig")
            .Base<Engine::DataAsset>()
            .Field("startSafePart", &ReloadingMinigameConfig::startSafePart)
            .Field("speedupOnSuccess", &ReloadingMinigameConfig::speedupOnSuccess)
            .Field("speedupOnGood", &ReloadingMinigameConfig::speedupOnGood)
            .Field("speedupOnPerfect", &ReloadingMinigameConfig::speedupOnPerfect)
            .Field("tapableZoneEnd", &ReloadingMinigameConfig::tapableZoneEnd)
            .Field("minGoodTapAreaSize", &ReloadingMinigameConfig::minGoodTapAreaSize)
            .Field("maxGoodTapAreaSize", &ReloadingMinigameConfig::maxGoodTapAreaSize)
            .Field("perfectAreaSize", &ReloadingMinigameConfig::perfectAreaSize)
            .Field("perfectAreaStart", &ReloadingMinigameConfig::perfectAreaStart);
    }
    /// Taps before this progress neither succeed nor fail.
    float startSafePart = 0.1f;
    float speedupOnSuccess = 5;
    float speedupOnGood = 2;
    float speedupOnPerfect = 5;
    float tapableZoneEnd = 0.5f;
    float minGoodTapAreaSize = 0.1f;
    float maxGoodTapAreaSize = 0.3f;
    float perfectAreaSize = 0.05f;
    /// The perfect part's start as a fraction of the zone's width.
    float perfectAreaStart = 0.25f;
};

}  // namespace Kelvo
