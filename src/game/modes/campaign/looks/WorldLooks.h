#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/scene/DataAsset.h"
#include "game/modes/campaign/looks/CampaignBackgroundSetting.h"

namespace Kelvo {

/// How each campaign world looks: its name ids, colour, tiled map background, district-pack sprite and picture.
/// A world without a definition is shown by its number alone.
class WorldLooks : public Engine::DataAsset {
public:
    /// The look of one world.
    class WorldDefinition : public Engine::Object {
    public:
        static void Describe(Engine::Type<WorldDefinition>& type) {
            type.Name("Kelvo::WorldLooks::WorldDefinition")
                .Field("localizationId", &WorldDefinition::localizationId)
                .Field("color", &WorldDefinition::color)
                .Owned("backgroundSetting", &WorldDefinition::backgroundSetting)
                .Field("districtPackSpriteName", &WorldDefinition::districtPackSpriteName)
                .Field("mapSpriteName", &WorldDefinition::mapSpriteName)
                .Field("iconPositionX", &WorldDefinition::iconPositionX)
                .Field("iconPositionY", &WorldDefinition::iconPositionY);
        }
        /// The id of the numbered world name.
        std::string localizationWithNumberId() const { return localizationId + "-number"; }

        std::string localizationId;
        Engine::Color color;
        Engine::Ref<CampaignBackgroundSetting> backgroundSetting;
        std::string districtPackSpriteName;
        std::string mapSpriteName;
        float iconPositionX = 0;
        float iconPositionY = 0;
    };

    static constexpr const char* kFolder = "definitions/Menu/Missions/";

    static void Describe(Engine::Type<WorldLooks>& type) {
        type.Name("Kelvo::WorldLooks")
            .Base<Engine::DataAsset>()
            .Owned("listOfDefinitions", &WorldLooks::m_ListOfDefinitions);
    }
    /// The built-in asset of that name, or none.
    static Engine::Ref<WorldLooks> Load(const std::string& name);

    Engine::Ref<WorldDefinition> GetDefinition(int32_t worldNumber) const;
    std::string GetLocalization(int32_t worldNumber) const;
    /// The numbered name's id, or the world number in Roman numerals for a world without a definition.
    std::string GetLocalizationWithNumber(int32_t worldNumber) const;
    Engine::Color GetColor(int32_t worldNumber) const;
    Engine::Ref<CampaignBackgroundSetting> GetBackgroundSetting(int32_t worldNumber) const;
    std::string GetDistrictPackSpriteName(int32_t worldNumber) const;

    void SetDefinition(int32_t worldNumber, Engine::Ref<WorldDefinition> definition) {
        m_ListOfDefinitions[worldNumber] = std::move(definition);
    }

private:
    std::map<int32_t, Engine::Ref<WorldDefinition>> m_ListOfDefinitions;
};

}  // namespace Kelvo
