/*
 * Shows a banner for each running event cycle and lets a paged strip decide which is in view.
 * `Initialize` reads which cycles run, sets the strip's pages, prepares the matching banners and
 * starts the strip last. The strip calls back into `ShowFeature` with a page index, which is
 * mapped to a banner through the two flags set in `Initialize`. `Update` drives the strip, and
 * `OnDisable` stops it.
 */
#include "game/menu/events/cycles/EventScreenTopBannersGui.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/widgets/GUISwipeDetection.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/menu/events/cycles/PrimaryEventCycleBannerGui.h"
#include "game/menu/events/cycles/SecondaryEventCycleBannerGui.h"

namespace Kelvo {

KELVO_REGISTER(EventScreenTopBannersGui);

void EventScreenTopBannersGui::Describe(Engine::Type<EventScreenTopBannersGui>& type) {
    using B = EventScreenTopBannersGui;
    type.Name("Kelvo::EventScreenTopBannersGui")
        .Base<Engine::Component>()
        .Field("m_RectTransform", &B::m_RectTransform)
        .Field("m_SwipeDetection", &B::m_SwipeDetection)
        .Field("m_PrimaryEventCycleBannerGui", &B::m_PrimaryEventCycleBannerGui)
        .Field("m_SecondaryEventCycleBannerGui", &B::m_SecondaryEventCycleBannerGui)
        .Field("m_BottomPart", &B::m_BottomPart)
        .Field("m_BottomBackground", &B::m_BottomBackground)
        .Field("m_IndicatorsParent", &B::m_IndicatorsParent);
}

void EventScreenTopBannersGui::Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                         Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                         Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager) {
    m_GuiModule = std::move(guiModule);
    m_Pool = std::move(pool.value);
    m_EventCycleManager = std::move(eventCycleManager.value);
}

// Reaches both banners whatever cycles run, since that is read only in `Initialize`.
void EventScreenTopBannersGui::FirstInitialize() {
    if (m_PrimaryEventCycleBannerGui) m_PrimaryEventCycleBannerGui->FirstInitialize();
    if (m_SecondaryEventCycleBannerGui) m_SecondaryEventCycleBannerGui->FirstInitialize();
}

void EventScreenTopBannersGui::Initialize() {
    // The callback captures `this` and reads the flags set just below, so it must not run with
    // flags from an earlier call; pages are set only after they are known.
    m_Strip.Bind({m_Pool, m_GuiModule, m_SwipeDetection, m_IndicatorsParent, m_BottomBackground},
                 [this](int index) { ShowFeature(index); });
    const auto& data = m_EventCycleManager ? m_EventCycleManager->data() : nullptr;
    // The primary cycle counts once the data holds one, while the secondary must also be active.
    // Without a manager or data both are false.
    m_HasPrimary = data && data->primaryCycle();
    m_HasSecondary = data && data->isSecondaryCycleActive();
    const bool both = m_HasPrimary && m_HasSecondary;
    // Gives 0, 1 or 2 pages; the bottom part is shown only for 2, where there is something to turn
    // to.
    const int count = static_cast<int>(m_HasPrimary) + static_cast<int>(m_HasSecondary);
    if (m_BottomPart) m_BottomPart->SetActive(both);
    m_Strip.SetPages(count, both ? 2 : 0);
    if (m_PrimaryEventCycleBannerGui) {
        // Each banner's object is switched on before its `Initialize`, and a banner without a
        // cycle is switched off and not initialized.
        m_PrimaryEventCycleBannerGui->gameObject().SetActive(m_HasPrimary);
        if (m_HasPrimary) m_PrimaryEventCycleBannerGui->Initialize();
    }
    if (m_SecondaryEventCycleBannerGui) {
        m_SecondaryEventCycleBannerGui->gameObject().SetActive(m_HasSecondary);
        if (m_HasSecondary) m_SecondaryEventCycleBannerGui->Initialize();
    }
    // With no cycle running the whole strip of banners disappears.
    gameObject().SetActive(count > 0);
    m_Strip.Start(both);
}

// The secondary banner takes page 0 when it runs and pushes the primary one to page 1; alone, the
// primary one has page 0. Each call also hides the banner that isn't on the page, so at most one
// is shown.
void EventScreenTopBannersGui::ShowFeature(int featureIndex) {
    if (m_HasSecondary && m_SecondaryEventCycleBannerGui) {
        if (featureIndex == 0)
            m_SecondaryEventCycleBannerGui->Show();
        else
            m_SecondaryEventCycleBannerGui->Hide();
    }
    if (m_HasPrimary && m_PrimaryEventCycleBannerGui) {
        if (featureIndex == (m_HasSecondary ? 1 : 0))
            m_PrimaryEventCycleBannerGui->Show();
        else
            m_PrimaryEventCycleBannerGui->Hide();
    }
}

void EventScreenTopBannersGui::Update() { m_Strip.Tick(Engine::Time::deltaTime()); }

// Tells both banners, even one whose cycle isn't running, before the strip is stopped.
void EventScreenTopBannersGui::OnDisable() {
    if (m_PrimaryEventCycleBannerGui) m_PrimaryEventCycleBannerGui->BeforeHide();
    if (m_SecondaryEventCycleBannerGui) m_SecondaryEventCycleBannerGui->BeforeHide();
    m_Strip.Stop();
}

}  // namespace Kelvo
