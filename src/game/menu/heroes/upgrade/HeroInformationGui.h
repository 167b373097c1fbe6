/*
 * Declares three components that show a hero in the upgrade menu: the full information panel, the
 * panel for a hero still locked, and a plain name label. Each binds its fields by name in Describe
 * and is given the hero to show through Initialize. The first two also receive modules through
 * Construct, have a separate FirstInitialize step, and hold tweens that have to be stopped when
 * the panel goes out of view. Button clicks arrive at void handlers, two of which start a
 * coroutine and let it run on without anyone awaiting it.
 */
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "game/model/items/ascension/AscensionManager.h"

namespace Engine {
// Names are enough here because the members hold these types only through Ref. A source file that
// calls into one of them has to include its full header.
class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class LocalizationModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AscensionManager;
class FindHeroCardDialog;
class Hero;
class HeroDetailDialog;
class HeroManager;
class HeroUnlockManager;
class HeroUpgradeScreen;
class HeroSmallCardSimplified;
class HeroStarRecord;
class HeroTagRecord;

/// A hero's information panel: name, element, class and faction tags, the star row and the card progress toward
/// the next tier, or at the top tier toward the next ascension level with its catalyst.
class HeroInformationGui : public Engine::Component {
public:
    // Binds each listed field to a name string. The tab number, the modules, the dialog reference
    // and the arrow tween are left out, so they are purely run-time state. A renamed member needs
    // its line here changed as well, and changing the string changes the name the field is known
    // by.
    static void Describe(Engine::Type<HeroInformationGui>& type) {
        type.Name("Kelvo::HeroInformationGui")
            .Base<Engine::Component>()
            .Field("m_HeroName", &HeroInformationGui::m_HeroName)
            .Field("m_Tags", &HeroInformationGui::m_Tags)
            .Field("m_HeroCardShadow", &HeroInformationGui::m_HeroCardShadow)
            .Field("m_Stars", &HeroInformationGui::m_Stars)
            .Field("m_CardProgressPart", &HeroInformationGui::m_CardProgressPart)
            .Field("m_CardProgressBar", &HeroInformationGui::m_CardProgressBar)
            .Field("m_CardProgressSlider", &HeroInformationGui::m_CardProgressSlider)
            .Field("m_CardProgressText", &HeroInformationGui::m_CardProgressText)
            .Field("m_UpgradeArrow", &HeroInformationGui::m_UpgradeArrow)
            .Field("m_CatalystPart", &HeroInformationGui::m_CatalystPart)
            .Field("m_CatalystImage", &HeroInformationGui::m_CatalystImage)
            .Field("m_CatalystNumber", &HeroInformationGui::m_CatalystNumber)
            .Field("m_HasButton", &HeroInformationGui::m_HasButton)
            .Field("m_ButtonNotification", &HeroInformationGui::m_ButtonNotification)
            .Field("m_HeroCardButton", &HeroInformationGui::m_HeroCardButton)
            .Field("m_HeroCardButtonBackground", &HeroInformationGui::m_HeroCardButtonBackground)
            .Field("m_HeroCardButtonText", &HeroInformationGui::m_HeroCardButtonText);
    }
    // The hero manager and the GUI module are required, while the parameters wrapped in Optional
    // may come without a value. Code that uses the localization, the ascension manager or the
    // details dialog therefore has to allow for a null reference. The menu has no field of its own
    // here.
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Ref<HeroManager> heroManager, Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Optional<Engine::Ref<AscensionManager>> ascensionManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);
    void FirstInitialize();
    /// One of the hero's three tags: its element, weapon type and faction.
    struct Tag {
        Engine::Color color;
        std::string icon, text;
        bool border;
    };
    // Static, so the tags can be worked out from a hero alone, without a panel. The array always
    // has three entries, whereas m_Tags is a vector whose length is not tied to it by type.
    static std::array<Tag, 3> TagsOf(const Hero& hero);

    void Initialize(const Engine::Ref<Hero>& hero);
    /// The detail dialog's tab the hero card button opens: 0 evolve, 1 ascend, below 0 the tab it had last.
    int tabToShow() const { return m_TabToShow; }

private:
    // Disabling the panel ends the arrow's animation, so a hidden panel does not keep a tween
    // going. Whatever shows the panel again has to ask for the animation anew.
    void OnDisable() override { AnimateArrow(false); }
    void InitializeAscension(Hero& hero);
    void InitializeEvolve(Hero& hero);
    // Takes the ready text from the caller, so evolving and ascending can share one button and
    // differ only in its wording.
    void SetButton(bool ready, const char* readyText);
    void OnDestroy() override;
    // A click handler returns nothing and cannot await, so the task is detached with Forget. Code
    // placed after this call would run before the dialog work has finished.
    void OnHeroCardClicked() { OpenDetails().Forget(); }
    Engine::Task<> OpenDetails();
    void AnimateArrow(bool animate);
    void SetProgress(float progress, const std::string& text);

    Engine::Ref<Engine::Text> m_HeroName;
    std::vector<Engine::Ref<HeroTagRecord>> m_Tags;
    Engine::Ref<Engine::RectTransform> m_HeroCardShadow;
    std::vector<Engine::Ref<HeroStarRecord>> m_Stars;
    Engine::Ref<Engine::GameObject> m_CardProgressPart;
    Engine::Ref<Engine::Image> m_CardProgressBar;
    Engine::Ref<Engine::Slider> m_CardProgressSlider;
    Engine::Ref<Engine::Text> m_CardProgressText;
    Engine::Ref<Engine::Image> m_UpgradeArrow;
    Engine::Ref<Engine::GameObject> m_CatalystPart;
    Engine::Ref<Engine::Image> m_CatalystImage;
    Engine::Ref<Engine::Text> m_CatalystNumber;
    bool m_HasButton = false;
    Engine::Ref<Engine::GameObject> m_ButtonNotification;
    Engine::Ref<Engine::Button> m_HeroCardButton;
    Engine::Ref<Engine::Image> m_HeroCardButtonBackground;
    Engine::Ref<Engine::Text> m_HeroCardButtonText;
    // Negative by default, so a panel without a hero asks for no particular tab.
    int m_TabToShow = -1;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<AscensionManager> m_AscensionManager;
    Engine::Ref<Tarnwick::Core::GUIReference<HeroDetailDialog>> m_HeroDetailsDialog;
    Engine::Tween m_ArrowTween;
};

/// The panel of a hero not unlocked yet: its small card, how many cards are missing and their progress, with a
/// button to find more while some are missing and a pulsing unlock button once all are there.
class HeroLockedGui : public Engine::Component {
public:
    static void Describe(Engine::Type<HeroLockedGui>& type) {
        type.Name("Kelvo::HeroLockedGui")
            .Base<Engine::Component>()
            .Field("m_LockedPart", &HeroLockedGui::m_LockedPart)
            .Field("m_CardHeroSmallCard", &HeroLockedGui::m_CardHeroSmallCard)
            .Field("m_LockedPartBorder", &HeroLockedGui::m_LockedPartBorder)
            .Field("m_LockedHeroHint", &HeroLockedGui::m_LockedHeroHint)
            .Field("m_LockedHeroProgressValue", &HeroLockedGui::m_LockedHeroProgressValue)
            .Field("m_LockedHeroProgressImage", &HeroLockedGui::m_LockedHeroProgressImage)
            .Field("m_LockedHeroCardAmount", &HeroLockedGui::m_LockedHeroCardAmount)
            .Field("m_HasButton", &HeroLockedGui::m_HasButton)
            .Field("m_FindButton", &HeroLockedGui::m_FindButton)
            .Field("m_UnlockButton", &HeroLockedGui::m_UnlockButton)
            .Field("m_UnlockPulsateImage", &HeroLockedGui::m_UnlockPulsateImage);
    }
    // Every dependency is optional here, unlike in the information panel, so each of the
    // references stored from them can be null and needs a check before use.
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<HeroUnlockManager>> unlockManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);
    void FirstInitialize();
    void Initialize(const Engine::Ref<Hero>& hero);
    // Only a panel with buttons has an unlock button to pulse, so the others skip the stop. Call
    // it before hiding the panel, as the class has no OnDisable that would do the same.
    void BeforeHide() {
        if (m_HasButton) StopPulsate();
    }
    // Judged by the list alone and not by whether its tweens still run. The list must therefore be
    // emptied when the pulse stops, because killing the tweens and leaving them in it would still
    // read as pulsating.
    bool pulsating() const { return !m_PulsateTweenList.empty(); }

private:
    void OnDestroy() override;
    void PulsateButton(bool animate);
    void StopPulsate();
    void OnFindClicked();
    // Same pattern as the card button above: the coroutine is started and left to finish on its
    // own.
    void OnUnlockHeroClicked() { UnlockHero().Forget(); }
    Engine::Task<> UnlockHero();

    // Decides whether the panel takes part in the button logic at all; it is off unless the
    // described field turns it on.
    bool m_HasButton = false;
    Engine::Ref<Engine::Button> m_FindButton;
    Engine::Ref<Engine::Button> m_UnlockButton;
    Engine::Ref<Engine::Image> m_UnlockPulsateImage;
    // A list and not a single handle, so the pulse can be made of several tweens that are stopped
    // together.
    std::vector<Engine::Tween> m_PulsateTweenList;
    Engine::Ref<HeroUnlockManager> m_UnlockManager;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::GUIReference<HeroUpgradeScreen>> m_HeroUpgradeScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<FindHeroCardDialog>> m_FindHeroCardDialog;
    Engine::Ref<Engine::GameObject> m_LockedPart;
    Engine::Ref<HeroSmallCardSimplified> m_CardHeroSmallCard;
    Engine::Ref<Engine::Image> m_LockedPartBorder;
    Engine::Ref<Engine::Text> m_LockedHeroHint;
    Engine::Ref<Engine::Slider> m_LockedHeroProgressValue;
    Engine::Ref<Engine::Image> m_LockedHeroProgressImage;
    Engine::Ref<Engine::Text> m_LockedHeroCardAmount;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    // Kept because the click handlers take no argument and need to know which hero the panel
    // stands for.
    Engine::Ref<Hero> m_Hero;
};

/// A label of a hero's name and class, for the neighbours of the hero upgrade screen's swipe.
class HeroInfoGui : public Engine::Component {
public:
    static void Describe(Engine::Type<HeroInfoGui>& type) {
        type.Name("Kelvo::HeroInfoGui")
            .Base<Engine::Component>()
            .Field("m_HeroName", &HeroInfoGui::m_HeroName)
            .Field("m_HeroClass", &HeroInfoGui::m_HeroClass);
    }
    // The label keeps no reference to the hero, so it does not follow later changes. Call this
    // again whenever the name or class shown should change.
    void Initialize(const Engine::Ref<Hero>& hero);

private:
    Engine::Ref<Engine::Text> m_HeroName;
    Engine::Ref<Engine::Text> m_HeroClass;
};

}  // namespace Kelvo
