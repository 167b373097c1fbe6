#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// The tile of one band of the campaign map's background: its sprite, size and offset in map units.
class BackgroundTileSetting : public Engine::Object {
public:
    static void Describe(Engine::Type<BackgroundTileSetting>& type) {
        type.Name("Kelvo::BackgroundTileSetting")
            .Field("imageSpriteName", &BackgroundTileSetting::imageSpriteName)
            .Field("size", &BackgroundTileSetting::size)
            .Field("offset", &BackgroundTileSetting::offset);
    }

    std::string imageSpriteName;
    Engine::Vector2 size;
    Engine::Vector2 offset;
};

/// A world's tiled map background: the centre band, the bands above it and those below it. The lists repeat, so a
/// short list covers any height.
class CampaignBackgroundSetting : public Engine::Object {
public:
    static void Describe(Engine::Type<CampaignBackgroundSetting>& type) {
        type.Name("Kelvo::CampaignBackgroundSetting")
            .Owned("m_CenterSetting", &CampaignBackgroundSetting::m_CenterSetting)
            .Owned("m_UpSetting", &CampaignBackgroundSetting::m_UpSetting)
            .Owned("m_DownSetting", &CampaignBackgroundSetting::m_DownSetting);
    }

    /// Band 0 is the centre; bands 1, 2, ... go up and -1, -2, ... down, each list taken round and round. A band
    /// without a list of its side takes the centre's tile.
    Engine::Ref<BackgroundTileSetting> GetSetting(int32_t position) const {
        if (position == 0) return m_CenterSetting;
        const auto& list = position > 0 ? m_UpSetting : m_DownSetting;
        if (list.empty()) return m_CenterSetting;
        const auto index = static_cast<size_t>((position > 0 ? position : -position) - 1) % list.size();
        return list[index] ? list[index] : m_CenterSetting;
    }

    Engine::Ref<BackgroundTileSetting> m_CenterSetting;
    std::vector<Engine::Ref<BackgroundTileSetting>> m_UpSetting;
    std::vector<Engine::Ref<BackgroundTileSetting>> m_DownSetting;
};

}  // namespace Kelvo
