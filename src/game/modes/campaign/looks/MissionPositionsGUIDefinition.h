#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/scene/DataAsset.h"

namespace Kelvo {

/// Where a mission's button sits in its district's area of the campaign map, as fractions of it.
class MissionLook : public Engine::Object {
public:
    static void Describe(Engine::Type<MissionLook>& type) {
        type.Name("Kelvo::MissionLook")
            .Field("positionX", &MissionLook::positionX)
            .Field("positionY", &MissionLook::positionY)
            .Field("isBig", &MissionLook::isBig);
    }
    MissionLook() = default;
    MissionLook(float x, float y);
    /// The fall-back grid: three rows of three and one more place, then the centre.
    static Engine::Ref<MissionLook> GetDefaultPosition(int32_t index);

    float positionX = 0.5f;
    float positionY = 0.5f;
    bool isBig = false;
};

/// A label drawn on a district's area of the map.
class AdditionalGUILook : public Engine::Object {
public:
    static void Describe(Engine::Type<AdditionalGUILook>& type) {
        type.Name("Kelvo::AdditionalGUILook")
            .Field("positionX", &AdditionalGUILook::positionX)
            .Field("positionY", &AdditionalGUILook::positionY)
            .Field("textId", &AdditionalGUILook::textId);
    }

    float positionX = 0.5f;
    float positionY = 0.5f;
    std::string textId;
};

/// The buttons and labels of one district.
class DistrictLook : public Engine::Object {
public:
    static void Describe(Engine::Type<DistrictLook>& type) {
        type.Name("Kelvo::DistrictLook")
            .Owned("missions", &DistrictLook::missions)
            .Owned("additionals", &DistrictLook::additionals);
    }

    std::vector<Engine::Ref<MissionLook>> missions;
    std::vector<Engine::Ref<AdditionalGUILook>> additionals;
};

/// The districts of one world.
class WorldLook : public Engine::Object {
public:
    static void Describe(Engine::Type<WorldLook>& type) {
        type.Name("Kelvo::WorldLook").Owned("districts", &WorldLook::districts);
    }
    /// Authoring helpers: a district on the default grid, or a copy of the first or last one.
    void GenerateDefaultDistrictToEnd();
    void CopyFirstDistrictToEnd();
    void CopyLastDistrictToEnd();

    std::vector<Engine::Ref<DistrictLook>> districts;

private:
    void CopyToEnd(const Engine::Ref<DistrictLook>& source);
};

/// The mission buttons and labels of every district of the campaign map, by world and district.
class MissionPositionsGUIDefinition : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<MissionPositionsGUIDefinition>& type) {
        type.Name("Kelvo::MissionPositionsGUIDefinition")
            .Base<Engine::DataAsset>()
            .Owned("worlds", &MissionPositionsGUIDefinition::worlds);
    }
    /// The authored look, or the default grid's place for the mission's index.
    Engine::Ref<MissionLook> GetMissionLook(int32_t worldIndex, int32_t districtIndex, int32_t missionIndex) const;
    /// The district's labels; a new empty list when none are authored.
    std::vector<Engine::Ref<AdditionalGUILook>> GetAdditionalLooks(int32_t worldIndex, int32_t districtIndex) const;

    std::vector<Engine::Ref<WorldLook>> worlds;

private:
    Engine::Ref<DistrictLook> DistrictAt(int32_t worldIndex, int32_t districtIndex) const;
};

}  // namespace Kelvo
