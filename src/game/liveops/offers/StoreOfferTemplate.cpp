#include "game/liveops/offers/StoreOfferTemplate.h"

#include <algorithm>

namespace Kelvo {

void StoreOfferTemplate::Arm(std::vector<Engine::Ref<IOfferTrigger>> liveTriggers, Available available) {
    m_LiveTriggers = std::move(liveTriggers);
    m_Available = std::move(available);
    for (const auto& trigger : m_LiveTriggers) trigger->Triggered.Add(this, &StoreOfferTemplate::OnTriggered);
    // Without triggers it is available at once; a trigger may also have fired while it was made.
    if (m_LiveTriggers.empty() ||
        std::ranges::any_of(m_LiveTriggers, [](const auto& trigger) { return trigger->didTrigger(); }))
        OnTriggered();
}

void StoreOfferTemplate::OnTriggered() {
    if (std::exchange(m_Fired, true)) return;
    // The one told may let go of this template while it is told.
    const Engine::Ref<StoreOfferTemplate> self(this);
    TakeWindows();
    DisposeTriggers();
    if (m_Available) m_Available(self);
}

void StoreOfferTemplate::TakeWindows() {
    const auto named = std::ranges::find_if(m_LiveTriggers, [](const auto& trigger) {
        return !trigger->showAfterGuiWindow().empty() || !trigger->showBeforeGuiWindow().empty();
    });
    if (named == m_LiveTriggers.end()) return;
    m_ShowAfter = (*named)->showAfterGuiWindow();
    m_ShowBefore = (*named)->showBeforeGuiWindow();
}

void StoreOfferTemplate::DisposeTriggers() {
    for (const auto& trigger : m_LiveTriggers) {
        trigger->Triggered.RemoveAll(this);
        trigger->Dispose();
    }
}

}  // namespace Kelvo
