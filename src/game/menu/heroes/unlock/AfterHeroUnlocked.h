#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

class Hero;

/// The player has left the presentation of a newly unlocked hero; stories and gauges that wait for a new hero go
/// on from here.
class AfterHeroUnlocked : public Engine::Object {
public:
    static void Describe(Engine::Type<AfterHeroUnlocked>& type) { type.Name("Kelvo::AfterHeroUnlocked"); }
    explicit AfterHeroUnlocked(Engine::Ref<Hero> hero) : unlockedHero(std::move(hero)) {}

    Engine::Ref<Hero> unlockedHero;
};

}  // namespace Kelvo
