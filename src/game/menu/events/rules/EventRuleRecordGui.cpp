/*
 * Fills one row of the rules list and passes a press of its shortcut on to a callback. Initialize
 * stores the rule and the callback, writes the texts and sets the look of the shortcut;
 * OnButtonClicked later hands the stored rule to the stored callback. BeforeHide drops both and
 * disconnects the button, so a hidden row holds on to neither.
 */
#include "game/menu/events/rules/EventRuleRecordGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/events/rules/EventRule.h"

namespace Kelvo {

KELVO_REGISTER(EventRuleRecordGui);

void EventRuleRecordGui::Describe(Engine::Type<EventRuleRecordGui>& type) {
    using R = EventRuleRecordGui;
    type.Name("Kelvo::EventRuleRecordGui")
        .Base<Engine::Component>()
        .Field("m_TitleText", &R::m_TitleText)
        .Field("m_PointsText", &R::m_PointsText)
        .Field("m_PointsYAboveUnderText", &R::m_PointsYAboveUnderText)
        .Field("m_PointsYAlone", &R::m_PointsYAlone)
        .Field("m_UnderPointsText", &R::m_UnderPointsText)
        .Field("m_LockMark", &R::m_LockMark)
        .Field("m_ShortcutImage", &R::m_ShortcutImage)
        .Field("m_ShortcutButton", &R::m_ShortcutButton);
}

void EventRuleRecordGui::Initialize(Engine::Ref<RegularEvents::EventRule> rule, bool shownShortcut,
                                    ShortcutEventRuleClick onShortcut) {
    m_EventRule = std::move(rule);
    m_ShortcutEventRuleClick = std::move(onShortcut);
    // A null rule leaves the widgets as they were, but a press does nothing, as the stored rule is
    // empty.
    if (!m_EventRule) return;
    if (m_TitleText) m_TitleText->SetText(m_EventRule->text());
    SetPoints(*m_EventRule);
    // With shownShortcut false both flags are false: no lock, no picture and a button that cannot
    // be pressed.
    const bool shortcut = shownShortcut && m_EventRule->hasShortcut();
    const bool locked = shownShortcut && m_EventRule->isLockedShortcut();
    if (m_LockMark) m_LockMark->SetActive(locked);
    // The lock takes the place of the picture, so the two are not shown together.
    if (m_ShortcutImage) m_ShortcutImage->SetActive(shortcut && !locked);
    if (m_ShortcutButton) {
        // A locked shortcut stays pressable: its place says why it is locked.
        m_ShortcutButton->SetInteractable(shortcut);
        // Initialize may run again before BeforeHide; the flag then keeps one press from being
        // reported twice.
        if (!std::exchange(m_ConnectedEvents, true))
            m_ShortcutButton->onClick.Add(this, &EventRuleRecordGui::OnButtonClicked);
    }
}

void EventRuleRecordGui::SetPoints(const RegularEvents::EventRule& rule) {
    const std::string under = rule.textUnderPoints();
    if (m_PointsText) {
        m_PointsText->SetText(m_Localization->LocalizeFormat(
            "ID_PlusXPoints", {Tarnwick::Core::NumberFormatting::Format(rule.eventPoints())}));
        auto& rect = m_PointsText->rectTransform();
        // Only the height changes, the horizontal place is kept. An empty text below selects
        // m_PointsYAlone.
        rect.SetAnchoredPosition({rect.anchoredPosition().x, under.empty() ? m_PointsYAlone : m_PointsYAboveUnderText});
    }
    // Written even when empty, or a reused row would keep the text of its former rule.
    if (m_UnderPointsText) m_UnderPointsText->SetText(under);
}

void EventRuleRecordGui::OnButtonClicked() {
    if (m_EventRule && m_ShortcutEventRuleClick) m_ShortcutEventRuleClick(m_EventRule);
}

void EventRuleRecordGui::BeforeHide() {
    m_EventRule = {};
    m_ShortcutEventRuleClick = {};
    // The exchange stands first in the condition, so the flag is cleared even when there is no
    // button.
    if (std::exchange(m_ConnectedEvents, false) && m_ShortcutButton)
        m_ShortcutButton->onClick.Remove(this, &EventRuleRecordGui::OnButtonClicked);
}

}  // namespace Kelvo
