#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

class Hero;

/// A hero's dark-zone stamina as a row of marks, lit for each point left, under a team slot or a hero's name; a
/// hero with unlimited stamina shows its own mark instead, and no hero shows nothing.
class DarkZoneStaminaGui : public Engine::Component {
public:
    static void Describe(Engine::Type<DarkZoneStaminaGui>& type);
    void Initialize(const Engine::Ref<Hero>& hero);

private:
    std::vector<Engine::Ref<Engine::Image>> m_Marks;
    Engine::Ref<Engine::Image> m_UnlimitedStamina;
    Engine::Ref<Engine::Text> m_Name;
};

}  // namespace Kelvo
