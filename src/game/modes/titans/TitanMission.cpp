/*
 * Builds a titan fight's setting from one configuration row and answers the mission interface's
 * questions about it. The constructor fixes the level, type and time limit and prepares the full
 * scenario names, from which one is picked by seed or by name. The mission manager and
 * localization arrive later through Construct and are optional, so the methods that use them fall
 * back to a shorter asset list, a default target or an empty text.
 */
#include "game/modes/titans/TitanMission.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/data/JsonSerializer.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/PresetGui.h"
#include "game/menu/presets/ValuePresets.h"
#include "game/mission/runtime/metadata/MissionMetaData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/tables/alliance/TitanMissionsConfig.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/titans/SubtractiveRandom.h"

namespace Kelvo {

KELVO_REGISTER(TitanMission);

namespace {

// Joins each name of the row's JSON list to the level: "Harbor" with ["Day","Night"] gives
// "Harbor-Day" and "Harbor-Night". Text that does not parse is logged and gives an empty list, so
// a bad row does not stop construction.
std::vector<std::string> ScenariosOf(const TitanMissionsConfigRow& row, const std::string& levelName) {
    std::vector<std::string> scenarios;
    if (row.scenarioName().empty()) return scenarios;
    try {
        for (const std::string& scenario :
             Engine::JsonSerializer::FromText<std::vector<std::string>>(row.scenarioName()))
            scenarios.push_back(levelName + "-" + scenario);
    } catch (const std::exception& error) {
        Engine::Log::Error("TitanMission {}: the scenarios are no list of names ({})", row.missionId(), error.what());
    }
    return scenarios;
}

// Tries the enum's names first, then a whole decimal number: "3" becomes the value 3, while "3x"
// leaves text unread and, like an empty text, is logged and yields None.
Alliances::TitanType ParseTitanType(const std::string& text) {
    for (const Engine::EnumValue& value : Engine::TypeOf<Alliances::TitanType>().enumValues)
        if (value.name == text) return static_cast<Alliances::TitanType>(value.value);
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (!text.empty() && error == std::errc() && end == text.data() + text.size())
        return static_cast<Alliances::TitanType>(number);
    Engine::Log::Error("Can not parse titan type: {}", text);
    return Alliances::TitanType::None;
}

}  // namespace

// The level name is the scene name up to its first dash: "Harbor-Day" gives "Harbor", and a name
// without a dash is kept whole.
TitanMission::TitanMission(const TitanMissionsConfigRow& row)
    : m_MissionId(row.missionId()),
      m_LevelName(row.sceneName().substr(0, row.sceneName().find('-'))),
      m_LevelMissionNumber(row.levelMission()),
      m_LeaderType(ConfigParsing::GetHeroType(row.heroType(), true)),
      m_Type(ParseTitanType(row.Type())) {
    m_Scenarios = ScenariosOf(row, m_LevelName);
    // Seed 0 gives the mission a listed scenario until a spawn time is supplied.
    SetRandomScenario(0);
    // Zero or less leaves the optional empty, so timeLimit() reports none.
    if (row.timeLimit() > 0) m_TimeLimit = static_cast<float>(row.timeLimit());
}

void TitanMission::Construct(Engine::Optional<Engine::Ref<MissionManager>> missionManager,
                             Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_MissionManager = std::move(missionManager.value);
    m_Localization = std::move(localization.value);
}

void TitanMission::SetRandomScenario(int64_t titanSpawnTime) {
    if (m_Scenarios.empty()) {
        m_ScenarioName.clear();
        return;
    }
    // The seed is the low 32 bits read as a signed number: 4294967297 gives 1, 4294967295 gives
    // -1. The pick also depends on the list's order and length, so editing a row's scenarios can
    // change what a given spawn time yields.
    SubtractiveRandom random(static_cast<int32_t>(static_cast<uint32_t>(titanSpawnTime & 0xFFFFFFFF)));
    m_ScenarioName = m_Scenarios[static_cast<size_t>(random.Next(static_cast<int32_t>(m_Scenarios.size())))];
}

void TitanMission::SetScenarioName(const std::string& scenario) {
    // Compares full names: "Night" alone does not match "Harbor-Night" and clears the scenario.
    const bool listed = std::find(m_Scenarios.begin(), m_Scenarios.end(), scenario) != m_Scenarios.end();
    m_ScenarioName = listed ? scenario : std::string();
}

void TitanMission::AssignHeroes(Engine::Ref<Hero> leader, Engine::Ref<Hero> wingMan1, Engine::Ref<Hero> wingMan2) {
    m_Leader = std::move(leader);
    m_WingMan1 = std::move(wingMan1);
    m_WingMan2 = std::move(wingMan2);
}

void TitanMission::SpendTitanStamina() {
    // A slot may be null when fewer than three heroes are assigned.
    for (const auto& hero : {m_Leader, m_WingMan1, m_WingMan2})
        if (hero) hero->SpendTitanStamina();
}

std::vector<std::string> TitanMission::CollectAssets() const {
    std::vector<std::string> assets{m_LevelName};
    // Every listed scenario goes in, not just the picked one, so a later pick is still covered; a
    // row without scenarios falls back to the level's "-Day" asset.
    if (m_Scenarios.empty())
        assets.push_back(m_LevelName + "-Day");
    else
        assets.insert(assets.end(), m_Scenarios.begin(), m_Scenarios.end());
    if (const auto metaData = m_MissionManager ? m_MissionManager->GetMetaData(*this) : nullptr)
        for (const Engine::AssetReference& asset : metaData->CollectAssets()) assets.push_back(asset.key);
    return assets;
}

std::string TitanMission::missionName() const {
    const auto preset = TitanGui::GetDefinition(m_Type);
    return preset && m_Localization ? m_Localization->Localize(preset->localizationId) : std::string();
}

MissionTargetType TitanMission::missionTargetType() const {
    const auto metaData = m_MissionManager ? m_MissionManager->GetMetaData(*this) : nullptr;
    return metaData ? metaData->targetType() : MissionTargetType::Player;
}

std::string TitanMission::missionDescription() const {
    return m_Localization ? m_Localization->Localize("ID_TitanMissionDescription") : std::string();
}

}  // namespace Kelvo
