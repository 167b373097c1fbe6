#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// One tile of the campaign map's background: its sprite, size and offset on the canvas.
class CampaignBackgroundTile : public Engine::Object {
public:
    static void Describe(Engine::Type<CampaignBackgroundTile>& type) {
        type.Name("Kelvo::CampaignBackgroundTile")
            .Field("spriteName", &CampaignBackgroundTile::spriteName)
            .Field("size", &CampaignBackgroundTile::size)
            .Field("offset", &CampaignBackgroundTile::offset);
    }

    std::string spriteName;
    Engine::Vector2 size;
    Engine::Vector2 offset;
};

/// A world's tiled map background: a centre tile, with tiles stacked above and below it.
class CampaignBackgroundSetting : public Engine::Object {
public:
    static void Describe(Engine::Type<CampaignBackgroundSetting>& type) {
        type.Name("Kelvo::CampaignBackgroundSetting")
            .Owned("center", &CampaignBackgroundSetting::center)
            .Owned("tilesUp", &CampaignBackgroundSetting::tilesUp)
            .Owned("tilesDown", &CampaignBackgroundSetting::tilesDown);
    }

    Engine::Ref<CampaignBackgroundTile> center;
    std::vector<Engine::Ref<CampaignBackgroundTile>> tilesUp;
    std::vector<Engine::Ref<CampaignBackgroundTile>> tilesDown;
};

}  // namespace Kelvo
