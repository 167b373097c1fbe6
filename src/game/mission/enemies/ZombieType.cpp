#include "game/mission/enemies/ZombieType.h"

#include "game/mission/enemies/ZombieMovementBase.h"
#include "game/model/tables/enemies/AlienConfigs.h"

namespace Kelvo {

KELVO_REGISTER(ZombieType);

void ZombieType::Describe(Engine::Type<ZombieType>& type) {
    type.Name("Kelvo::ZombieType")
        .Base<Engine::DataAsset>()
        .Field("configName", &ZombieType::m_ConfigName)
        .Owned("behaviour", &ZombieType::behaviour)
        .Owned("movement", &ZombieType::movement)
        .Field("enemyCharacterType", &ZombieType::enemyCharacterType)
        .Field("health", &ZombieType::health)
        .Field("damage", &ZombieType::damage)
        .Field("armor", &ZombieType::armor)
        .Field("movementSpeed", &ZombieType::movementSpeed)
        .Field("attackDistance", &ZombieType::attackDistance)
        .Field("attackDuration", &ZombieType::attackDuration)
        .Field("size", &ZombieType::size)
        .Field("autoplaySniperChargingBonusMin", &ZombieType::autoplaySniperChargingBonusMin)
        .Field("autoplaySniperChargingBonusMax", &ZombieType::autoplaySniperChargingBonusMax)
        .Field("canCrawl", &ZombieType::canCrawl)
        .Field("jump", &ZombieType::jump)
        .Field("timeSlowOnDeath", &ZombieType::timeSlowOnDeath)
        .Field("timeSlowdownScale", &ZombieType::timeSlowdownScale)
        .Field("timeSlowDownDuration", &ZombieType::timeSlowDownDuration)
        .Field("spawnSound", &ZombieType::spawnSound)
        .Field("randomSound", &ZombieType::randomSound)
        .Field("stepSound", &ZombieType::stepSound);
}

Engine::Task<> ZombieType::Load(Engine::Ref<AlienConfigs> alienConfigs) {
    if (alienConfigs) {
        if (auto row = alienConfigs->GetRow(configId())) {
            health = row->Health();
            damage = row->Damage();
            armor = row->Armor();
            if (row->MovementSpeed() > 0) movementSpeed = row->MovementSpeed();
            if (row->AttackDistance() > 0) attackDistance = row->AttackDistance();
            if (row->AttackDuration() > 0) attackDuration = row->AttackDuration();
            behaviourSetup = row->BehaviourSetup();
            autoplaySniperChargingBonusMin = row->AutoplaySniperChargingBonusMin();
            autoplaySniperChargingBonusMax = row->AutoplaySniperChargingBonusMax();
        }
    }
    m_Loaded = true;
    return Engine::CompletedTask();
}

}  // namespace Kelvo
