/*
 * Shows the rules of one event as a pooled list. Initialize copies the rules from the event,
 * decides whether the crate banner takes the space below them, and then hands the count to LayOut.
 * GetItem turns an index into a rented row and FreeItem gives the row back to the pool. A click on
 * a row comes back through RuleClick, which passes the rule on to the shortcut manager.
 */
#include "game/menu/events/rules/EventRulesDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/liveops/events/rules/EventRule.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/events/rules/EventCrateBannerGui.h"
#include "game/menu/events/rules/EventRuleRecordGui.h"
#include "game/menu/events/rules/EventRulesShortcutManager.h"
#include "game/menu/shortcuts/ShortcutLocationManager.h"

namespace Kelvo {

KELVO_REGISTER(EventRulesDialog);

void EventRulesDialog::Describe(Engine::Type<EventRulesDialog>& type) {
    type.Name("Kelvo::EventRulesDialog")
        .Base<EventListDialogBase>()
        .Field("m_RulesRectangle", &EventRulesDialog::m_RulesRectangle)
        .Field("m_BottomWithBanner", &EventRulesDialog::m_BottomWithBanner)
        .Field("m_BottomWithoutBanner", &EventRulesDialog::m_BottomWithoutBanner)
        .Field("m_EventCrateBanner", &EventRulesDialog::m_EventCrateBanner);
}

std::string EventRulesDialog::Title(const RegularEvents::RegularEvent& event) const {
    return m_Localization->LocalizeFormat("ID_XRules", {event.eventName()});
}

void EventRulesDialog::Initialize() {
    EventListDialogBase::Initialize();
    // Cleared before the header check, so when FillHeader fails the dialog holds no rules of the
    // event shown before.
    m_EventRules.clear();
    if (!FillHeader({})) return;
    m_EventRules = m_RegularEvent->rules();
    const auto& cycles = m_EventCycleManager ? m_EventCycleManager->data() : nullptr;
    // The banner needs a primary cycle and an event that is not secondary; without a cycle manager
    // there is no banner and the list takes the taller form.
    const bool banner = cycles && cycles->primaryCycle() && !m_RegularEvent->isSecondary();
    if (m_RulesRectangle)
        m_RulesRectangle->SetOffsetMin(
            {m_RulesRectangle->offsetMin().x, banner ? m_BottomWithBanner : m_BottomWithoutBanner});
    // Settled before LayOut, because GetItem hands this flag to the rows it builds.
    m_ShownShortcut = m_RegularEvent->currentState() == RegularEvents::State::Active;
    LayOut(static_cast<int>(m_EventRules.size()));
    if (!m_EventCrateBanner) return;
    m_EventCrateBanner->gameObject().SetActive(banner);
    if (banner) m_EventCrateBanner->Initialize();
}

// The search is reset before the trip starts, even if the rule then leads nowhere. Either manager
// may be absent, and its step is then skipped.
void EventRulesDialog::RuleClick(const Engine::Ref<RegularEvents::EventRule>& rule) {
    if (m_ShortcutLocationManager) m_ShortcutLocationManager->SetSearchingForNothing();
    if (m_EventRulesShortcutManager) m_EventRulesShortcutManager->ShowGui(rule);
}

// With four rules, indexes 0 to 3 give a row, while -1 and 4 give an empty reference. The click
// callback captures this dialog, so it may run only while the dialog lives.
Engine::Ref<Engine::GameObject> EventRulesDialog::GetItem(int index) {
    if (index < 0 || index >= static_cast<int>(m_EventRules.size()) || !m_Pool || !m_PooledGrid) return {};
    auto record = m_Pool->Rent<EventRuleRecordGui>(&m_PooledGrid->transform());
    if (!record) return {};
    record->Initialize(m_EventRules[static_cast<size_t>(index)], m_ShownShortcut,
                       [this](const Engine::Ref<RegularEvents::EventRule>& rule) { RuleClick(rule); });
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

void EventRulesDialog::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    // The type named here must stay the one that GetItem rents.
    if (m_Pool) m_Pool->ReturnItem<EventRuleRecordGui>(item);
}

}  // namespace Kelvo
