/*
 * Declares the pooled row: its widgets are registered in Describe, its two services come through
 * Construct, and the hero and callback change with each Initialize. The owner learns of a click
 * only through that callback, so the row needs no knowledge of the dialog.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class EventCycleManager;
class Hero;
class HeroCardSimplified;
class HeroStarRecord;

/// One hero of the faction month's grid: the card (dimmed while locked), a badge on the month's new heroes, the
/// level and card progress, and the month's damage bonus when it favours the hero.
class PrimaryEventCycleHeroRecord : public Engine::Component {
public:
    using HeroClicked = std::function<void(const Engine::Ref<Hero>&)>;

    static void Describe(Engine::Type<PrimaryEventCycleHeroRecord>& type);
    void Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                   Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager) {
        // The localization is a required argument while the event manager may be absent; without
        // the manager no damage bonus is shown.
        m_Localization = std::move(localization);
        m_EventCycleManager = std::move(eventCycleManager.value);
    }

    // Can be called again on a row already in use; the new hero and callback replace the old ones.
    void Initialize(Engine::Ref<Hero> hero, HeroClicked heroClicked);
    void BeforeHide();

private:
    void ShowCardProgress(const Hero& hero, bool locked);
    void ShowDamage(const Hero& hero);
    void OnButtonClicked();

    Engine::Ref<Engine::GameObject> m_NewHeroPart;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::GameObject> m_HeroLevelPart;
    Engine::Ref<Engine::Text> m_HeroLevel;
    Engine::Ref<HeroCardSimplified> m_HeroCardSimplified;
    Engine::Ref<Engine::Text> m_HeroName;
    // May contain null entries, which Initialize skips.
    std::vector<Engine::Ref<HeroStarRecord>> m_Stars;
    Engine::Ref<Engine::Image> m_SmallProgressBar;
    Engine::Ref<Engine::GameObject> m_DamageMultiplierPart;
    Engine::Ref<Engine::Image> m_DamageMultiplierIcon;
    Engine::Ref<Engine::Text> m_DamageMultiplierText;
    Engine::Ref<Engine::GameObject> m_CardProgressPart;
    Engine::Ref<Engine::Image> m_CardProgressBar;
    Engine::Ref<Engine::Text> m_CardProgressText;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<EventCycleManager> m_EventCycleManager;
    // Supplied by the owner. The dialog's callback captures the dialog itself, so it must not be
    // called after the dialog is gone.
    HeroClicked m_HeroClicked;
    Engine::Ref<Hero> m_Hero;
    // True while OnButtonClicked is connected; Initialize sets it and BeforeHide clears it.
    bool m_ClickConnected = false;
};

}  // namespace Kelvo
