#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/model/records/core/Enums.h"
#include "game/modes/campaign/records/MenuHeroesAutofilledEvent.h"

namespace Kelvo {

/// The versus lobby computed its best team again: leader first (none when no hero can lead the day's line-up), then
/// the wingmen found, and the weapon kinds a leader may carry.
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
