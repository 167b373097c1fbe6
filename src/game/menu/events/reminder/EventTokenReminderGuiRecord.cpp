/*
 * Runs the reminder pop-up as a chain of tweens: Animate slides it in, a delayed call waits
 * m_ShownSeconds, and SlideOut takes it back. m_Animating stays true until that last slide
 * completes, and the overlay polls it to know when to hide. The running tweens are kept in
 * m_TweenList, so a tap or BeforeHide can break the chain at whatever stage it has reached.
 */
#include "game/menu/events/reminder/EventTokenReminderGuiRecord.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/presets/TypePresets.h"

namespace Kelvo {

KELVO_REGISTER(EventTokenReminderGuiRecord);

void EventTokenReminderGuiRecord::Describe(Engine::Type<EventTokenReminderGuiRecord>& type) {
    using R = EventTokenReminderGuiRecord;
    type.Name("Kelvo::EventTokenReminderGuiRecord")
        .Base<Engine::Component>()
        .Field("m_Button", &R::m_Button)
        .Field("m_RectTransform", &R::m_RectTransform)
        .Field("m_Text", &R::m_Text)
        .Field("m_FactionImage", &R::m_FactionImage)
        .Field("m_ShownSeconds", &R::m_ShownSeconds);
}

void EventTokenReminderGuiRecord::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<EventTokenReminderMenuManager>> manager) {
    m_Localization = std::move(localization.value);
    m_Manager = std::move(manager.value);
}

void EventTokenReminderGuiRecord::Initialize(Faction faction, ReminderFor location) {
    m_Location = location;
    const auto preset = FactionGui::GetDefinition(faction);
    if (m_Text && m_Localization) {
        const std::string name = m_Localization->Localize(preset->eventTokenLocalizationId);
        m_Text->SetText(m_Localization->LocalizeFormat(
            "ID_XWillExpireSoon", {"<color=" + KelvoColors::azureString() + ">" + name + "</color>"}));
    }
    // The card atlas's faction grounds are clear; the faction's own icon shows whose tokens they are.
    if (m_FactionImage) m_FactionImage->SetSprite(preset->iconSpriteName);
    // The flag keeps the subscription single when Initialize runs again before BeforeHide; a
    // second listener would handle one tap twice.
    if (m_Button && !std::exchange(m_ConnectedEvents, true))
        m_Button->onClick.Add(this, &EventTokenReminderGuiRecord::OnButtonClicked);
}

void EventTokenReminderGuiRecord::Animate(float dur) {
    // Ends an earlier run first, as its pending wait would otherwise slide the new one out too
    // soon.
    KillTweens();
    if (!m_RectTransform) return;
    m_RectTransform->SetAnchoredPosition({m_RightX, m_RectTransform->anchoredPosition().y});
    m_Animating = true;
    m_IsShown = true;
    // Weak, because the record owns the list holding these tweens: a strong reference in a
    // callback would tie the two into a cycle. Each callback locks it and gives up if the record
    // is gone.
    Engine::Weak<EventTokenReminderGuiRecord> self(this);
    // A slide lasts dur times kSlideUnits: with the overlay's default of 0.016666668 that is 12 *
    // 0.016666668, about 0.2 seconds, for the way from 268 to -268.
    m_TweenList.push_back(Engine::UiTweens::AnchoredX(*m_RectTransform, m_LeftX, dur * kSlideUnits)
                              .SetUpdate(true)
                              .OnComplete([self, dur] {
                                  auto record = self.Lock();
                                  if (!record) return;
                                  record->m_TweenList.push_back(Engine::Tween::DelayedCall(
                                      record->m_ShownSeconds,
                                      [self, dur] {
                                          if (auto waited = self.Lock()) waited->SlideOut(dur);
                                      },
                                      record.get(), true));
                              }));
}

void EventTokenReminderGuiRecord::SlideOut(float dur) {
    // m_IsShown falls as the slide out begins, m_Animating only when it completes, so in between
    // the record is no longer shown but still animating.
    m_IsShown = false;
    if (!m_RectTransform) return;
    Engine::Weak<EventTokenReminderGuiRecord> self(this);
    m_TweenList.push_back(
        Engine::UiTweens::AnchoredX(*m_RectTransform, m_RightX, dur * kSlideUnits).SetUpdate(true).OnComplete([self] {
            if (auto record = self.Lock()) record->m_Animating = false;
        }));
}

void EventTokenReminderGuiRecord::HideWithAnimationRecord(float dur) {
    // Drops the pending wait as well, or its SlideOut would start a second slide after this one.
    KillTweens();
    SlideOut(dur);
}

void EventTokenReminderGuiRecord::KillTweens() {
    // The list is emptied before the loop, so the loop walks a separate vector and the member is
    // ready for new tweens. Finished tweens stay listed until then, hence the IsActive check.
    for (auto& tween : std::exchange(m_TweenList, {}))
        if (tween.IsActive()) tween.Kill();
}

void EventTokenReminderGuiRecord::BeforeHide() {
    if (m_Button && std::exchange(m_ConnectedEvents, false))
        m_Button->onClick.Remove(this, &EventTokenReminderGuiRecord::OnButtonClicked);
    KillTweens();
    // With the tweens killed, the slide's end can't be relied on to clear this. Left true, it
    // would make the overlay's next Initialize skip Animate, and the pop-up would stay off to the
    // right.
    m_Animating = false;
    m_IsShown = false;
    if (m_RectTransform) m_RectTransform->SetAnchoredPosition({m_RightX, m_RectTransform->anchoredPosition().y});
}

void EventTokenReminderGuiRecord::OnButtonClicked() {
    if (m_Manager) m_Manager->ButtonClicked(m_Location);
    HideWithAnimationRecord(0.016666668f);
}

}  // namespace Kelvo
