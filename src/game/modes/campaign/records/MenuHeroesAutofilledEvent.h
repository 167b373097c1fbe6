#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Kelvo {

class Hero;
class IMission;

/// What a dialog publishes about the team it chose for the player.
class IHeroesDialogEvent {
public:
    virtual ~IHeroesDialogEvent() = default;
    virtual const std::vector<Engine::Ref<Hero>>& heroes() const = 0;
    /// Whether a hero offer may follow: the dialog found no leader.
    virtual bool canShowOffer() const = 0;
};

/// A mission dialog filled its team from the auto-fill line-up: leader first, then the wingmen found.
class MenuHeroesAutofilledEvent : public Engine::Object, public IHeroesDialogEvent {
public:
    static void Describe(Engine::Type<MenuHeroesAutofilledEvent>& type) {
        type.Name("Kelvo::MenuHeroesAutofilledEvent").Interface<IHeroesDialogEvent>();
    }
    MenuHeroesAutofilledEvent(Engine::Ref<IMission> mission, std::vector<Engine::Ref<Hero>> heroes)
        : m_Heroes(std::move(heroes)), m_Mission(std::move(mission)) {}

    const std::vector<Engine::Ref<Hero>>& heroes() const override { return m_Heroes; }
    bool canShowOffer() const override { return m_Heroes.empty() || !m_Heroes.front(); }
    const Engine::Ref<IMission>& mission() const { return m_Mission; }

private:
    const std::vector<Engine::Ref<Hero>> m_Heroes;
    const Engine::Ref<IMission> m_Mission;
};

}  // namespace Kelvo
