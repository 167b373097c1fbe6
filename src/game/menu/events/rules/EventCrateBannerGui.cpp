/*
 * Shows the crate that comes with the running primary event cycle and how long it is still
 * offered. Initialize connects the details button, takes the cycle from the event cycle manager,
 * draws its faction and writes the time; Update keeps the time current from the same cycle, and a
 * click opens that cycle's crate. All of them go through m_Cycle, so without a cycle the countdown
 * and the button do nothing. ShowFaction is static and takes its widgets as arguments, so it can
 * draw the same faction parts in another view.
 */
#include "game/menu/events/rules/EventCrateBannerGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterial.h"
#include "engine/ui/UiParticles.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/crates/CrateData.h"
#include "game/liveops/crates/CratesData.h"
#include "game/liveops/crates/CratesManager.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/liveops/events/cycles/PrimaryEventCycle.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/features/carousel/HeroCrateFeatureWidgetRecord.h"
#include "game/menu/shop/crates/CrateInfoDialog.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/presets/TypePresets.h"

namespace Kelvo {

KELVO_REGISTER(EventCrateBannerGui);

void EventCrateBannerGui::Describe(Engine::Type<EventCrateBannerGui>& type) {
    using B = EventCrateBannerGui;
    type.Name("Kelvo::EventCrateBannerGui")
        .Base<Engine::Component>()
        .Field("m_DetailsButton", &B::m_DetailsButton)
        .Field("m_LeftParticle", &B::m_LeftParticle)
        .Field("m_GetHeroesText", &B::m_GetHeroesText)
        .Field("m_EndTimeText", &B::m_EndTimeText)
        .Field("m_CrateFactionImage", &B::m_CrateFactionImage)
        .Field("m_ButtonFactionImage", &B::m_ButtonFactionImage);
}

void EventCrateBannerGui::Construct(Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                    Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                    Engine::Optional<Engine::Ref<CratesManager>> cratesManager,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_EventCycleManager = std::move(eventCycleManager.value);
    m_Localization = std::move(localization.value);
    m_GuiModule = std::move(guiModule.value);
    m_DialogCache = std::move(dialogCache.value);
    m_CratesManager = std::move(cratesManager.value);
    // Without a menu the reference stays empty, and a click then passes null for the dialog.
    if (menu.value) m_CrateInfoDialog = menu.value->Reference<CrateInfoDialog>();
}

void EventCrateBannerGui::FirstInitialize() {
    // Initialize calls this every time, so the flag keeps the handler from being added twice. It
    // is set only once there is a button, which lets a later call still connect one.
    if (m_Connected || !m_DetailsButton) return;
    m_Connected = true;
    m_DetailsButton->onClick.Add(this, &EventCrateBannerGui::OnDetailsClicked);
}

void EventCrateBannerGui::Initialize() {
    FirstInitialize();
    const auto& data = m_EventCycleManager ? m_EventCycleManager->data() : nullptr;
    // Assigned even when it is null, so that a cycle from an earlier call does not go on counting
    // or answer clicks.
    m_Cycle = data ? data->primaryCycle() : nullptr;
    if (!m_Cycle) return;
    ShowFaction(*m_Cycle, m_Localization.get(), m_GetHeroesText.get(), m_ButtonFactionImage.get(),
                m_CrateFactionImage.get(), m_LeftParticle.get());
    // This write is forced, unlike those from Update, because the text may still show the time of
    // an earlier cycle.
    UpdateTime(m_Cycle->timeRemaining(), true);
}

void EventCrateBannerGui::ShowFaction(const PrimaryEventCycle& cycle,
                                      const Tarnwick::Core::LocalizationModule* localization,
                                      Engine::Text* getHeroesText, Engine::Image* factionIcon,
                                      Engine::Image* crateImage, Engine::UiParticles* sparks) {
    const auto preset = FactionGui::GetDefinition(cycle.faction());
    // Without a preset for the faction nothing has been touched yet, so the widgets keep what they
    // showed.
    if (!preset) return;
    // Two lookups are nested: the faction's name is localized first and then put into the sentence
    // about its heroes.
    if (getHeroesText && localization)
        getHeroesText->SetText(
            localization->LocalizeFormat("ID_GetXHeroes", {localization->Localize(preset->localizationId)}));
    // The pictures keep the sizes of the window they are in.
    if (factionIcon) factionIcon->SetSprite(preset->iconSpriteName);
    if (crateImage) crateImage->SetSprite(preset->cardBackgroundSpriteName);
    // The sparks get a copy, so that what is done to their material later does not reach the one
    // the preset loaded.
    if (const auto material = preset->factionMaterial.Load<Engine::UiMaterial>(); material && sparks)
        sparks->SetMaterial(material->Copy());
}

void EventCrateBannerGui::UpdateTime(int32_t seconds, bool forced) {
    m_ShownTime.Write(m_EndTimeText.get(), m_Localization.get(), seconds, forced, "ID_EventCrateExpiresInX");
}

void EventCrateBannerGui::Update() {
    // The remaining time is asked of the cycle at each call and not counted down here, so it
    // cannot drift from the cycle's own end.
    if (m_Cycle) UpdateTime(m_Cycle->timeRemaining(), false);
}

void EventCrateBannerGui::OnDetailsClicked() {
    // A faction without a crate opens nothing.
    if (m_Cycle)
        HeroCrateFeatureWidgetRecord::ShowCrate(m_Cycle->eventCrateId(), m_CratesManager.get(), m_DialogCache.get(),
                                                m_GuiModule.get(), m_CrateInfoDialog.get());
}

void EventCrateBannerGui::OnDestroy() {
    // The handler has to go before the banner does, or the button could call into a destroyed
    // object.
    if (m_Connected && m_DetailsButton) m_DetailsButton->onClick.RemoveAll(this);
    m_Connected = false;
    Component::OnDestroy();
}

}  // namespace Kelvo
