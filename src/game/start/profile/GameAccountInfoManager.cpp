/*
 * Mirrors the current game profile into the primary account's display name as JSON text, and reads
 * such text back from any account. Data replies, portrait changes, name changes and level-ups all
 * lead to `UpdateAccountInfo`, which collects the values, turns them into text and starts a write
 * that nobody waits for. Reading is static and needs no manager: `GetAccountInfo` hands the name
 * to `Parse`, which answers unusable text with no profile instead of an exception.
 */
#include "game/start/profile/GameAccountInfoManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/JsonSerializer.h"
#include "framework/server/accounts/Authentication.h"
#include "framework/server/accounts/FirebaseAccount.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/model/data/core/PlayerData.h"
#include "game/model/data/core/PortraitsData.h"
#include "game/start/data/GetKelvoDataServerAction.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "game/start/server/commands/roster/RosterCommands.h"
#include "game/start/server/purchases/CurrencyPurchaseActions.h"

namespace Kelvo {

KELVO_REGISTER(GameAccountInfoManager);

void GameAccountInfoManager::Construct(Engine::Ref<Tarnwick::Core::Authentication> authentication,
                                       Engine::Ref<PlayerManager> playerManager,
                                       Engine::Ref<PlayerDetailManager> playerDetailManager) {
    m_Authentication = std::move(authentication);
    m_PlayerManager = std::move(playerManager);
    m_PlayerDetailManager = std::move(playerDetailManager);
}

Engine::Task<> GameAccountInfoManager::InitAsync() {
    disposables().Add(eventAggregator().Subscribe<GetKelvoDataServerAction>(
        this, [this](const Engine::Ref<GetKelvoDataServerAction>& action) {
            if (action->isSuccess()) UpdateAccountInfo();
        }));
    // Unlike the two server actions, this has no success check: the copy is refreshed as soon as
    // the portrait command is added.
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::CommandAdded<ChangePortraitCommand>>(
        this,
        [this](const Engine::Ref<Tarnwick::Core::CommandAdded<ChangePortraitCommand>>&) { UpdateAccountInfo(); }));
    disposables().Add(
        eventAggregator().Subscribe<ChangeNameAction>(this, [this](const Engine::Ref<ChangeNameAction>& action) {
            if (action->isSuccess()) UpdateAccountInfo();
        }));
    // The subscriptions above already work during this wait; level-ups are heard only once the
    // detail manager is ready.
    co_await m_PlayerDetailManager->waitForInit();
    m_PlayerDetailManager->data()->LevelUp.Add(this, &GameAccountInfoManager::OnLevelUp);
    co_await GameManager::InitAsync();
}

void GameAccountInfoManager::Dispose() {
    GameManager::Dispose();
    if (const auto& data = m_PlayerDetailManager->data())
        data->LevelUp.Remove(this, &GameAccountInfoManager::OnLevelUp);
}

std::optional<GameAccountInfoManager::GameAccountInfo> GameAccountInfoManager::GetAccountInfo(
    const Tarnwick::Core::FirebaseAccount& account) {
    // An account without a display name is treated like one with an empty name, which `Parse`
    // answers with none.
    return Parse(account.displayName().value_or(""));
}

std::string GameAccountInfoManager::Serialize(const GameAccountInfo& info) {
    // The array around the single profile must stay, because `Parse` takes the first item of a
    // list.
    Engine::Json list = Engine::Json::Array();
    list.Add(Engine::JsonSerializer::Write(info));
    return list.Dump();
}

std::optional<GameAccountInfoManager::GameAccountInfo> GameAccountInfoManager::Parse(const std::string& displayName) {
    // True for empty text as well as for blanks. The character is taken as unsigned because
    // `std::isspace` is undefined for negative values, which bytes of non-ASCII names can have.
    if (std::all_of(displayName.begin(), displayName.end(), [](unsigned char c) { return std::isspace(c); }))
        return std::nullopt;
    try {
        const Engine::Json list = Engine::Json::Parse(displayName);
        // Valid JSON can still hold no profile: both `null` and `[]` end here.
        if (list.IsNull() || list.items().empty()) return std::nullopt;
        GameAccountInfo info;
        Engine::JsonSerializer::ReadInto(list.items().front(), info);
        return info;
    } catch (const std::exception& error) {
        // An ordinary personal name is not JSON, so failing here is an expected case: it is logged
        // as a warning and counts as no profile.
        Engine::Log::Warning("Parsing game account info from firebase user DisplayName has failed.\tDisplayName: {}",
                             displayName);
        Engine::Log::Warning("{}", error.what());
        return std::nullopt;
    }
}

// The text is built before the write starts, so it holds the profile as it was at the time of the
// call, even if the write has to wait.
void GameAccountInfoManager::UpdateAccountInfo() { WriteAsync(Serialize(CurrentInfo())).Forget(); }

GameAccountInfoManager::GameAccountInfo GameAccountInfoManager::CurrentInfo() const {
    GameAccountInfo info;
    info.id = m_PlayerManager->data()->playerId();
    // Without profile data the name stays empty and the level 0, while id and portrait are still
    // filled in.
    if (const auto& detail = m_PlayerDetailManager->data()) {
        info.name = detail->playerName();
        info.level = detail->levelNumber();
    }
    info.icon = m_PlayerManager->portraitsData()->selectedPortraitId();
    return info;
}

// Takes the text by value because the task outlives the call that started it. Exceptions are
// caught here since no caller awaits the result.
Engine::Task<> GameAccountInfoManager::WriteAsync(std::string text) {
    try {
        co_await m_Authentication->WaitForInitializationAsync();
        co_await m_Authentication->primaryAccount().UpdateUserProfile(text, std::nullopt);
    } catch (const std::exception& error) {
        Engine::Log::Error("Updating game account info stored in firebase user has failed. {}", error.what());
    }
}

// The new level is ignored as an argument, because `CurrentInfo` reads it from the profile.
void GameAccountInfoManager::OnLevelUp(int32_t) { UpdateAccountInfo(); }

}  // namespace Kelvo
