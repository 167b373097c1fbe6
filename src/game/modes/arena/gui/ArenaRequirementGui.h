#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class ArenaManager;
class Hero;

/// Up to two of the heroes the arena asks for (an element, a faction, a weapon class, in that order), each marked
/// met when a hero of the team has it. Its owner keeps the answer to allow a start or refuse it.
class ArenaRequirementGui : public Engine::Component {
public:
    static void Describe(Engine::Type<ArenaRequirementGui>& type);
    void Construct(Engine::Optional<Engine::Ref<ArenaManager>> arenaManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    /// Whether the team meets every requirement shown; true when the arena asks for nothing.
    bool Initialize(Engine::Ref<Hero> leader, Engine::Ref<Hero> wingMan1, Engine::Ref<Hero> wingMan2);

private:
    /// One slot's parts.
    struct Slot {
        Engine::Ref<Engine::Image> ok;
        Engine::Ref<Engine::Text> title;
        Engine::Ref<Engine::Image> iconBackground;
        Engine::Ref<Engine::Image> icon;
        Engine::Ref<Engine::Text> text;
    };
    Slot SlotAt(int index) const;
    /// Shows a requirement in the slot; whether a hero of the team has it.
    template <class E>
    bool ShowRequirement(const Slot& slot, E required, E (Hero::*trait)() const);
    static void Hide(const Slot& slot);

    Engine::Ref<Engine::Image> m_LeftRequirementOk;
    Engine::Ref<Engine::Text> m_LeftRequirementTitle;
    Engine::Ref<Engine::Image> m_LeftRequirementIconBackground;
    Engine::Ref<Engine::Image> m_LeftRequirementIcon;
    Engine::Ref<Engine::Text> m_LeftRequirementText;
    Engine::Ref<Engine::Image> m_RightRequirementOk;
    Engine::Ref<Engine::Text> m_RightRequirementTitle;
    Engine::Ref<Engine::Image> m_RightRequirementIconBackground;
    Engine::Ref<Engine::Image> m_RightRequirementIcon;
    Engine::Ref<Engine::Text> m_RightRequirementText;
    Engine::Ref<ArenaManager> m_ArenaManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Hero> m_LeaderHero;
    Engine::Ref<Hero> m_WingMan1Hero;
    Engine::Ref<Hero> m_WingMan2Hero;
};

}  // namespace Kelvo
