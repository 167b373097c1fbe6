/*
 * Builds a passive skill out of two sources that go by related names. The definition asset is
 * found under the skill id with "Config" cut out, the level table under the id unchanged. A
 * missing definition ends the call, while missing rows are replaced by a default one so that the
 * hero still gets a skill.
 */
#include "game/model/passives/PassiveSkillManager.h"

#include "engine/core/Log.h"
#include "engine/scene/DefinitionAssets.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/model/passives/PassiveSkill.h"
#include "game/model/passives/PassiveSkillDefinition.h"
#include "game/model/tables/items/SkillBase1Config.h"
#include "game/model/tables/items/SkillBase2Config.h"

namespace Kelvo {
namespace {

// Cuts out every "Config" it meets going forward: "AimConfig" becomes "Aim".
std::string WithoutConfig(std::string id) {
    for (size_t at = id.find("Config"); at != std::string::npos; at = id.find("Config", at)) id.erase(at, 6);
    return id;
}

// The result tells whether the table exists, not whether it had rows: an empty table gives true.
// The rows are new objects built from the table's.
template <class Table, class Row>
bool CopyRows(Tarnwick::Core::ConfigurationsModule& configurations, const std::string& id,
              std::vector<Engine::Ref<IPassiveSkillRow>>& rows) {
    Engine::Ref<Table> table = configurations.GetConfig<Table>(id);
    if (!table) return false;
    for (const auto& row : table->rows) rows.push_back(Engine::New<Row>(*row));
    return true;
}

}  // namespace

// Must run before GetSkill, which dereferences the configurations module.
void PassiveSkillManager::Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                                    Engine::Ref<Tarnwick::Core::ITimeLocalization> localization) {
    m_ConfigurationsModule = std::move(configurations);
    m_Localization = std::move(localization);
}

Engine::Ref<PassiveSkill> PassiveSkillManager::GetSkill(const std::string& skillId, Hero& hero) {
    auto definition =
        Engine::DefinitionAssets::Load<PassiveSkillDefinition>(PassiveSkillDefinition::folder + WithoutConfig(skillId));
    if (!definition) {
        Engine::Log::Error("Missing Definition for skill {}", skillId);
        return {};
    }
    std::vector<Engine::Ref<IPassiveSkillRow>> rows;
    // The one-value table is tried first, and the two-value table only if that one doesn't exist.
    if (!CopyRows<SkillBase1Config, SkillBase1ConfigRow>(*m_ConfigurationsModule, skillId, rows) &&
        !CopyRows<SkillBase2Config, SkillBase2ConfigRow>(*m_ConfigurationsModule, skillId, rows)) {
        Engine::Log::Error("No configs are found for skill {}", skillId);
    }
    // Also catches a table that exists but is empty, which logs nothing above. Without a row the
    // PassiveSkill constructor would throw.
    if (rows.empty()) rows.push_back(Engine::New<SkillBase1ConfigRow>());
    return Engine::New<PassiveSkill>(hero, std::move(definition), m_Localization, std::move(rows));
}

}  // namespace Kelvo

KELVO_REGISTER(Kelvo::PassiveSkillManager);
KELVO_REGISTER(Kelvo::PassiveSkillDefinition);
