/*
 * Fills the carousel card for the primary event cycle's crate and keeps its countdown current.
 * Initialize takes the cycle from the event cycle manager, hands the faction art and hero text to
 * EventCrateBannerGui and writes the first time. Update and OnButtonClicked then work from that
 * stored cycle, so Initialize has to run before them. The feature record passed in is not read
 * here; it goes on to the base class.
 */
#include "game/menu/features/carousel/EventCrateFeatureWidgetRecord.h"
#include "game/menu/events/rules/EventCrateBannerGui.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticles.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/crates/CratesManager.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/liveops/events/cycles/PrimaryEventCycle.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/features/carousel/HeroCrateFeatureWidgetRecord.h"
#include "game/menu/shop/crates/CrateInfoDialog.h"

namespace Kelvo {

KELVO_REGISTER(EventCrateFeatureWidgetRecord);

void EventCrateFeatureWidgetRecord::Describe(Engine::Type<EventCrateFeatureWidgetRecord>& type) {
    using R = EventCrateFeatureWidgetRecord;
    type.Name("Kelvo::EventCrateFeatureWidgetRecord")
        .Base<FeatureWidgetRecord>()
        .Field("m_LeftParticle", &R::m_LeftParticle)
        .Field("m_GetCrateHeroes", &R::m_GetCrateHeroes)
        .Field("m_EndTime", &R::m_EndTime)
        .Field("m_CrateFactionImage", &R::m_CrateFactionImage)
        .Field("m_ButtonFactionImage", &R::m_ButtonFactionImage);
}

void EventCrateFeatureWidgetRecord::Construct(
    Engine::Optional<Engine::Ref<CratesManager>> cratesManager,
    Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager,
    Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_CratesManager = std::move(cratesManager.value);
    m_EventCycleManager = std::move(eventCycleManager.value);
    m_DialogCache = std::move(dialogCache.value);
    m_GuiModule = std::move(guiModule.value);
    m_Localization = std::move(localization.value);
    // Without a menu the dialog reference stays empty, and the press handler passes it on as null.
    if (menu.value) m_CrateInfoDialog = menu.value->Reference<CrateInfoDialog>();
}

void EventCrateFeatureWidgetRecord::Initialize(Engine::Ref<FeatureData> data) {
    const auto& cycles = m_EventCycleManager ? m_EventCycleManager->data() : nullptr;
    // The cycle is looked up once per Initialize. Update does not ask the manager again, so a new
    // primary cycle reaches the card at its next Initialize.
    m_Cycle = cycles ? cycles->primaryCycle() : nullptr;
    // With no primary cycle the texts and images are left as they were, and both Update and a
    // press do nothing.
    if (m_Cycle) {
        EventCrateBannerGui::ShowFaction(*m_Cycle, m_Localization.get(), m_GetCrateHeroes.get(),
                                         m_ButtonFactionImage.get(), m_CrateFactionImage.get(), m_LeftParticle.get());
        m_ShownTime.Write(m_EndTime.get(), m_Localization.get(), m_Cycle->timeRemaining(), true,
                          "ID_EventCrateExpiresInX");
    }
    // The record is moved away here, so any code that needs it must come before this call.
    FeatureWidgetRecord::Initialize(std::move(data));
}

void EventCrateFeatureWidgetRecord::Update() {
    if (m_Cycle)
        m_ShownTime.Write(m_EndTime.get(), m_Localization.get(), m_Cycle->timeRemaining(), false,
                          "ID_EventCrateExpiresInX");
}

void EventCrateFeatureWidgetRecord::OnButtonClicked() {
    if (!m_Cycle) return;
    HeroCrateFeatureWidgetRecord::ShowCrate(m_Cycle->eventCrateId(), m_CratesManager.get(), m_DialogCache.get(),
                                            m_GuiModule.get(), m_CrateInfoDialog.get());
}

}  // namespace Kelvo
