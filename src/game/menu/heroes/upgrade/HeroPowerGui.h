/*
 * Declares the component that shows a single hero's power as text and a progress image, with three
 * flash images and a particle object for the moment it rises. Initialize hands it the hero, and
 * the skill and level events then lead to a check against the hero and power last seen. Both
 * BeforeHide and OnDestroy go through DisconnectEvents, so hiding and destroying share one way of
 * letting go of the events. Running tweens, the looping sound and the wait for a dialog are each
 * kept as state between calls.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tasks/DisposableBag.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class EventAggregator;
class GUIMenu;
template <class T>
class GUIReference;
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class Hero;
class HeroDetailDialog;
class HeroLeveledUpEvent;
class HeroManager;
class HeroUpgradeSkillEvent;
class ItemDetailDialog;

/// The hero's power with a bar of it against the strongest possible: written at once on a redraw, counted up with
/// flashes and a counting sound when the shown hero's power rises.
class HeroPowerGui : public Engine::Component {
public:
    // The members bound by name here are the widgets, the timings and the counting sound;
    // managers, tweens and flags are left out because they are runtime state.
    static void Describe(Engine::Type<HeroPowerGui>& type) {
        type.Name("Kelvo::HeroPowerGui")
            .Base<Engine::Component>()
            .Field("m_HeroPowerProgress", &HeroPowerGui::m_HeroPowerProgress)
            .Field("m_HeroPower", &HeroPowerGui::m_HeroPower)
            .Field("m_PowerBackgroundAnimation", &HeroPowerGui::m_PowerBackgroundAnimation)
            .Field("m_PowerBackground2Animation", &HeroPowerGui::m_PowerBackground2Animation)
            .Field("m_PowerBorderAnimation", &HeroPowerGui::m_PowerBorderAnimation)
            .Field("m_PowerParticles", &HeroPowerGui::m_PowerParticles)
            .Field("m_PowerDur", &HeroPowerGui::m_PowerDur)
            .Field("m_FrameDur", &HeroPowerGui::m_FrameDur)
            .Field("m_PowerCounter", &HeroPowerGui::m_PowerCounter);
    }
    // The sounds manager and the menu are optional, so the code has to cope with either being
    // empty; the hero manager and the event aggregator are required.
    void Construct(Engine::Ref<HeroManager> heroManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                   Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void Initialize(const Engine::Ref<Hero>& hero);
    void BeforeHide() { DisconnectEvents(); }

    int32_t shownPower() const { return m_Power; }
    bool counting() const;
    /// A rise seen while a detail dialog is open counts up once it has closed.
    bool waitingForDialogClose() const { return m_WaitingForDialog; }

private:
    void OnDisable() override;
    void OnDestroy() override { DisconnectEvents(); }
    void DisconnectEvents();
    void HideAnimations();
    // Being const, this cannot move m_LastSeenHero or m_LastSeenPower, so asking the question does
    // not use up a rise.
    bool HeroPowerUpgraded(const Engine::Ref<Hero>& hero) const;
    void OnHeroPassiveSkillUpgraded(const Engine::Ref<HeroUpgradeSkillEvent>& event);
    void OnHeroLeveledUp(const Engine::Ref<HeroLeveledUpEvent>& event);
    void HeroPowerChanged();
    bool isDetailDialogActive() const;
    Engine::Task<> WaitForDialogClose();
    void AnimatePower();
    void Flash(const Engine::Ref<Engine::Image>& image, float delay, float fade, float grow, float growTo, float settle,
               float settleTo);
    void WritePower(int32_t power);

    Engine::Ref<Engine::Image> m_HeroPowerProgress;
    Engine::Ref<Engine::Text> m_HeroPower;
    Engine::Ref<Engine::Image> m_PowerBackgroundAnimation;
    Engine::Ref<Engine::Image> m_PowerBackground2Animation;
    Engine::Ref<Engine::Image> m_PowerBorderAnimation;
    Engine::Ref<Engine::GameObject> m_PowerParticles;
    float m_PowerDur = 0.5f;
    // One sixtieth by default, so thirty such steps fit into the default m_PowerDur of 0.5.
    float m_FrameDur = 1.f / 60.f;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_PowerCounter;

    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    std::vector<Engine::Tween> m_TweenList;
    Engine::Tween m_Counter;
    int32_t m_Power = 0;
    int32_t m_LastSeenPower = 0;
    // Kept beside m_LastSeenPower because a power compares only with the same hero's: 1200 after
    // another hero's 1000 is no rise.
    Engine::Ref<Hero> m_LastSeenHero;
    Engine::Ref<Tarnwick::Core::GUIReference<ItemDetailDialog>> m_ItemDetailsDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<HeroDetailDialog>> m_HeroDetailsDialog;
    bool m_WaitingForDialog = false;
    bool m_LoopingSound = false;
    bool m_ConnectedEvents = false;
    Engine::DisposableBag m_Disposables;
};

}  // namespace Kelvo
