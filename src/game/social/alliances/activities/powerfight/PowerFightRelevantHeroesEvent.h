#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/modes/campaign/records/MenuHeroesAutofilledEvent.h"

namespace Kelvo {

/// The power fight's heroes dialog listed the heroes the player has, or can unlock now, for the week's theme; a
/// hero offer may follow.
class PowerFightRelevantHeroesEvent : public Engine::Object, public IHeroesDialogEvent {
public:
    static void Describe(Engine::Type<PowerFightRelevantHeroesEvent>& type) {
        type.Name("Kelvo::PowerFightRelevantHeroesEvent").Interface<IHeroesDialogEvent>();
    }
    explicit PowerFightRelevantHeroesEvent(std::vector<Engine::Ref<Hero>> heroes) : m_Heroes(std::move(heroes)) {}

    const std::vector<Engine::Ref<Hero>>& heroes() const override { return m_Heroes; }
    bool canShowOffer() const override { return true; }

private:
    const std::vector<Engine::Ref<Hero>> m_Heroes;
};

}  // namespace Kelvo
