/*
 * Looks up the bonus share for a chain of headshots in the table of the weapon's type, with one
 * general table for types that have none of their own.
 */
#include "game/mission/weapons/bonus/HeadshotAmmoBonusConfig.h"

namespace Kelvo {

KELVO_REGISTER(HeadshotAmmoBonusConfig);
KELVO_REGISTER(HeadshotAmmoBonusConfig::Record);

const std::vector<HeadshotAmmoBonusConfig::Record>& HeadshotAmmoBonusConfig::TableOf(WeaponType weaponType) const {
    switch (weaponType) {
        case WeaponType::AssaultRifle:
            return m_AssaultRifleTable;
        case WeaponType::LMG:
            return m_LMGTable;
        case WeaponType::SniperRifle:
            return m_SniperRifleTable;
        case WeaponType::Shotgun:
            return m_ShotgunTable;
        default:
            return m_Table;
    }
}

bool HeadshotAmmoBonusConfig::TryGet(int32_t headshots, float& bonusPercent, WeaponType weaponType) const {
    bonusPercent = 0;
    bool longerListed = false;
    for (const Record& record : TableOf(weaponType)) {
        if (record.headshots == headshots) {
            bonusPercent = record.percent;
            return true;
        }
        longerListed = longerListed || record.headshots > headshots;
    }
    // With 3 and 5 listed, 4 pays nothing because 5 is longer, 6 pays a full magazine and 7
    // nothing. An empty table lists nothing longer, so each even length pays.
    if (headshots % 2 != 0 || longerListed) return false;
    bonusPercent = 1;
    return true;
}

}  // namespace Kelvo
