#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/model/records/core/Enums.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo::PVP {

/// The badge of the hero a versus match asks for: an element, a faction or a weapon class, with its icon and name.
/// A class wins over a faction and a faction over an element; with nothing asked for the badge hides.
class MultiplayerRequirementGui : public Engine::Component {
public:
    static void Describe(Engine::Type<MultiplayerRequirementGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    void Initialize(ElementType element, Faction faction, WeaponType weaponType);

private:
    void InitializeElement(ElementType element) { Apply(element); }
    void InitializeFaction(Faction faction) { Apply(faction); }
    void InitializeClass(WeaponType weaponType) { Apply(weaponType); }
    /// The kind's icon, its name, and its icon background when the kind has one.
    template <class E>
    void Apply(E value);

    Engine::Ref<Engine::Image> m_IconBackground;
    Engine::Ref<Engine::Image> m_RequirementIcon;
    Engine::Ref<Engine::Text> m_RequirementText;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
};

}  // namespace Kelvo::PVP
