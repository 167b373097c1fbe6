/*
 * Fills the head record of an alliance's own page and keeps it current while it is on screen.
 * Construct stores services that may be null, and Initialize draws the alliance and then
 * subscribes through Connect. After that a member update redraws the count, a notification change
 * redraws the badges, and a debug level change runs Initialize again. BeforeHide removes the
 * subscriptions, guarded by the m_Connected flag that Connect sets, and OnDestroy goes through it
 * too.
 */
#include "game/social/alliances/detail/AllianceSettingsGuiRecord.h"

#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/badges/LaterGuiNotifications.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/social/alliances/badges/AllianceCardBadges.h"
#include "game/social/alliances/gui/AllianceHeadGui.h"
#include "game/social/alliances/levels/AllianceLevelDialog.h"
#include "game/social/alliances/manage/AllianceManageScreen.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/members/AlliancePlayersCache.h"
#include "game/social/alliances/model/Alliance.h"

namespace Kelvo {

using Alliances::Alliance;

KELVO_REGISTER(AllianceSettingsGuiRecord);

void AllianceSettingsGuiRecord::Describe(Engine::Type<AllianceSettingsGuiRecord>& type) {
    type.Name("Kelvo::AllianceSettingsGuiRecord")
        .Base<Engine::Component>()
        .Field("m_Button", &AllianceSettingsGuiRecord::m_Button)
        .Field("m_Emblem", &AllianceSettingsGuiRecord::m_Emblem)
        .Field("m_Flag", &AllianceSettingsGuiRecord::m_Flag)
        .Field("m_Name", &AllianceSettingsGuiRecord::m_Name)
        .Field("m_LevelButton", &AllianceSettingsGuiRecord::m_LevelButton)
        .Field("m_Level", &AllianceSettingsGuiRecord::m_Level)
        .Field("m_LevelProgress", &AllianceSettingsGuiRecord::m_LevelProgress)
        .Field("m_Members", &AllianceSettingsGuiRecord::m_Members)
        .Field("m_SettingsPart", &AllianceSettingsGuiRecord::m_SettingsPart)
        .Field("m_SecondLevelButton", &AllianceSettingsGuiRecord::m_SecondLevelButton)
        .Field("m_SettingsBadge", &AllianceSettingsGuiRecord::m_SettingsBadge)
        .Field("m_LevelBadge", &AllianceSettingsGuiRecord::m_LevelBadge);
}

void AllianceSettingsGuiRecord::Construct(Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members,
                                          Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                                          Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications,
                                          Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                          Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    // The optional values are moved out without a check, so a service that was not supplied ends
    // as a null member, and later code tests it before use.
    m_PlayersCache = std::move(members.value);
    m_Alliances = std::move(alliances.value);
    m_Notifications = std::move(notifications.value);
    m_GuiModule = std::move(guiModule.value);
    // The menu itself is not kept. Without one both references stay null, and taps on the settings
    // or the level do nothing.
    if (menu.value) {
        m_ManageScreen = menu.value->Reference<AllianceManageScreen>();
        m_LevelDialog = menu.value->Reference<AllianceLevelDialog>();
    }
}

void AllianceSettingsGuiRecord::Initialize(Engine::Ref<Alliance> alliance) {
    // Stored before the test, so passing null drops the earlier alliance; the widgets then keep
    // their old content and nothing is connected.
    m_Alliance = std::move(alliance);
    if (!m_Alliance) return;
    AllianceHeadGui{*m_Emblem, *m_Flag, *m_Name, *m_Level, *m_LevelProgress}.Show(*m_Alliance);
    ShowMembers();
    // The short circuit matters: the player's data is only read once the manager exists and
    // reports membership.
    const bool settings = m_Alliances && m_Alliances->isInAlliance() && m_Alliances->data()->canAccessSettings();
    m_SettingsPart->SetActive(settings);
    m_Button->SetInteractable(settings);
    // Has to follow the SetActive call on m_SettingsPart, because ShowBadges reads the right to
    // the settings back from that object.
    ShowBadges();
    Connect();
}

// Writes the count over the limit, so 27 members with 50 places read "27/50". It is also the
// handler of the cache's update event, hence the null test of its own.
void AllianceSettingsGuiRecord::ShowMembers() {
    if (m_Alliance)
        m_Members->SetText(std::to_string(m_Alliance->memberCount()) + "/" + std::to_string(m_Alliance->maxMembers()));
}

void AllianceSettingsGuiRecord::ShowBadges() {
    // The object's own flag stands in for the rights check made in Initialize. The level badge
    // below does not depend on it, so a plain member can see that one.
    const bool settings = m_SettingsPart->activeSelf();
    m_SettingsBadge->SetActive(settings && m_Notifications &&
                               m_Notifications->HasNotification<AllianceJoinRequestGuiNotification>());
    m_LevelBadge->SetActive(m_Notifications && m_Notifications->HasNotification<AllianceLevelGuiNotification>());
}

void AllianceSettingsGuiRecord::OnBadgeChanged(Engine::Ref<GuiNotification> changed) {
    if (AllianceCardBadges::Concerns(changed)) ShowBadges();
}

void AllianceSettingsGuiRecord::Connect() {
    // Initialize can run repeatedly on a connected record; without this guard each run would add
    // the handlers again and one tap would act several times.
    if (m_Connected) return;
    m_Connected = true;
    m_Button->onClick.Add(this, &AllianceSettingsGuiRecord::OnSettings);
    m_LevelButton->onClick.Add(this, &AllianceSettingsGuiRecord::OnLevel);
    if (m_SecondLevelButton) m_SecondLevelButton->onClick.Add(this, &AllianceSettingsGuiRecord::OnLevel);
    if (m_PlayersCache) m_PlayersCache->MembersUpdated.Add(this, &AllianceSettingsGuiRecord::ShowMembers);
    if (m_Alliances) m_Alliances->DebugLevelChanged.Add(this, &AllianceSettingsGuiRecord::OnDebugLevelChanged);
    if (m_Notifications) m_Notifications->UpdateNotification.Add(this, &AllianceSettingsGuiRecord::OnBadgeChanged);
}

// The by-value parameter takes a copy of the reference, so the alliance stays alive while
// Initialize assigns it back to the same member.
void AllianceSettingsGuiRecord::OnDebugLevelChanged() { Initialize(m_Alliance); }

void AllianceSettingsGuiRecord::OnSettings() {
    // The screen is looked up at the tap, not at construction, and a reference that yields nothing
    // makes the tap do nothing.
    if (const auto manage = m_ManageScreen ? m_ManageScreen->Value() : nullptr) manage->ShowManageScreen();
}

void AllianceSettingsGuiRecord::OnLevel() {
    const auto dialog = m_LevelDialog ? m_LevelDialog->Value() : nullptr;
    if (dialog && m_GuiModule) m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void AllianceSettingsGuiRecord::BeforeHide() {
    // Reads and clears the flag in one step, so the call from OnDestroy after an earlier hide
    // returns before it touches a button or a service.
    if (!std::exchange(m_Connected, false)) return;
    m_Button->onClick.RemoveAll(this);
    m_LevelButton->onClick.RemoveAll(this);
    if (m_SecondLevelButton) m_SecondLevelButton->onClick.RemoveAll(this);
    if (m_PlayersCache) m_PlayersCache->MembersUpdated.RemoveAll(this);
    if (m_Alliances) m_Alliances->DebugLevelChanged.RemoveAll(this);
    if (m_Notifications) m_Notifications->UpdateNotification.RemoveAll(this);
}

void AllianceSettingsGuiRecord::OnDestroy() {
    // A record destroyed while still connected would otherwise leave handlers behind that point at
    // it.
    BeforeHide();
    Engine::Component::OnDestroy();
}

}  // namespace Kelvo
