/*
 * Looks up retarget settings by weapon type in a plain list and can fill that list up.
 */
#include "game/mission/weapons/WeaponTypesSetup.h"

#include <algorithm>

namespace Kelvo {

KELVO_REGISTER(WeaponTypesSetup);

const WeaponTypesSetup::WeaponTypeSettingsItem* WeaponTypesSetup::GetWeaponTypeSettings(WeaponType type) const {
    auto found = std::find_if(weaponTypesSetup.begin(), weaponTypesSetup.end(),
                              [type](const WeaponTypeSettingsItem& item) { return item.weaponType == type; });
    // The pointer leads into the vector, so it must not be kept across Fill, which may grow and
    // reorder it.
    return found == weaponTypesSetup.end() ? nullptr : &*found;
}

float WeaponTypesSetup::GetWingmenRetargetDelay(WeaponType type) const {
    const auto* item = GetWeaponTypeSettings(type);
    // Only a missing item gives the default; an item whose delay is 0 returns 0.
    return item ? item->wingmenRetargetDelay : DEFAULT_RETARGETING_DELAY;
}

void WeaponTypesSetup::Fill() {
    for (WeaponType type : {WeaponType::None, WeaponType::AssaultRifle, WeaponType::LMG, WeaponType::SniperRifle,
                            WeaponType::Shotgun, WeaponType::All}) {
        // Existing items keep their values: a list holding only Shotgun gains five items, and a
        // second run adds none.
        if (GetWeaponTypeSettings(type)) continue;
        WeaponTypeSettingsItem item;
        item.weaponType = type;
        item.wingmenRetargetDelay = item.autoplayRetargetingKillDelay = item.autoplayRetargetingHideDelay = 0.5f;
        weaponTypesSetup.push_back(item);
    }
    std::sort(weaponTypesSetup.begin(), weaponTypesSetup.end(),
              [](const auto& a, const auto& b) { return a.weaponType < b.weaponType; });
}

}  // namespace Kelvo
