/*
 * Declares the carousel card that shows the primary event cycle's crate. Initialize picks the
 * cycle, and the per-frame Update and the press handler share it through m_Cycle. Show, Hide and
 * the return to the pool are inherited unchanged from the base card.
 */
#pragma once
#include "game/menu/chrome/CountdownText.h"
#include "game/menu/features/carousel/FeatureWidgetRecord.h"

namespace Engine {
class UiParticles;
}

namespace Kelvo {

class CrateInfoDialog;
class CratesManager;
class DialogCache;
class EventCycleManager;
class PrimaryEventCycle;

/// The faction month's crate before the faction's card, with the month's heroes and the time left; a press opens
/// the crate.
class EventCrateFeatureWidgetRecord : public FeatureWidgetRecord {
public:
    static void Describe(Engine::Type<EventCrateFeatureWidgetRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<CratesManager>> cratesManager,
                   Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void Initialize(Engine::Ref<FeatureData> data) override;

protected:
    void OnButtonClicked() override;

private:
    void Update() override;

    // The five widget references from here to m_ButtonFactionImage are the ones Describe
    // registers; the services below them come from Construct.
    Engine::Ref<Engine::UiParticles> m_LeftParticle;
    Engine::Ref<Engine::Text> m_GetCrateHeroes;
    Engine::Ref<Engine::Text> m_EndTime;
    Engine::Ref<Engine::Image> m_CrateFactionImage;
    Engine::Ref<Engine::Image> m_ButtonFactionImage;
    Engine::Ref<CratesManager> m_CratesManager;
    Engine::Ref<EventCycleManager> m_EventCycleManager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIReference<CrateInfoDialog>> m_CrateInfoDialog;
    // Null when there is no event data or no primary cycle. It is replaced at each Initialize and
    // stays set when the card goes back to the pool.
    Engine::Ref<PrimaryEventCycle> m_Cycle;
    CountdownText m_ShownTime;
};

}  // namespace Kelvo
