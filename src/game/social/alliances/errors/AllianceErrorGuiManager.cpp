/*
 * Listens for alliance trouble from two sides and answers it with dialogs and screen changes.
 * Server errors arrive through the event aggregator and are sorted by type in OnServerError, while
 * the alliance manager and its data report refused applications and departures through their own
 * events. The handlers fetch their windows through Window and skip a dialog that isn't there.
 * InitAsync adds the handlers and Dispose must take off those on the alliance manager and its
 * data, which hold this object as their receiver.
 */
#include "game/social/alliances/errors/AllianceErrorGuiManager.h"

#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/server/errors/ServerError.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/ModeButtons.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/modes/titans/gui/TitanEndScreen.h"
#include "game/modes/titans/gui/TitanScreen.h"
#include "game/modes/titans/gui/TitansScreen.h"
#include "game/social/alliances/activities/powerfight/gui/AlliancePowerFightScreen.h"
#include "game/social/alliances/activities/tasks/gui/AllianceTasksScreen.h"
#include "game/social/alliances/detail/AllianceDetailScreen.h"
#include "game/social/alliances/dialogs/AllianceIconDialog.h"
#include "game/social/alliances/dialogs/AllianceMemberManageDialog.h"
#include "game/social/alliances/dialogs/AllianceNoticeDialogs.h"
#include "game/social/alliances/gui/AllianceScreen.h"
#include "game/social/alliances/gui/AllianceSearchScreen.h"
#include "game/social/alliances/manage/AllianceManageScreen.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/members/AlliancePlayersCache.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/start/server/errors/InfoServerError.h"

namespace Kelvo {

KELVO_REGISTER(AllianceErrorGuiManager);

void AllianceErrorGuiManager::Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                        Engine::Ref<Alliances::AllianceManager> alliances,
                                        Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members,
                                        Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                        Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_GuiModule = std::move(guiModule);
    m_Alliances = std::move(alliances);
    m_Members = std::move(members.value);
    m_Localization = std::move(localization.value);
    // Without a menu these references stay null, Window then answers null, and the dialogs are
    // left out.
    if (const auto& guiMenu = menu.value) {
        m_SearchScreen = guiMenu->Reference<AllianceSearchScreen>();
        m_GameModesScreen = guiMenu->Reference<GameModesScreen>();
        m_KickedOutDialog = guiMenu->Reference<KickedOutOfAllianceDialog>();
        m_ErrorDialog = guiMenu->Reference<AllianceErrorDialog>();
        m_InputErrorDialog = guiMenu->Reference<AllianceInputErrorDialog>();
        m_MemberDialog = guiMenu->Reference<AllianceMemberManageDialog>();
        m_ConfirmDialog = guiMenu->Reference<ConfirmDialog>();
    }
}

// The handlers are added after the base class has finished its own start, so no error is handled
// before that point.
Engine::Task<> AllianceErrorGuiManager::InitAsync() {
    co_await GameManager::InitAsync();
    disposables().Add(
        eventAggregator().Subscribe<Tarnwick::Core::ServerError>(this, &AllianceErrorGuiManager::OnServerError));
    m_Alliances->JoinRequestTooManyError.Add(this, &AllianceErrorGuiManager::OnTooManyJoinRequests);
    if (m_Alliances->data()) m_Alliances->data()->LeftAlliance.Add(this, &AllianceErrorGuiManager::OnLeftAlliance);
}

// Only the alliance events are removed by hand here; the server error subscription was put into
// disposables instead.
void AllianceErrorGuiManager::Dispose() {
    m_Alliances->JoinRequestTooManyError.RemoveAll(this);
    if (m_Alliances->data()) m_Alliances->data()->LeftAlliance.RemoveAll(this);
    GameManager::Dispose();
}

// Folds a missing reference and a window that can't be had into one null, so callers have a single
// thing to test. The window is looked up at the moment of use and not kept.
template <class T>
Engine::Ref<T> AllianceErrorGuiManager::Window(const Engine::Ref<Tarnwick::Core::GUIReference<T>>& reference) const {
    return reference ? reference->Value() : nullptr;
}

// The first matching type wins and an error of any other type is ignored. A kick reported here
// opens just the dialog; leaving the alliance's screens is the work of OnLeftAlliance, which hears
// of it from the alliance data.
void AllianceErrorGuiManager::OnServerError(const Engine::Ref<Tarnwick::Core::ServerError>& error) {
    if (error.As<KickedOutOfAllianceServerError>()) {
        if (const auto dialog = Window(m_KickedOutDialog)) dialog->Open();
    } else if (error.As<AllianceInputServerError>()) {
        ShowInputError();
    } else if (const auto already = error.As<AlreadyInAllianceServerError>()) {
        ShowAlreadyInAlliance(already->allianceName);
    } else if (error.As<AllianceRankNotHighEnoughServerError>() || error.As<OtherPlayerNotInAllianceServerError>() ||
               error.As<AllianceTooManyOfficersServerError>() || error.As<AllianceTooManyDeputiesServerError>()) {
        // The ranks shown were a guess the server refused: the card closes and the next list is the server's.
        HideMemberCard();
        // Membership is tested first because the cache is cleared by the id of the player's
        // current alliance.
        if (m_Members && m_Alliances->isInAlliance()) m_Members->ClearCache(m_Alliances->data()->alliance()->id());
    }
}

// The dialog needs both a window and the texts, but the screen change below doesn't depend on
// either: a player on the search screen is moved on even when no dialog could be shown.
void AllianceErrorGuiManager::ShowAlreadyInAlliance(const std::string& allianceName) {
    if (const auto dialog = Window(m_ErrorDialog); dialog && m_Localization)
        dialog->ShowDialog(
            m_Localization->Localize("ID_YouHaveAlreadyJoinedAlliance"),
            m_Localization->LocalizeFormat("ID_OtherAllianceRecentlyAcceptedYourApplication", {allianceName}));
    const auto current = m_GuiModule->currentScreen();
    // Only the search screen is left for the game modes, as a player already taken in elsewhere
    // has nothing to search for; on other screens the player stays put.
    if (current && current.As<AllianceSearchScreen>())
        if (const auto modes = Window(m_GameModesScreen)) m_GuiModule->ShowScreen(modes);
}

void AllianceErrorGuiManager::ShowInputError() {
    // A setting the server refused is told where settings are changed.
    const auto current = m_GuiModule->currentScreen();
    if (!current || !current.As<AllianceManageScreen>()) return;
    if (const auto dialog = Window(m_InputErrorDialog)) dialog->Open();
}

// Hides the card only if it is among the visible dialogs, so callers may use it without knowing
// whether the card is open.
void AllianceErrorGuiManager::HideMemberCard() {
    const auto card = Window(m_MemberDialog);
    if (!card) return;
    // The list holds weak references, and one whose dialog is gone locks to null, which can't
    // equal the card tested above. The return ends the loop with the hiding, so a list changed by
    // it isn't walked any further.
    for (const auto& visible : m_GuiModule->visibleDialogs)
        if (visible.Lock().get() == card.get()) return m_GuiModule->HideDialog(card.As<Tarnwick::Core::GUIDialog>());
}

void AllianceErrorGuiManager::OnTooManyJoinRequests() {
    const auto dialog = Window(m_ConfirmDialog);
    if (!dialog || !m_Localization) return;
    dialog->ShowDialog(ConfirmDialog::ConfirmData::CreateOneButtonDialog(
        m_Localization->Localize("ID_Error"), m_Localization->Localize("ID_TooManyJoinRequestsToday"), nullptr,
        m_Localization->Localize("ID_Ok"), true));
}

bool AllianceErrorGuiManager::IsOnAllianceScreen() const {
    // The screens of the alliance's activities are the alliance's too: a removed member leaves them.
    const auto current = m_GuiModule->currentScreen();
    // An activity screen missing from this list would keep a removed member on it. No current
    // screen counts as not being on an alliance screen.
    return current &&
           (current.As<AllianceScreen>() || current.As<AllianceDetailScreen>() || current.As<AllianceManageScreen>() ||
            current.As<AllianceTasksScreen>() || current.As<AlliancePowerFightScreen>() || current.As<TitansScreen>() ||
            current.As<TitanScreen>() || current.As<TitanEndScreen>());
}

// Acts on removals alone; a player who left by choice is not moved from here.
void AllianceErrorGuiManager::OnLeftAlliance(bool wasKicked, const std::optional<std::string>&) {
    if (!wasKicked) return;
    // The move runs as a task of its own that nobody waits for, so the member card is hidden
    // without waiting for the screen change. The card is hidden on other screens too.
    if (IsOnAllianceScreen())
        AllianceSearchScreen::ShowAfterLeaving(Window(m_SearchScreen), Window(m_GameModesScreen), m_GuiModule).Forget();
    HideMemberCard();
}

}  // namespace Kelvo
