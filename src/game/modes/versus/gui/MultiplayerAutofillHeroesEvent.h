#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/model/records/core/Enums.h"
#include "game/modes/campaign/records/MenuHeroesAutofilledEvent.h"

namespace Kelvo {

/// The versus lobby worked out its best team for the day's leader type: leader first, then the wingmen found. A
/// hero offer may follow when no hero can lead.
class MultiplayerAutofillHeroesEvent : public Engine::Object, public IHeroesDialogEvent {
public:
    static void Describe(Engine::Type<MultiplayerAutofillHeroesEvent>& type) {
        type.Name("Kelvo::MultiplayerAutofillHeroesEvent").Interface<IHeroesDialogEvent>();
    }
    MultiplayerAutofillHeroesEvent(std::vector<Engine::Ref<Hero>> heroes, WeaponType leaderType)
        : m_Heroes(std::move(heroes)), m_LeaderType(leaderType) {}

    const std::vector<Engine::Ref<Hero>>& heroes() const override { return m_Heroes; }
    bool canShowOffer() const override { return m_Heroes.empty() || !m_Heroes.front(); }
    WeaponType leaderType() const { return m_LeaderType; }

private:
    const std::vector<Engine::Ref<Hero>> m_Heroes;
    const WeaponType m_LeaderType;
};

}  // namespace Kelvo
