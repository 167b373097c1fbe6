/*
 * Fills a pooled carousel card by handing the work to m_Banner. Initialize runs the shared record
 * setup first and then lets the banner draw itself; a press and the return to the pool are passed
 * on to the same banner. The banner may be absent, so each use checks it, and the card then keeps
 * only its base behaviour.
 */
#include "game/menu/features/carousel/SecondaryEventCycleFeatureWidgetRecord.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/menu/events/cycles/SecondaryEventCycleBannerGui.h"

namespace Kelvo {

KELVO_REGISTER(SecondaryEventCycleFeatureWidgetRecord);

void SecondaryEventCycleFeatureWidgetRecord::Describe(Engine::Type<SecondaryEventCycleFeatureWidgetRecord>& type) {
    type.Name("Kelvo::SecondaryEventCycleFeatureWidgetRecord")
        .Base<FeatureWidgetRecord>()
        .Field("m_Banner", &SecondaryEventCycleFeatureWidgetRecord::m_Banner);
}

void SecondaryEventCycleFeatureWidgetRecord::Initialize(Engine::Ref<FeatureData> data) {
    // Without data the method stops before the base setup, so neither the base record nor the
    // banner is touched.
    if (!data) return Engine::Log::Error("2nd Cycle Feature - null FeatureData");
    FeatureWidgetRecord::Initialize(std::move(data));
    if (!m_Banner) return;
    // A theme without a look stops the fill; the card keeps what it showed.
    try {
        m_Banner->Initialize();
        // Asked only after the banner has initialized; a missing cycle is logged and does not stop
        // the card.
        if (!m_Banner->hasCycle()) Engine::Log::Error("2nd Cycle Feature - null secondary cycle");
    } catch (const std::exception& error) {
        Engine::Log::Error("2nd Cycle Feature - {}", error.what());
    }
}

void SecondaryEventCycleFeatureWidgetRecord::BeforeReturnToPool() {
    // The base record is released first, then the banner gets its hide call, since the card goes
    // back to a pool and may be filled again.
    FeatureWidgetRecord::BeforeReturnToPool();
    if (m_Banner) m_Banner->BeforeHide();
}

void SecondaryEventCycleFeatureWidgetRecord::OnButtonClicked() {
    if (m_Banner) m_Banner->OnDetailsClicked();
}

}  // namespace Kelvo
