#pragma once
#include <vector>

#include "engine/scene/DataAsset.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

/// Which lengths of a chain of headshot kills pay bonus ammunition, and how much of a magazine, per weapon type.
class HeadshotAmmoBonusConfig : public Engine::DataAsset {
public:
    struct Record {
        static void Describe(Engine::Type<Record>& type) {
            type.Name("Kelvo::HeadshotAmmoBonusConfig::Record")
                .Field("headshots", &Record::headshots)
                .Field("percent", &Record::percent);
        }
        int32_t headshots = 0;
        /// A share of the magazine: 1 is a full one.
        float percent = 0;
    };

    static void Describe(Engine::Type<HeadshotAmmoBonusConfig>& type) {
        type.Name("Kelvo::HeadshotAmmoBonusConfig")
            .Base<Engine::DataAsset>()
            .Field("table", &HeadshotAmmoBonusConfig::m_Table)
            .Field("shotgunTable", &HeadshotAmmoBonusConfig::m_ShotgunTable)
            .Field("assaultRifleTable", &HeadshotAmmoBonusConfig::m_AssaultRifleTable)
            .Field("sniperRifleTable", &HeadshotAmmoBonusConfig::m_SniperRifleTable)
            .Field("lmgTable", &HeadshotAmmoBonusConfig::m_LMGTable);
    }

    /// Inside the table only the listed chain lengths pay; beyond its last entry every even length pays a full
    /// magazine.
    bool TryGet(int32_t headshots, float& bonusPercent, WeaponType weaponType) const;

    std::vector<Record> m_Table;
    std::vector<Record> m_ShotgunTable;
    std::vector<Record> m_AssaultRifleTable;
    std::vector<Record> m_SniperRifleTable;
    std::vector<Record> m_LMGTable;

private:
    const std::vector<Record>& TableOf(WeaponType weaponType) const;
};

}  // namespace Kelvo
