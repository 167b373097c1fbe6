/*
 * Forwards the card's setup, return and press to the banner placed on it, and keeps no data or
 * services of its own. Without a banner only the base class's steps run.
 */
#include "game/menu/features/carousel/PrimaryEventCycleFeatureWidgetRecord.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/menu/events/cycles/PrimaryEventCycleBannerGui.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/menu/hub/EventPrimaryCyclePresentationGui.h"

namespace Kelvo {

KELVO_REGISTER(PrimaryEventCycleFeatureWidgetRecord);

void PrimaryEventCycleFeatureWidgetRecord::Describe(Engine::Type<PrimaryEventCycleFeatureWidgetRecord>& type) {
    type.Name("Kelvo::PrimaryEventCycleFeatureWidgetRecord")
        .Base<FeatureWidgetRecord>()
        .Field("m_Banner", &PrimaryEventCycleFeatureWidgetRecord::m_Banner);
}

void PrimaryEventCycleFeatureWidgetRecord::Initialize(Engine::Ref<FeatureData> data) {
    // The banner is set up before the base class and hidden after it in BeforeReturnToPool, so the
    // base class's part runs inside the banner's.
    if (m_Banner) m_Banner->Initialize();
    FeatureWidgetRecord::Initialize(std::move(data));
}

void PrimaryEventCycleFeatureWidgetRecord::BeforeReturnToPool() {
    FeatureWidgetRecord::BeforeReturnToPool();
    if (m_Banner) m_Banner->BeforeHide();
}

void PrimaryEventCycleFeatureWidgetRecord::OnButtonClicked() {
    // The banner handles the press itself, so this card needs no reference to a dialog.
    if (m_Banner) m_Banner->OnDetailsClicked();
}

}  // namespace Kelvo
