#pragma once
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/core/Math.h"
#include "engine/core/Type.h"
#include "engine/scene/DataAsset.h"
#include "engine/tasks/Task.h"
#include "game/model/records/core/Enums.h"

namespace Engine {
class GameObject;
class Texture;
}  // namespace Engine

namespace Kelvo::DataPresets {

/// The names, icons and model of a crate type.
class CrateTypePreset : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<CrateTypePreset>& type) {
        type.Name("Kelvo::DataPresets::CrateTypePreset")
            .Base<Engine::DataAsset>()
            .Field("localizationId", &CrateTypePreset::localizationId)
            .Field("localizationIdPlural", &CrateTypePreset::localizationIdPlural)
            .Field("localizationIdXPlural", &CrateTypePreset::localizationIdXPlural)
            .Field("iconSpriteName", &CrateTypePreset::iconSpriteName)
            .Field("iconShortcutSpriteName", &CrateTypePreset::iconShortcutSpriteName)
            .Field("sortingNumber", &CrateTypePreset::sortingNumber)
            .Field("m_CrateReference", &CrateTypePreset::m_CrateReference);
    }

    std::string detailLocalizationId() const { return localizationId + "Detail"; }
    std::string descriptionLocalizationId() const { return localizationId + "Description"; }

    /// The crate's model, for the caller to place; none, with an error line, when it cannot be loaded.
    virtual Engine::Task<Engine::Ref<Engine::GameObject>> LoadCratePrefab();
    virtual void UnloadCrate();

    std::string localizationId;
    std::string localizationIdPlural;
    std::string localizationIdXPlural;
    std::string iconSpriteName;
    std::string iconShortcutSpriteName;
    /// The order of crate types in lists.
    int32_t sortingNumber = 0;
    Engine::AssetReference m_CrateReference;

protected:
    Engine::Ref<Engine::GameObject> m_LoadedCrate;
};

/// An event's crate: a crate type in its faction's colour with the event's logo.
class EventCrateTypePreset : public CrateTypePreset {
public:
    static void Describe(Engine::Type<EventCrateTypePreset>& type) {
        type.Name("Kelvo::DataPresets::EventCrateTypePreset")
            .Base<CrateTypePreset>()
            .Field("faction", &EventCrateTypePreset::faction)
            .Field("crateColor", &EventCrateTypePreset::crateColor)
            .Field("m_LogoReference", &EventCrateTypePreset::m_LogoReference);
    }

    Engine::Task<Engine::Ref<Engine::GameObject>> LoadCratePrefab() override;
    void UnloadCrate() override;

    Faction faction{};
    Engine::Color crateColor{1, 1, 1, 1};
    Engine::AssetReference m_LogoReference;

private:
    Engine::Ref<Engine::Texture> m_Logo;
};

}  // namespace Kelvo::DataPresets
