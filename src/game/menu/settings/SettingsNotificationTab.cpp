/*
 * Builds one on/off row for each setting the notification manager lists and passes the rows on to
 * the grid. A row reads and writes its setting through a pair of lambdas, so this tab keeps no
 * on/off state of its own, and the manager's change event makes the rows redraw.
 */
#include "game/menu/settings/SettingsNotificationTab.h"

#include "game/menu/notifications/NotificationManager.h"
#include "game/menu/notifications/NotificationSetting.h"
#include "game/menu/settings/SettingValueData.h"
#include "game/model/vip/VipManager.h"

namespace Kelvo {

KELVO_REGISTER(SettingsNotificationTab);

void SettingsNotificationTab::Construct(Engine::Optional<Engine::Ref<VipManager>> vipManager,
                                        Engine::Optional<Engine::Ref<NotificationManager>> notificationManager) {
    m_VipManager = std::move(vipManager.value);
    m_NotificationManager = std::move(notificationManager.value);
}

void SettingsNotificationTab::Initialize() {
    BuildRows();
    FillGrid();
}

void SettingsNotificationTab::BuildRows() {
    // Clearing first keeps a repeated Initialize from listing each setting twice; without a
    // manager the list stays empty.
    m_Data.clear();
    if (!m_NotificationManager) return;
    constexpr int32_t kNoVipLevel = -1;
    // The lambdas capture their own copy of the setting's handle, so they do not depend on the
    // loop variable.
    for (const auto& setting : m_NotificationManager->GetNotificationSettings())
        m_Data.push_back(Engine::New<SettingValueDataBool>(
            m_VipManager, setting->localizationId(), [setting](bool on) { setting->enabled(on); },
            [setting] { return setting->enabled(); }, "ID_On", "ID_Off", true, kNoVipLevel));
}

void SettingsNotificationTab::ConnectEvents() {
    if (m_NotificationManager)
        m_NotificationManager->SettingsAreChanged.Add(this, &SettingsNotificationTab::OnSettingsChanged);
}

void SettingsNotificationTab::DisconnectEvents() {
    if (m_NotificationManager)
        m_NotificationManager->SettingsAreChanged.Remove(this, &SettingsNotificationTab::OnSettingsChanged);
}

}  // namespace Kelvo
