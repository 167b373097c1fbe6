/*
 * Draws one alliance's card and keeps it current while it is shown. Initialize stores the
 * alliance, fills the widgets and then subscribes to the buttons, the members' cache, the alliance
 * manager and the notifications. Their events redraw only the part concerned, except a debug level
 * change, which runs Initialize again. BeforeHide drops the subscriptions, and m_Connected keeps
 * the two in balance.
 */
#include "game/social/alliances/gui/AllianceInfoGuiRecord.h"

#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/social/alliances/badges/AllianceCardBadges.h"
#include "game/social/alliances/detail/AllianceDetailScreen.h"
#include "game/social/alliances/gui/AllianceHeadGui.h"
#include "game/social/alliances/levels/AllianceLevelDialog.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/members/AlliancePlayersCache.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/social/alliances/model/AllianceEmblemGui.h"

namespace Kelvo {

using Alliances::Alliance;
using Tarnwick::Core::NumberFormatting;

KELVO_REGISTER(AllianceInfoGuiRecord);

void AllianceInfoGuiRecord::Describe(Engine::Type<AllianceInfoGuiRecord>& type) {
    type.Name("Kelvo::AllianceInfoGuiRecord")
        .Base<Engine::Component>()
        .Field("m_Banner", &AllianceInfoGuiRecord::m_Banner)
        .Field("m_Emblem", &AllianceInfoGuiRecord::m_Emblem)
        .Field("m_Flag", &AllianceInfoGuiRecord::m_Flag)
        .Field("m_Button", &AllianceInfoGuiRecord::m_Button)
        .Field("m_Name", &AllianceInfoGuiRecord::m_Name)
        .Field("m_Badge", &AllianceInfoGuiRecord::m_Badge)
        .Field("m_LevelButton", &AllianceInfoGuiRecord::m_LevelButton)
        .Field("m_Level", &AllianceInfoGuiRecord::m_Level)
        .Field("m_LevelProgress", &AllianceInfoGuiRecord::m_LevelProgress)
        .Field("m_OnlineLoading", &AllianceInfoGuiRecord::m_OnlineLoading)
        .Field("m_Online", &AllianceInfoGuiRecord::m_Online);
}

void AllianceInfoGuiRecord::Construct(Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members,
                                      Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                      Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                      Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                                      Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications,
                                      Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_PlayersCache = std::move(members.value);
    m_Localization = std::move(localization.value);
    m_GuiModule = std::move(guiModule.value);
    m_Alliances = std::move(alliances.value);
    m_Notifications = std::move(notifications.value);
    // Only the references are taken here; the screen and the dialog themselves are asked for on a
    // click.
    if (menu.value) {
        m_DetailScreen = menu.value->Reference<AllianceDetailScreen>();
        m_LevelDialog = menu.value->Reference<AllianceLevelDialog>();
    }
}

// Can be called again on a shown card, with the same alliance or another: the widgets are refilled
// and Connect does nothing the second time.
void AllianceInfoGuiRecord::Initialize(Engine::Ref<Alliance> alliance) {
    m_Alliance = std::move(alliance);
    // With null the widgets keep their last content and existing subscriptions stay, which is why
    // ShowOnline checks the alliance again.
    if (!m_Alliance) return;
    m_Banner->SetSprite(AllianceEmblemGui::GetBanner(m_Alliance->icon()));
    // The head is a temporary set of references to this card's widgets, so all five must be
    // assigned.
    AllianceHeadGui{*m_Emblem, *m_Flag, *m_Name, *m_Level, *m_LevelProgress}.Show(*m_Alliance);
    ShowOnline();
    ShowBadge();
    Connect();
}

void AllianceInfoGuiRecord::ShowOnline() {
    if (!m_Alliance) return;
    // No cache counts as -1, which takes the same path as a list that has not arrived.
    const int32_t online = m_PlayersCache ? m_PlayersCache->onlinePlayers() : -1;
    // Anything below 1 means still loading: 0 or -1 shows the spinner and an empty text, while 3
    // online of 20 members hides it and formats "3" and "20" into the text.
    m_OnlineLoading->SetActive(online < 1);
    m_Online->SetText(
        online < 1 || !m_Localization
            ? std::string()
            : m_Localization->LocalizeFormat("ID_OnlineXY", {NumberFormatting::Format(online),
                                                             NumberFormatting::Format(m_Alliance->memberCount())}));
}

void AllianceInfoGuiRecord::ShowBadge() {
    m_Badge->SetActive(m_Notifications && AllianceCardBadges::AnyOn(*m_Notifications));
}

// Notifications that don't concern the card are ignored; for the others the dot is worked out
// afresh from all of the card's badges, not from the changed one alone.
void AllianceInfoGuiRecord::OnBadgeChanged(Engine::Ref<GuiNotification> changed) {
    if (AllianceCardBadges::Concerns(changed)) ShowBadge();
}

void AllianceInfoGuiRecord::Connect() {
    // The flag is set and tested in one step, so repeated Initialize calls can't add a handler
    // twice, which would open the screen or dialog twice per click.
    if (std::exchange(m_Connected, true)) return;
    m_Button->onClick.Add(this, &AllianceInfoGuiRecord::OnDetail);
    m_LevelButton->onClick.Add(this, &AllianceInfoGuiRecord::OnLevel);
    if (m_PlayersCache) m_PlayersCache->MembersUpdated.Add(this, &AllianceInfoGuiRecord::ShowOnline);
    if (m_Alliances) m_Alliances->DebugLevelChanged.Add(this, &AllianceInfoGuiRecord::OnDebugLevelChanged);
    if (m_Notifications) m_Notifications->UpdateNotification.Add(this, &AllianceInfoGuiRecord::OnBadgeChanged);
}

// The argument is a copy of the reference, so Initialize can move it back into m_Alliance without
// losing the alliance.
void AllianceInfoGuiRecord::OnDebugLevelChanged() { Initialize(m_Alliance); }

void AllianceInfoGuiRecord::OnDetail() {
    // A missing menu reference or an empty one makes the click do nothing.
    const auto detail = m_DetailScreen ? m_DetailScreen->Value() : nullptr;
    if (detail && m_GuiModule) m_GuiModule->ShowScreen(detail);
}

void AllianceInfoGuiRecord::OnLevel() {
    const auto dialog = m_LevelDialog ? m_LevelDialog->Value() : nullptr;
    if (dialog && m_GuiModule) m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void AllianceInfoGuiRecord::BeforeHide() {
    // Makes a second call harmless, such as OnDestroy after the card was already hidden. A later
    // Initialize connects again.
    if (!std::exchange(m_Connected, false)) return;
    m_Button->onClick.RemoveAll(this);
    m_LevelButton->onClick.RemoveAll(this);
    if (m_PlayersCache) m_PlayersCache->MembersUpdated.RemoveAll(this);
    if (m_Alliances) m_Alliances->DebugLevelChanged.RemoveAll(this);
    if (m_Notifications) m_Notifications->UpdateNotification.RemoveAll(this);
}

void AllianceInfoGuiRecord::OnDestroy() {
    // The handlers point at this component, so they must be gone before the base class finishes
    // the destruction.
    BeforeHide();
    Engine::Component::OnDestroy();
}

}  // namespace Kelvo
