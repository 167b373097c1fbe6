#pragma once
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Kelvo {

class Hero;

/// The abilities of one mission's heroes, which share one delay between uses.
class AbilityGroup : public Engine::Object {
public:
    static void Describe(Engine::Type<AbilityGroup>& type) { type.Name("Kelvo::AbilityGroup"); }
};

/// Runs a hero's active ability in a mission.
// TODO(mission): the abilities themselves, their assets and their use.
class AbilityController : public Engine::Component {
public:
    static void Describe(Engine::Type<AbilityController>& type) {
        type.Name("Kelvo::AbilityController").Base<Engine::Component>();
    }
    virtual Engine::Task<> LoadAbilitiesAsync(Engine::Ref<Hero> hero, Engine::Ref<AbilityGroup> group) {
        m_Hero = std::move(hero);
        m_Group = std::move(group);
        return Engine::CompletedTask();
    }
    virtual void ReleaseAbilityResources() { m_Hero = {}; }
    /// Starts the ability, as its HUD button does.
    // TODO(abilities): only a ready ability starts, and it does what it does; until abilities exist a start is
    // only counted, so that what waits for a use (the first mission's lesson) sees one.
    void StartAbility() { ++m_Used; }
    /// How many times its ability was started in this mission.
    int32_t used() const { return m_Used; }
    const Engine::Ref<Hero>& loadedHero() const { return m_Hero; }
    const Engine::Ref<AbilityGroup>& group() const { return m_Group; }

private:
    Engine::Ref<Hero> m_Hero;
    Engine::Ref<AbilityGroup> m_Group;
    int32_t m_Used = 0;
};

}  // namespace Kelvo
