#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/menu/tutorial/stories/MenuStoryState.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class IGetDataServerAction;
}  // namespace Tarnwick::Core

namespace Kelvo {

class Hero;
class HeroManager;
class MenuStoriesConfig;
class MenuStoryTrigger;
class MenuStoryTriggerFactory;

/// Knows the stories the menus tell: it builds a trigger for each row of the stories' table after every
/// player-data reply, raises `Trigger` when one fires and turns a story id into its lines.
class MenuStoryManager : public Tarnwick::Core::GameManager {
public:
    /// A line as the table writes it.
    struct ConfigLine {
        std::string state;
        std::string left;
        std::string right;
        std::string text;
    };
    struct MenuStoryLine {
        MenuStoryState state = MenuStoryState::None;
        Engine::Ref<Hero> left;
        Engine::Ref<Hero> right;
        std::string quoteId;
    };

    static void Describe(Engine::Type<MenuStoryManager>& type) {
        type.Name("Kelvo::MenuStoryManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<HeroManager> heroManager,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Ref<MenuStoryTriggerFactory> triggerFactory);

    Engine::Task<> InitAsync() override;
    void Dispose() override;

    /// The story's lines, or none when no row has the id or its lines do not read.
    std::vector<MenuStoryLine> GetStory(int32_t id) const;
    void Triggered(int32_t id) { Trigger.Raise(id); }
    size_t triggerCount() const { return m_Triggers.size(); }

    Engine::Event<int32_t> Trigger;

private:
    void OnGetPlayerData(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action);
    void RebuildTriggers();
    void DisposeTriggers();
    static std::vector<ConfigLine> ParseSetup(int32_t id, const std::string& setup);
    static MenuStoryState ParseState(const std::string& state);
    Engine::Ref<Hero> HeroOrNone(const std::string& heroId) const;

    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    Engine::Ref<MenuStoryTriggerFactory> m_TriggerFactory;
    Engine::Ref<MenuStoriesConfig> m_Config;
    std::vector<Engine::Ref<MenuStoryTrigger>> m_Triggers;
};

}  // namespace Kelvo
