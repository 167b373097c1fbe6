/*
 * Keeps one live trigger for each usable row of the stories table and turns a story id into
 * displayable lines. InitAsync and each player-data reply rebuild the triggers from the current
 * table. GetStory looks the id up in that same table, parses the row's JSON setup and resolves
 * state names and hero ids. Bad data ends as a missing hero, a None state or an empty story, not
 * as an exception from the parser.
 */
#include "game/menu/tutorial/stories/MenuStoryManager.h"

#include <array>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/formatting/NumberTools.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/menu/tutorial/stories/MenuStoryTrigger.h"
#include "game/menu/tutorial/stories/MenuStoryTriggerFactory.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/tables/missions/MenuStoriesConfig.h"

namespace Kelvo {

KELVO_REGISTER(MenuStoryManager);

namespace {

constexpr const char* kTable = "MenuStoriesConfig";
// The position in this array is cast straight to MenuStoryState, so the order must match the
// enum's values.
constexpr std::array<std::string_view, 5> kStateNames = {"None", "LeftTalkingAndRight", "LeftAndRightTalking",
                                                         "MiddleLeft", "MiddleRight"};

// A missing key and a value that is not a string both give an empty string, so one odd member does
// not spoil the line.
std::string Member(const Engine::Json& line, std::string_view key) {
    const Engine::Json* value = line.Find(key);
    return value && value->kind() == Engine::JsonKind::String ? value->AsString() : std::string();
}

}  // namespace

void MenuStoryManager::Construct(Engine::Ref<HeroManager> heroManager,
                                 Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                                 Engine::Ref<MenuStoryTriggerFactory> triggerFactory) {
    m_HeroManager = std::move(heroManager);
    m_Configurations = std::move(configurations);
    m_TriggerFactory = std::move(triggerFactory);
}

Engine::Task<> MenuStoryManager::InitAsync() {
    // Handing the subscription to disposables() ties its lifetime to this manager's.
    disposables().Add(
        eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(this, &MenuStoryManager::OnGetPlayerData));
    // The menu comes back after every mission with the player's data already there, so the triggers are built
    // now as well as after each later reply.
    RebuildTriggers();
    return GameManager::InitAsync();
}

void MenuStoryManager::Dispose() {
    DisposeTriggers();
    GameManager::Dispose();
}

void MenuStoryManager::OnGetPlayerData(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) { RebuildTriggers(); }

void MenuStoryManager::RebuildTriggers() {
    m_Config = m_Configurations->GetConfig<MenuStoriesConfig>(kTable);
    // Comes before the early return, so a missing table leaves no old triggers alive, and before
    // the loop, so a rebuild does not leave two triggers for one row.
    DisposeTriggers();
    if (!m_Config || !m_TriggerFactory) return;
    for (const auto& row : m_Config->rows) {
        auto trigger = m_TriggerFactory->Create(row->trigger());
        // Rows whose trigger cannot be created or refuses its parameter are skipped, so
        // triggerCount() can be lower than the number of rows.
        if (!trigger || !trigger->Initialize(row->id(), row->parameter())) continue;
        m_Triggers.push_back(std::move(trigger));
    }
}

void MenuStoryManager::DisposeTriggers() {
    for (const auto& trigger : m_Triggers) trigger->Dispose();
    m_Triggers.clear();
}

std::vector<MenuStoryManager::MenuStoryLine> MenuStoryManager::GetStory(int32_t id) const {
    std::vector<MenuStoryLine> story;
    if (!m_Config) return story;
    for (const auto& row : m_Config->rows) {
        if (row->id() != id) continue;
        // The setup's text becomes the line's quoteId, which the overlay uses as a localization
        // key.
        for (const ConfigLine& line : ParseSetup(id, row->setup()))
            story.push_back({ParseState(line.state), HeroOrNone(line.left), HeroOrNone(line.right), line.text});
        // Ids are taken as unique: if two rows share one, the first is told.
        break;
    }
    return story;
}

// Expects an array such as [{"state":"MiddleLeft","left":"a","text":"b"}], which gives one line
// with an empty right side. Items that are not objects are skipped, while a JsonError discards the
// whole story.
std::vector<MenuStoryManager::ConfigLine> MenuStoryManager::ParseSetup(int32_t id, const std::string& setup) {
    std::vector<ConfigLine> lines;
    try {
        const Engine::Json parsed = Engine::Json::Parse(setup);
        // Thrown inside the try, so a wrong top-level kind takes the same path as malformed JSON:
        // logged with the story id and returned as no lines.
        if (parsed.kind() != Engine::JsonKind::Array) throw Engine::JsonError("not an array of lines");
        for (const Engine::Json& line : parsed.items())
            if (line.kind() == Engine::JsonKind::Object)
                lines.push_back(
                    {Member(line, "state"), Member(line, "left"), Member(line, "right"), Member(line, "text")});
    } catch (const Engine::JsonError& error) {
        // A story that does not read is told as no story at all.
        Engine::Log::Error("MenuStoryManager story {} has lines that do not read: {}", id, error.what());
        lines.clear();
    }
    return lines;
}

// Accepts a name or its index: "MiddleLeft" matches entry 3, and "3" gives the same state. "7" is
// out of range and an unknown word is not an integer, so both give None.
MenuStoryState MenuStoryManager::ParseState(const std::string& state) {
    for (size_t i = 0; i < kStateNames.size(); ++i)
        if (state == kStateNames[i]) return static_cast<MenuStoryState>(i);
    // A number outside the five states has no placing; it is told as none.
    if (!Tarnwick::Core::NumberTools::IsInt(state)) return MenuStoryState::None;
    // A conversion that throws is swallowed and falls through to None.
    try {
        const int value = Tarnwick::Core::NumberTools::ConvertToInt(state);
        if (value >= 0 && value < static_cast<int>(kStateNames.size())) return static_cast<MenuStoryState>(value);
    } catch (const std::exception&) {
    }
    return MenuStoryState::None;
}

// An empty id means that nobody stands on that side, so no lookup is made.
Engine::Ref<Hero> MenuStoryManager::HeroOrNone(const std::string& heroId) const {
    if (heroId.empty() || !m_HeroManager) return {};
    return m_HeroManager->GetHero(heroId);
}

}  // namespace Kelvo
