/*
 * Fills the growth fund's record from the current fund and keeps its badge in step with the
 * notification manager while it is connected. Initialize may run again to refresh the look, but
 * connects the listeners only once; BeforeHide disconnects them, and OnDestroy goes through it
 * too. A missing widget or collaborator only skips or hides the part that needs it.
 */
#include "game/menu/offers/GrowthFundOfferRecord.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/gui/module/GUIModule.h"
#include "game/liveops/growthfunds/GrowthFundTier.h"
#include "game/liveops/growthfunds/GrowthFundsManager.h"
#include "game/liveops/growthfunds/IGrowthFundObjective.h"
#include "game/menu/badges/GrowthFundGuiNotification.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/offers/growthfund/GrowthFundDialog.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/widgets/Sunburst.h"

namespace Kelvo {

KELVO_REGISTER(GrowthFundOfferRecord);

void GrowthFundOfferRecord::Describe(Engine::Type<GrowthFundOfferRecord>& type) {
    using R = GrowthFundOfferRecord;
    type.Name("Kelvo::GrowthFundOfferRecord")
        .Base<Engine::Component>()
        .Field("m_Button", &R::m_Button)
        .Field("m_Badge", &R::m_Badge)
        .Field("m_NoAdsBanner", &R::m_NoAdsBanner)
        .Field("m_Sunburst", &R::m_Sunburst)
        .Field("m_SackIcons", &R::m_SackIcons);
}

void GrowthFundOfferRecord::Construct(Engine::Optional<Engine::Ref<GrowthFundsManager>> growthFundsManager,
                                      Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications,
                                      Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                      Engine::Optional<Engine::Ref<GrowthFundDialog>> dialog) {
    m_GrowthFundsManager = std::move(growthFundsManager.value);
    m_Notifications = std::move(notifications.value);
    m_GuiModule = std::move(guiModule.value);
    m_Dialog = std::move(dialog.value);
}

void GrowthFundOfferRecord::Initialize() {
    const auto fund = m_GrowthFundsManager ? m_GrowthFundsManager->data()->currentFund() : nullptr;
    if (m_Badge) m_Badge->SetActive(m_Notifications && m_Notifications->HasNotification<GrowthFundGuiNotification>());
    if (m_NoAdsBanner) m_NoAdsBanner->SetActive(fund && fund->showNoAdsSticker());
    // Without a fund, a current tier or an objective the sacks keep the sprite they already have;
    // otherwise all of them get the same one.
    const auto tier = fund ? fund->currentTier() : nullptr;
    if (tier && tier->objective())
        for (const auto& icon : m_SackIcons)
            if (icon) icon->SetSprite(tier->objective()->spriteName());
    if (m_Sunburst) m_Sunburst->SetColor(KelvoColors::azure());
    // The exchange returns the earlier value: false on the first run, which goes on to connect,
    // and true on a repeat, which stops here. Without it a second run would add the handlers
    // again, and one touch would be handled twice.
    if (std::exchange(m_Connected, true)) return;
    if (m_Notifications) m_Notifications->UpdateNotification.Add(this, &GrowthFundOfferRecord::UpdateNotification);
    if (m_Button) m_Button->onClick.Add(this, &GrowthFundOfferRecord::OnButtonClicked);
}

void GrowthFundOfferRecord::UpdateNotification(Engine::Ref<GuiNotification> notification) {
    // A null notification passes as a change that may concern this badge; only a notification of
    // another kind is ignored.
    if (notification && !notification.As<GrowthFundGuiNotification>()) return;
    // The state is asked of the manager again, not read from the notification, so the same handler
    // turns the badge on and off.
    if (m_Badge) m_Badge->SetActive(m_Notifications && m_Notifications->HasNotification<GrowthFundGuiNotification>());
}

void GrowthFundOfferRecord::OnButtonClicked() {
    if (m_GuiModule && m_Dialog) m_GuiModule->ShowDialog(m_Dialog.As<Tarnwick::Core::GUIDialog>());
}

void GrowthFundOfferRecord::BeforeHide() {
    // Clearing the flag makes a second call do nothing and lets the next Initialize connect again.
    if (!std::exchange(m_Connected, false)) return;
    if (m_Notifications) m_Notifications->UpdateNotification.RemoveAll(this);
    if (m_Button) m_Button->onClick.RemoveAll(this);
}

void GrowthFundOfferRecord::OnDestroy() {
    // Covers a record destroyed without being hidden first, whose handlers would otherwise still
    // point at it.
    BeforeHide();
    Component::OnDestroy();
}

}  // namespace Kelvo
