#pragma once
#include <vector>

#include "engine/scene/DataAsset.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

/// Per weapon type, how wingmen and auto-play retarget with it.
class WeaponTypesSetup : public Engine::DataAsset {
public:
    static constexpr float DEFAULT_RETARGETING_DELAY = 0.5f;
    static constexpr const char* kResourcePath = "Game/Weapons/WeaponTypesSetup";

    struct WeaponTypeSettingsItem {
        static void Describe(Engine::Type<WeaponTypeSettingsItem>& type) {
            type.Name("Kelvo::WeaponTypesSetup::WeaponTypeSettingsItem")
                .Field("weaponType", &WeaponTypeSettingsItem::weaponType)
                .Field("wingmenRetargetDelay", &WeaponTypeSettingsItem::wingmenRetargetDelay)
                .Field("wingmenCadenceMultiplier", &WeaponTypeSettingsItem::wingmenCadenceMultiplier)
                .Field("wingmenAccuracyCoefficient", &WeaponTypeSettingsItem::wingmenAccuracyCoefficient)
                .Field("autoplayRetargetingKillDelay", &WeaponTypeSettingsItem::autoplayRetargetingKillDelay)
                .Field("autoplayRetargetingHideDelay", &WeaponTypeSettingsItem::autoplayRetargetingHideDelay);
        }
        WeaponType weaponType = WeaponType::None;
        float wingmenRetargetDelay = 0;
        float wingmenCadenceMultiplier = 1;
        float wingmenAccuracyCoefficient = 1;
        float autoplayRetargetingKillDelay = 0;
        float autoplayRetargetingHideDelay = 0;
    };

    static void Describe(Engine::Type<WeaponTypesSetup>& type) {
        type.Name("Kelvo::WeaponTypesSetup")
            .Base<Engine::DataAsset>()
            .Field("weaponTypesSetup", &WeaponTypesSetup::weaponTypesSetup);
    }

    /// The first item of the type; none when there is none.
    const WeaponTypeSettingsItem* GetWeaponTypeSettings(WeaponType type) const;
    float GetWingmenRetargetDelay(WeaponType type) const;
    /// Development aid: an item with 0.5 s delays for every type that has none, then the items in type order.
    void Fill();

    std::vector<WeaponTypeSettingsItem> weaponTypesSetup;
};

}  // namespace Kelvo
