#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class Hero;
class RaidSlot;

/// The picture of one raid slot: the hero in it with its power, or the restriction it asks for (a faction, an
/// element or a class icon, or the one hero's portrait) with a prompt. Raid records make it tappable; the raid
/// dialogs only show it.
class RaidHeroSlotGui : public Engine::Component {
public:
    /// Opens the hero selection for a slot, over the widget tapped.
    using ShowHeroSelect = std::function<void(const Engine::Ref<RaidSlot>& slot, const Engine::Transform& widget)>;

    static void Describe(Engine::Type<RaidHeroSlotGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
        m_Localization = std::move(localization.value);
    }

    /// Shows the slot, breathing its highlight when `animateSlot`.
    void Initialize(Engine::Ref<RaidSlot> slotData, ShowHeroSelect showHeroSelect, bool animateSlot);
    void SetButton(bool active);
    /// Opens the hero selection for this slot, as a tap on it does.
    void ClickSlot();
    void BeforeHide();
    const Engine::Ref<RaidSlot>& slot() const { return m_Slot; }
    const Engine::Ref<Engine::RectTransform>& rectTransform() const { return m_RectTransform; }

private:
    void OnDestroy() override { BeforeHide(); }
    void OnDisable() override;
    /// The loading look until the slot knows its restriction and hero, then the hero or the restriction.
    void SetupRestrictions();
    Engine::Task<> SetUp();
    void InitializeLoading();
    void InitializeHero(Hero& hero);
    void InitializeRestriction();
    /// The tier, ascension and unlimited-raids marks of a hero in the slot; none without one.
    void ShowHeroMarks(const Hero* hero);
    /// The faction, element or class icon a slot asks for, or the one hero's portrait.
    void RestrictionPart(const RaidSlot& slotData);
    void OnButtonClicked() { ClickSlot(); }

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::GameObject> m_Highlight;
    Engine::Ref<Engine::GameObject> m_EmptyPart;
    /// Behind what a faction, class or one-hero slot asks for.
    Engine::Ref<Engine::GameObject> m_RestrictionBackground;
    Engine::Ref<Engine::Image> m_RestrictionImage;
    Engine::Ref<Engine::Image> m_HeroImage;
    Engine::Ref<Engine::GameObject> m_TierPart;
    Engine::Ref<Engine::Text> m_TierNumber;
    Engine::Ref<Engine::GameObject> m_AscensionPart;
    Engine::Ref<Engine::Text> m_AscensionNumber;
    Engine::Ref<Engine::GameObject> m_UnlimitedRaids;
    Engine::Ref<Engine::Image> m_ClassIcon;
    Engine::Ref<Engine::Text> m_PowerText;
    Engine::Ref<Engine::Text> m_PromptText;
    Engine::Ref<Engine::GameObject> m_Loading;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<RaidSlot> m_Slot;
    ShowHeroSelect m_ShowHeroSelect;
    bool m_ClickConnected = false;
    Engine::Tween m_HighlightBreath;
    Engine::Routine m_SetUp;
};

}  // namespace Kelvo
