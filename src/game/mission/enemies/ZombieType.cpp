/*
 * Fills an enemy kind with numbers from its table row, loads and releases its skin templates,
 * lists the assets a mission needs ahead, and keeps the catalogue that finds kinds by name. The
 * numbers and the skins load separately: Load sets the first and the loaded flag,
 * LoadSkinAssetsAsync sets only zombieSkins. Both do their work before they return, so the task
 * they hand back is already completed or failed. The asset's name ties it together, as the key of
 * the row and of the catalogue.
 */
#include "game/mission/enemies/ZombieType.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/mission/enemies/ZombieMovementBase.h"
#include "game/mission/enemies/drops/DropItemsInfo.h"
#include "game/model/tables/enemies/AlienConfigs.h"

namespace Kelvo {

KELVO_REGISTER(ZombieType);
KELVO_REGISTER(ZombieTypesConfiguration);

void ZombieType::MissionIdleStatsHolder::Describe(Engine::Type<MissionIdleStatsHolder>& type) {
    type.Name("Kelvo::ZombieType::MissionIdleStatsHolder")
        .Field("idleSpeed", &MissionIdleStatsHolder::idleSpeed)
        .Field("idleRadius", &MissionIdleStatsHolder::idleRadius);
}

// The table's numbers are left out because TakeRow writes them, and zombieSkins because it is
// filled from the references stored under "skins".
void ZombieType::Describe(Engine::Type<ZombieType>& type) {
    type.Name("Kelvo::ZombieType")
        .Base<Engine::DataAsset>()
        .Field("skins", &ZombieType::m_ZombieSkins)
        .Owned("behaviour", &ZombieType::behaviour)
        .Owned("movement", &ZombieType::movement)
        .Field("enemyCharacterType", &ZombieType::enemyCharacterType)
        .Field("preloadCountInMission", &ZombieType::preloadCountInMission)
        .Field("alienColor", &ZombieType::alienColor)
        .Field("size", &ZombieType::size)
        .Field("angularSpeedBySpeed", &ZombieType::angularSpeedBySpeed)
        .Field("jump", &ZombieType::jump)
        .Field("canCrawl", &ZombieType::canCrawl)
        .Field("hpBarVisibility", &ZombieType::hpBarVisibility)
        .Field("timeSlowOnDeath", &ZombieType::timeSlowOnDeath)
        .Field("timeSlowdownScale", &ZombieType::timeSlowdownScale)
        .Field("timeSlowDownDuration", &ZombieType::timeSlowDownDuration)
        .Field("eliteIconName", &ZombieType::eliteIconName)
        .Field("bossNameId", &ZombieType::bossNameId)
        .Field("bossRuleId", &ZombieType::bossRuleId)
        .Field("dropItemsInfo", &ZombieType::dropItemsInfo)
        .Field("spawnSound", &ZombieType::spawnSound)
        .Field("randomSound", &ZombieType::randomSound)
        .Field("stepSound", &ZombieType::stepSound);
}

// Defined here, where the movement and drop types that the header only forward-declares are
// complete.
ZombieType::ZombieType() = default;

Engine::Task<> ZombieType::Load(Engine::Ref<AlienConfigs> alienConfigs) {
    // A null table ends like a missing row: the error is logged and the defaults are taken.
    auto row = alienConfigs ? alienConfigs->GetRow(configId()) : nullptr;
    if (!row) Engine::Log::Error("missing alien config row for {}", configId());
    TakeRow(row.get());
    m_ConfigRow = row;
    // Set with or without a row, so isLoaded tells that Load ran; configRow tells whether a row
    // was found.
    m_Loaded = true;
    return Engine::CompletedTask();
}

void ZombieType::TakeRow(const AlienConfigsRow* row) {
    // A fresh kind supplies the fallbacks, so most of them stand only in the header. It also
    // undoes an earlier row: after a load with health 80, a load without a row gives 50 again.
    const ZombieType defaults;
    health = row ? row->Health() : defaults.health;
    armor = row ? row->Armor() : defaults.armor;
    damage = row ? row->Damage() : defaults.damage;
    movementSpeed = row ? row->MovementSpeed() : defaults.movementSpeed;
    attackDistance = row ? row->AttackDistance() : defaults.attackDistance;
    attackDuration = row ? row->AttackDuration() : defaults.attackDuration;
    // These last three fall back to literals that repeat the header's initialisers; a change to
    // one has to be made in both places.
    autoplaySniperChargingBonusMin = row ? row->AutoplaySniperChargingBonusMin() : 1;
    autoplaySniperChargingBonusMax = row ? row->AutoplaySniperChargingBonusMax() : 1;
    behaviourSetup = row ? row->BehaviourSetup() : std::string();
}

// Only the flag falls. The numbers, the row and the skins stay readable until they are next
// replaced.
void ZombieType::Unload() { m_Loaded = false; }

Engine::Task<> ZombieType::LoadSkinAssetsAsync() {
    Engine::Log::Info("Loading skin for {} ", name());
    // Gathered aside, so that a failure part way leaves zombieSkins as it was.
    std::vector<Engine::Ref<ZombieSkin>> skins;
    for (const Engine::AssetReference& reference : m_ZombieSkins) {
        auto prefab = reference.Load<Engine::GameObject>();
        auto skin = prefab ? prefab->GetComponent<ZombieSkin>() : nullptr;
        // A template that loads but carries no ZombieSkin fails just like one that does not load.
        if (!skin) {
            Engine::Log::Error("The skin '{}' of {} did not load", reference.key, name());
            // The first failure ends the loop: with three skins and a bad second one, the third is
            // not tried. The error travels in the returned task and is not thrown from this call.
            return Engine::Task<>::FromError(
                std::make_exception_ptr(std::runtime_error("the skin '" + reference.key + "' did not load")));
        }
        skins.push_back(skin);
    }
    // No skin is ever skipped, so index i here belongs to index i of m_ZombieSkins.
    zombieSkins = std::move(skins);
    return Engine::CompletedTask();
}

void ZombieType::UnloadSkinAssets() {
    // The templates are let go before their assets are released. The release walks the reference
    // list, so that list must not change between loading and unloading.
    zombieSkins.clear();
    for (const Engine::AssetReference& reference : m_ZombieSkins) reference.Release<Engine::GameObject>();
}

std::vector<Engine::AssetReference> ZombieType::CollectAssets() const {
    // Skins go in as listed; only the behaviour's assets are checked for a valid key. Repeated
    // assets are kept.
    std::vector<Engine::AssetReference> assets = m_ZombieSkins;
    if (!behaviour) return assets;
    for (const auto& resources : behaviour->GetResources()) {
        if (!resources) continue;
        for (const Engine::AssetReference& asset : resources->CollectAssets())
            if (asset.IsValidKey()) assets.push_back(asset);
    }
    return assets;
}

void ZombieTypesConfiguration::Describe(Engine::Type<ZombieTypesConfiguration>& type) {
    type.Name("Kelvo::ZombieTypesConfiguration")
        .Base<Engine::DataAsset>()
        .Field("zombieTypes", &ZombieTypesConfiguration::m_ZombieTypes);
}

Engine::Ref<ZombieType> ZombieTypesConfiguration::GetZombieType(std::string_view zombieId) const {
    for (const auto& kind : m_ZombieTypes)
        if (kind && kind->name() == zombieId) return kind;
    return {};
}

void ZombieTypesConfiguration::AddZombieType(Engine::Ref<ZombieType> kind) {
    // Null is turned away because the sort reads the name of each entry. Duplicates are recognised
    // by identity, not by name, so two assets of the same name can both be listed.
    if (!kind || std::find(m_ZombieTypes.begin(), m_ZombieTypes.end(), kind) != m_ZombieTypes.end()) return;
    m_ZombieTypes.push_back(std::move(kind));
    // Ordinal order: every upper-case initial before any lower-case one.
    std::sort(m_ZombieTypes.begin(), m_ZombieTypes.end(),
              [](const auto& a, const auto& b) { return a->name() < b->name(); });
}

void ZombieTypesConfiguration::RemoveZombieType(const Engine::Ref<ZombieType>& kind) {
    // Erasing keeps the order of the rest, so no new sort is needed; a kind that is not listed
    // changes nothing.
    std::erase(m_ZombieTypes, kind);
}

}  // namespace Kelvo
