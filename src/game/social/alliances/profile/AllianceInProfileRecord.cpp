/*
 * Shows the player's own alliance on the profile and keeps it current while the members' list
 * changes. Initialize fills the card and subscribes once to the players cache; each MembersUpdated
 * then runs Initialize again with the stored alliance, so rank, level progress and online count
 * are all drawn anew. BeforeHide ends the subscription, and the connected flag keeps the two in
 * step.
 */
#include "game/social/alliances/profile/AllianceInProfileRecord.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/social/alliances/gui/AllianceRecordGui.h"
#include "game/social/alliances/gui/AllianceScreen.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/members/AlliancePlayersCache.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/social/alliances/model/AllianceRankGui.h"

namespace Kelvo {

using Alliances::Alliance;

KELVO_REGISTER(AllianceInProfileRecord);

void AllianceInProfileRecord::Describe(Engine::Type<AllianceInProfileRecord>& type) {
    type.Name("Kelvo::AllianceInProfileRecord")
        .Base<Engine::Component>()
        .Field("m_Record", &AllianceInProfileRecord::m_Record)
        .Field("m_AllianceRank", &AllianceInProfileRecord::m_AllianceRank)
        .Field("m_OnlineText", &AllianceInProfileRecord::m_OnlineText)
        .Field("m_AllianceLevelProgress", &AllianceInProfileRecord::m_AllianceLevelProgress);
}

void AllianceInProfileRecord::Construct(Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                                        Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> playersCache,
                                        Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                        Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                        Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_AllianceManager = std::move(alliances.value);
    m_AlliancePlayersCache = std::move(playersCache.value);
    m_Localization = std::move(localization.value);
    m_GuiModule = std::move(guiModule.value);
    // The reference is kept instead of the screen itself, which Open resolves at the tap. Without
    // a menu it stays null and Open only closes dialogs.
    if (menu.value) m_AllianceScreen = menu.value->Reference<AllianceScreen>();
}

// Runs both for the first showing and for every members' update, so it must bear being repeated. A
// null alliance is stored too: the texts stay as they were, and later updates are ignored until a
// real alliance is given.
void AllianceInProfileRecord::Initialize(Engine::Ref<Alliance> alliance) {
    m_Alliance = std::move(alliance);
    if (!m_Alliance) return;
    m_Record->Bind(m_Alliance, {}, [this](const Engine::Ref<Alliance>& chosen) { Open(chosen); });
    if (m_AllianceRank && m_Localization && m_AllianceManager)
        m_AllianceRank->SetText(AllianceRankGui::Title(m_AllianceManager->data()->rank(), *m_Localization));
    if (m_AllianceLevelProgress) m_AllianceLevelProgress->SetValue(m_Alliance->currentLevelExperienceProgress(), false);
    // Without the flag, each members' update would add one more handler, as OnMembersUpdated comes
    // back through here.
    if (!m_ConnectedEvents && m_AlliancePlayersCache) {
        m_AlliancePlayersCache->MembersUpdated.Add(this, &AllianceInProfileRecord::OnMembersUpdated);
        m_ConnectedEvents = true;
    }
    // With no cache the count is -1, which OnlineText turns into an empty text, whereas 0 is a
    // real count and is shown.
    SetOnlineMembers(m_AlliancePlayersCache ? m_AlliancePlayersCache->onlinePlayers() : -1);
}

std::string AllianceInProfileRecord::OnlineText(const Tarnwick::Core::LocalizationModule& localization, int online,
                                                int members) {
    if (online < 0) return {};
    return localization.LocalizeFormat("ID_OnlineXY", {Tarnwick::Core::NumberFormatting::Format(online),
                                                       Tarnwick::Core::NumberFormatting::Format(members)});
}

void AllianceInProfileRecord::SetOnlineMembers(int onlineMembers) {
    // The member total comes from the alliance and the online count from the caller, so this does
    // nothing before Initialize has stored an alliance.
    if (m_OnlineText && m_Localization && m_Alliance)
        m_OnlineText->SetText(OnlineText(*m_Localization, onlineMembers, m_Alliance->memberCount()));
}

void AllianceInProfileRecord::OnMembersUpdated() {
    // A fresh list may bring members who joined or left, and their power with them.
    if (m_Alliance) Initialize(m_Alliance);
}

// The alliance is only checked for null; the screen is not told which one was tapped, as the card
// stands for the player's own.
void AllianceInProfileRecord::Open(const Engine::Ref<Alliance>& alliance) {
    if (!m_GuiModule || !alliance) return;
    const auto screen = m_AllianceScreen ? m_AllianceScreen->Value() : nullptr;
    // A profile opened over the alliance screen needs no screen change, only its dialogs closed,
    // which the last line does in either case.
    if (screen && m_GuiModule->currentScreen() != screen.As<Tarnwick::Core::GUIScreen>())
        m_GuiModule->ShowScreen(screen);
    m_GuiModule->HideAllDialogs();
}

void AllianceInProfileRecord::BeforeHide() {
    // Also called from OnDestroy, so it may run twice or without any Initialize; the flag makes
    // the extra calls do nothing.
    if (!m_ConnectedEvents) return;
    m_ConnectedEvents = false;
    if (m_AlliancePlayersCache) m_AlliancePlayersCache->MembersUpdated.RemoveAll(this);
}

}  // namespace Kelvo
