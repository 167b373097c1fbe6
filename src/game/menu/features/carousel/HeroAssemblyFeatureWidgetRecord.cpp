/*
 * Shows the hero assembly operation on a carousel card, with one hero view per element gauge and
 * the time left. Initialize sets up the countdown and the gauges, while the heroes themselves are
 * handed to the views in Show, when the card's turn comes. Update refreshes the countdown, and the
 * views are told to let go when the card is disabled, pooled or destroyed. The gauges are read
 * from the manager both times, and views and gauges pair up by index.
 */
#include "game/menu/features/carousel/HeroAssemblyFeatureWidgetRecord.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/operations/ElementGauge.h"
#include "game/liveops/operations/HeroAssemblyOperationManager.h"
#include "game/menu/features/carousel/HeroAssemblyWidgetHeroGui.h"
#include "game/menu/features/section/FeatureDataKinds.h"
#include "game/menu/tasks/heroassembly/HeroAssemblyDialog.h"
#include "game/model/data/progression/HeroAssemblyOperationData.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(HeroAssemblyFeatureWidgetRecord);

namespace {

const std::vector<Engine::Ref<ElementGauge>>& Gauges(const HeroAssemblyOperationManager* manager) {
    // Static because the function returns a reference, which must outlive the call when there is
    // no manager or no data.
    static const std::vector<Engine::Ref<ElementGauge>> none;
    const auto* data = manager ? manager->data().get() : nullptr;
    return data ? data->guiSortedElementGauges() : none;
}

}  // namespace

void HeroAssemblyFeatureWidgetRecord::Describe(Engine::Type<HeroAssemblyFeatureWidgetRecord>& type) {
    using R = HeroAssemblyFeatureWidgetRecord;
    type.Name("Kelvo::HeroAssemblyFeatureWidgetRecord")
        .Base<FeatureWidgetRecord>()
        .Field("m_EndTimePart", &R::m_EndTimePart)
        .Field("m_EndTime", &R::m_EndTime)
        .Field("m_HeroGuis", &R::m_HeroGuis);
}

void HeroAssemblyFeatureWidgetRecord::Construct(
    Engine::Optional<Engine::Ref<HeroAssemblyOperationManager>> heroAssemblyOperationManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_HeroAssemblyOperationManager = std::move(heroAssemblyOperationManager.value);
    m_Localization = std::move(localization.value);
    m_GuiModule = std::move(guiModule.value);
    if (menu.value) m_HeroAssemblyDialog = menu.value->Reference<HeroAssemblyDialog>();
}

void HeroAssemblyFeatureWidgetRecord::Initialize(Engine::Ref<FeatureData> data) {
    // Passes a copy of the reference rather than moving it, since the next line still reads data.
    FeatureWidgetRecord::Initialize(data);
    if (!data.As<HeroAssemblyFeatureData>() || !m_HeroAssemblyOperationManager) return;
    const auto& operation = m_HeroAssemblyOperationManager->data();
    // Stored so that Update can skip the countdown for an operation without a time limit.
    m_HasTime = operation && operation->hasTime();
    if (m_EndTimePart) m_EndTimePart->SetActive(m_HasTime);
    // Forced, because a reused card may remember the same number of seconds from its last use and
    // would otherwise skip the write.
    if (m_HasTime) WriteEndTime(true);
    ShowGauges(m_HeroGuis, Gauges(m_HeroAssemblyOperationManager.get()));
}

void HeroAssemblyFeatureWidgetRecord::ShowGauges(const std::vector<Engine::Ref<HeroAssemblyWidgetHeroGui>>& views,
                                                 const std::vector<Engine::Ref<ElementGauge>>& gauges) {
    // The gauges come from the elements that have a definition, so there may be fewer than views.
    for (size_t i = 0; i < views.size(); ++i) {
        if (!views[i]) continue;
        // Views are switched both ways, since an earlier use may have turned some off. With three
        // views and two gauges, the first two are active and the third is hidden.
        views[i]->gameObject().SetActive(i < gauges.size());
        if (i < gauges.size()) views[i]->Initialize(gauges[i]);
    }
}

void HeroAssemblyFeatureWidgetRecord::Show() {
    FeatureWidgetRecord::Show();
    const auto& gauges = Gauges(m_HeroAssemblyOperationManager.get());
    // Stops at the shorter of the two lists, so spare views get no hero and spare gauges are
    // ignored.
    for (size_t i = 0; i < m_HeroGuis.size() && i < gauges.size(); ++i)
        if (m_HeroGuis[i] && gauges[i]) m_HeroGuis[i]->ShowHero(gauges[i]->hero());
}

void HeroAssemblyFeatureWidgetRecord::WriteEndTime(bool forced) {
    const auto& operation = m_HeroAssemblyOperationManager ? m_HeroAssemblyOperationManager->data() : nullptr;
    if (!operation || !m_EndTime || !m_Localization) return;
    const int64_t seconds = operation->remainingSeconds();
    // Update calls this each frame, so the text is formatted again just when the whole second
    // changes. With 90 shown, frames that still read 90 return here, and the first that reads 89
    // writes.
    if (!forced && seconds == m_ShownTime) return;
    m_ShownTime = seconds;
    m_EndTime->SetText(m_Localization->LocalizeFormat(
        "ID_HeroAssemblyExpiresInX",
        {Tarnwick::Core::NumberFormatting::FormatTime(static_cast<int>(seconds), *m_Localization)}));
}

void HeroAssemblyFeatureWidgetRecord::Update() {
    if (m_HasTime) WriteEndTime(false);
}

// Called from three places, and one card can pass through more than one of them, so BeforeHide
// must cope with being called again on the same view.
void HeroAssemblyFeatureWidgetRecord::ReleaseHeroes() {
    for (const auto& hero : m_HeroGuis)
        if (hero) hero->BeforeHide();
}

void HeroAssemblyFeatureWidgetRecord::OnDisable() {
    FeatureWidgetRecord::OnDisable();
    ReleaseHeroes();
}

void HeroAssemblyFeatureWidgetRecord::BeforeReturnToPool() {
    // The base hides the card and disconnects its button first, and then the views are released.
    FeatureWidgetRecord::BeforeReturnToPool();
    ReleaseHeroes();
}

void HeroAssemblyFeatureWidgetRecord::OnDestroy() { ReleaseHeroes(); }

void HeroAssemblyFeatureWidgetRecord::OnButtonClicked() {
    // The menu reference is resolved at the press, not in Construct; if it yields no dialog, the
    // press does nothing.
    const auto dialog = m_HeroAssemblyDialog ? m_HeroAssemblyDialog->Value() : nullptr;
    if (dialog && m_GuiModule) m_GuiModule->ShowDialog(dialog);
}

}  // namespace Kelvo
