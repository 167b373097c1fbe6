/*
 * Fills the button of one event cycle's store, with `m_Secondary` choosing which cycle's store and
 * token it stands for. Nothing of the store is kept here: the methods ask `storeData()` at each
 * call, so they follow the manager's current data. `ShowBalances` writes everything at once, and
 * `Update` then only keeps the time left current.
 */
#include "game/menu/events/cycles/EventCycleStoreButton.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/liveops/events/cycles/PrimaryEventCycle.h"
#include "game/liveops/events/cycles/SecondaryEventCycle.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo {

KELVO_REGISTER(EventCycleStoreButton);

void EventCycleStoreButton::Describe(Engine::Type<EventCycleStoreButton>& type) {
    type.Name("Kelvo::EventCycleStoreButton")
        .Base<OpenStoreButton>()
        .Field("m_TokenAmount", &EventCycleStoreButton::m_TokenAmount)
        .Field("m_TokenIcon", &EventCycleStoreButton::m_TokenIcon)
        .Field("m_StoreName", &EventCycleStoreButton::m_StoreName)
        .Field("m_HardAmount", &EventCycleStoreButton::m_HardAmount)
        .Field("m_HardIcon", &EventCycleStoreButton::m_HardIcon)
        .Field("m_TimeText", &EventCycleStoreButton::m_TimeText)
        .Field("m_Secondary", &EventCycleStoreButton::m_Secondary);
}

// The services are optional and may stay null, which is why the methods below test the manager and
// the localization before use.
void EventCycleStoreButton::Construct(Engine::Optional<Engine::Ref<EventCycleManager>> cycles,
                                      Engine::Optional<Engine::Ref<Wallet>> wallet,
                                      Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                      Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                      Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                      Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Cycles = std::move(cycles.value);
    m_Localization = std::move(localization.value);
    UseServices(std::move(wallet.value), std::move(dialogCache.value), std::move(guiModule.value),
                std::move(menu.value));
}

// Empty until the manager has its data; callers must test the result.
Engine::Ref<IStoreData> EventCycleStoreButton::storeData() const {
    const auto& data = m_Cycles ? m_Cycles->data() : nullptr;
    if (!data) return {};
    return m_Secondary ? data->secondaryCycle().As<IStoreData>() : data->primaryCycle().As<IStoreData>();
}

// A store that can't be found counts as closed, the same as one that isn't accessible.
bool EventCycleStoreButton::IsClosed() const {
    const auto store = storeData();
    return !store || !store->isAccessible();
}

CurrencyType EventCycleStoreButton::token() const {
    return m_Secondary ? CurrencyType::SecondaryEventToken : CurrencyType::PrimaryEventToken;
}

// Shows the same two currencies that `PaidIn` accepts, so a change to one belongs in the other
// too.
void EventCycleStoreButton::ShowBalances() {
    ShowBalance(m_TokenIcon.get(), m_TokenAmount.get(), token());
    ShowBalance(m_HardIcon.get(), m_HardAmount.get(), CurrencyType::Hard);
    const auto store = storeData();
    if (m_StoreName && store && m_Localization) m_StoreName->SetText(m_Localization->Localize(store->storeNameLocId()));
    // Forced because `m_ShownTime` starts at 0: a store with 0 seconds left would match it and its
    // text would never be written.
    ShowTime(true);
}

// Runs each frame, but the text is rewritten only when its shown step changes. A locked button's
// time stands still until the next `ShowBalances`.
void EventCycleStoreButton::Update() {
    if (!m_IsLocked) ShowTime(false);
}

void EventCycleStoreButton::ShowTime(bool forced) {
    const auto store = storeData();
    if (!m_TimeText || !store || !m_Localization) return;
    // The text changes once a second in the last hour, once a minute in the last day and once an hour before.
    const int32_t remaining = store->storeTimeRemaining();
    // Counts whole steps of the smallest unit shown. With a step of 60, 7265 seconds give 121 and
    // stay there down to 7260; 7259 gives 120 and the text is written again. The lower bound of 1
    // keeps a step of 0 from dividing by zero.
    const int32_t shown = remaining / std::max(1, Tarnwick::Core::TimeTools::GetRelevantSeconds(remaining));
    if (!forced && shown == m_ShownTime) return;
    m_ShownTime = shown;
    m_TimeText->SetText(m_Localization->LocalizeFormat(
        "ID_EventStoreEndsInX", {Tarnwick::Core::NumberFormatting::FormatTime(remaining, *m_Localization)}));
}

}  // namespace Kelvo
