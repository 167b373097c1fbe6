/*
 * Fills the banner for the running faction month and keeps its countdown moving. Initialize takes
 * the cycle from the event manager and caches it; Update then works from that cached cycle alone,
 * so a change of cycle reaches the banner at the next Initialize. The manager, the localization
 * and the menu are optional, and a missing manager ends up the same as having no cycle. BeforeHide
 * releases the presentation's textures, while the click handler stays connected until OnDestroy.
 */
#include "game/menu/events/cycles/PrimaryEventCycleBannerGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/liveops/events/cycles/PrimaryEventCycle.h"
#include "game/menu/events/cycles/PrimaryEventCycleDialog.h"
#include "game/menu/hub/EventPrimaryCyclePresentationGui.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/presets/TypePresets.h"

namespace Kelvo {

KELVO_REGISTER(PrimaryEventCycleBannerGui);

void PrimaryEventCycleBannerGui::Describe(Engine::Type<PrimaryEventCycleBannerGui>& type) {
    using B = PrimaryEventCycleBannerGui;
    type.Name("Kelvo::PrimaryEventCycleBannerGui")
        .Base<EventCycleBannerGui>()
        .Field("m_DetailsButton", &B::m_DetailsButton)
        .Field("m_EventPrimaryCyclePresentationGui", &B::m_EventPrimaryCyclePresentationGui)
        .Field("m_EventCycleName", &B::m_EventCycleName)
        .Field("m_EndTime", &B::m_EndTime)
        .Field("m_FactionIcon", &B::m_FactionIcon);
}

void PrimaryEventCycleBannerGui::Construct(
    Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager,
    Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_EventCycleManager = std::move(eventCycleManager.value);
    m_GuiModule = std::move(guiModule);
    m_Localization = std::move(localization.value);
    // Without a menu the dialog reference stays null, and a click on the details button then does
    // nothing.
    if (menu.value) m_PrimaryEventCycleDialog = menu.value->Reference<PrimaryEventCycleDialog>();
}

void PrimaryEventCycleBannerGui::FirstInitialize() {
    // The button is tested first, so the flag is set only once there is a button to connect.
    // Further calls find the flag set and add no second handler.
    if (m_DetailsButton && !std::exchange(m_FirstInitialized, true))
        m_DetailsButton->onClick.Add(this, &PrimaryEventCycleBannerGui::OnDetailsClicked);
}

void PrimaryEventCycleBannerGui::Initialize() {
    const auto& data = m_EventCycleManager ? m_EventCycleManager->data() : nullptr;
    m_PrimaryCycle = data ? data->primaryCycle() : nullptr;
    // This runs before the cycle check, so the presentation is initialized even when no cycle is
    // active; the name, time and icon below are then left as they were.
    if (m_EventPrimaryCyclePresentationGui) m_EventPrimaryCyclePresentationGui->Initialize();
    if (!m_PrimaryCycle) return;
    const auto preset = FactionGui::GetDefinition(m_PrimaryCycle->faction());
    if (m_EventCycleName && m_Localization)
        m_EventCycleName->SetText(m_Localization->Localize(preset->eventMonthLocalizationId));
    // Passes true as the forced argument for the first write of a show; the writes from Update
    // pass false.
    m_ShownTime.Write(m_EndTime.get(), m_Localization.get(), m_PrimaryCycle->timeRemaining(), true);
    if (m_FactionIcon) m_FactionIcon->SetSprite(preset->iconSpriteName);
}

void PrimaryEventCycleBannerGui::Update() {
    if (m_PrimaryCycle)
        m_ShownTime.Write(m_EndTime.get(), m_Localization.get(), m_PrimaryCycle->timeRemaining(), false);
}

void PrimaryEventCycleBannerGui::OnDetailsClicked() {
    const auto dialog = m_PrimaryEventCycleDialog ? m_PrimaryEventCycleDialog->Value() : nullptr;
    if (dialog && m_GuiModule) m_GuiModule->ShowDialog(dialog);
}

void PrimaryEventCycleBannerGui::BeforeHide() {
    if (m_EventPrimaryCyclePresentationGui) m_EventPrimaryCyclePresentationGui->ReleaseTextures();
}

void PrimaryEventCycleBannerGui::OnDestroy() {
    if (m_DetailsButton) m_DetailsButton->onClick.RemoveAll(this);
}

}  // namespace Kelvo
