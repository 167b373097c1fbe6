#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Type.h"
#include "engine/scene/DataAsset.h"
#include "game/start/quality/Quality.h"

namespace Kelvo {

/// The device models whose quality level is known, shipped with the game.
class DevicesQualityLevels : public Engine::DataAsset {
public:
    /// One model and what it is given.
    struct DeviceQuality {
        static void Describe(Engine::Type<DeviceQuality>& type) {
            type.Name("Kelvo::DevicesQualityLevels::DeviceQuality")
                .Field("deviceModel", &DeviceQuality::deviceModel)
                .Field("quality", &DeviceQuality::quality)
                .Field("resolutionScale", &DeviceQuality::resolutionScale)
                .Field("textureResolution", &DeviceQuality::textureResolution);
        }

        /// Exactly as the platform reports it.
        std::string deviceModel;
        Quality quality = Quality::Low;
        /// An extra factor on the render resolution.
        float resolutionScale = 1;
        TextureResolution textureResolution = TextureResolution::Hd;
    };

    static void Describe(Engine::Type<DevicesQualityLevels>& type) {
        type.Name("Kelvo::DevicesQualityLevels").Base<Engine::DataAsset>().Field("settings", &DevicesQualityLevels::settings);
    }

    /// The first entry of exactly that model name, or none.
    const DeviceQuality* TryGetForDevice(std::string_view deviceModel) const {
        for (const DeviceQuality& entry : settings)
            if (entry.deviceModel == deviceModel) return &entry;
        return nullptr;
    }

    std::vector<DeviceQuality> settings;
};

}  // namespace Kelvo
