/*
 * Fills the ban notice with an icon and a text naming the player, and runs its support button. A
 * tap makes the button busy and starts a cancellable task that waits for the support desk and then
 * frees the button. OnDisable cancels that task and frees the button itself, so the overlay does
 * not come back with a locked button.
 */
#include "game/menu/shell/AccountBannedOverlay.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/server/accounts/Authentication.h"
#include "framework/server/errors/ServerError.h"
#include "game/menu/support/HelpShiftManager.h"
#include "game/start/profile/GameAccountInfoManager.h"
#include "game/start/profile/PreloadedNameCharactersManager.h"

namespace Kelvo {

KELVO_REGISTER(AccountBannedOverlay);

void AccountBannedOverlay::Construct(Engine::Ref<Tarnwick::Core::MenuTexturesLoader> menuTexturesLoader,
                                     Engine::Ref<Tarnwick::Core::Authentication> authentication,
                                     Engine::Ref<PreloadedNameCharactersManager> preloadedNameCharactersManager,
                                     Engine::Optional<Engine::Ref<HelpShift::HelpShiftManager>> helpShiftManager) {
    m_HelpShiftManager = std::move(helpShiftManager.value);
    m_MenuTexturesLoader = std::move(menuTexturesLoader);
    m_Authentication = std::move(authentication);
    m_PreloadedNameCharactersManager = std::move(preloadedNameCharactersManager);
}

void AccountBannedOverlay::ShowOverlay(const Engine::Ref<Tarnwick::Core::PlayerBannedServerError>&) {
    m_GuiModule->ShowOverlay(Engine::Ref<Tarnwick::Core::GUIOverlay>(this));
}

std::string AccountBannedOverlay::PlayerName() const {
    // A banned account may never have stored a profile: greet it without a name rather than fail.
    const auto info = GameAccountInfoManager::GetAccountInfo(m_Authentication->primaryAccount());
    return info ? info->name : std::string();
}

void AccountBannedOverlay::FirstInitialize() { m_SupportButton->onClick.Add(this, &AccountBannedOverlay::OnSupport); }

void AccountBannedOverlay::OnDestroy() {
    if (m_SupportButton) m_SupportButton->onClick.Remove(this, &AccountBannedOverlay::OnSupport);
    GUIOverlay::OnDestroy();
}

void AccountBannedOverlay::Initialize() {
    m_MenuTexturesLoader->SetTexture("kelvo-menu-red-cross-big", m_LoadedTexture, *m_Icon);
    const std::string description =
        localization->LocalizeFormat("ID_YourAccountWasBannedContactSupport", {PlayerName()});
    // The preload gets the finished text, player name included, before the label is given the same
    // text.
    m_PreloadedNameCharactersManager->Preload({description});
    m_Description->SetText(description);
    SetSupportBusy(false);
}

void AccountBannedOverlay::OnSupport() {
    SetSupportBusy(true);
    // The old source is cancelled before emplace replaces it, since afterwards nothing here could
    // reach the earlier request any more.
    if (m_TokenSource) m_TokenSource->Cancel();
    m_TokenSource.emplace();
    // Nobody awaits the task, so the token is the only means of stopping it.
    OpenSupport(m_TokenSource->Token()).Forget();
}

Engine::Task<> AccountBannedOverlay::OpenSupport(Engine::CancellationToken token) {
    if (m_HelpShiftManager)
        co_await m_HelpShiftManager->SupportClick(token);
    else
        Engine::Log::Warning("AccountBannedOverlay: the game has no support desk to open");
    // Both branches end here: without a support desk the warning is logged and the button is free
    // again at once.
    SetSupportBusy(false);
}

void AccountBannedOverlay::SetSupportBusy(bool busy) {
    // Button and loading sign change together: while busy the button takes no taps. The loading
    // sign is optional, the button is not.
    m_SupportButton->SetInteractable(!busy);
    if (m_SupportLoading) m_SupportLoading->SetActive(busy);
}

void AccountBannedOverlay::OnDisable() {
    GUIOverlay::OnDisable();
    if (m_Icon && m_MenuTexturesLoader) m_MenuTexturesLoader->SetTexture("", m_LoadedTexture, *m_Icon);
    // Cancel must come before reset, which drops the source.
    if (m_TokenSource) m_TokenSource->Cancel();
    m_TokenSource.reset();
    // Frees the button right away instead of waiting for the cancelled task to do so.
    if (m_SupportButton) SetSupportBusy(false);
}

}  // namespace Kelvo
