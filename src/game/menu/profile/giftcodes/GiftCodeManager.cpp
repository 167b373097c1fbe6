/*
 * Sends a gift code to the server and keeps the outcome: rewards for an accepted code, a text id
 * for a refused one. The reason for a refusal does not come back through Claim but as a
 * ServerError event, so m_AskingServerGiftCode links the event to the code being asked about.
 */
#include "game/menu/profile/giftcodes/GiftCodeManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/start/server/claims/ClaimGiftCodeAction.h"
#include "game/start/server/errors/InfoServerError.h"

namespace Kelvo::GiftCode {

KELVO_REGISTER(GiftCodeManager);

void GiftCodeManager::Construct(Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                                Engine::Ref<GameRewardParsing> rewardParsing) {
    m_ServerModule = std::move(serverModule);
    m_RewardParsing = std::move(rewardParsing);
}

Engine::Task<> GiftCodeManager::InitAsync() {
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::ServerError>(this, &GiftCodeManager::OnServerError));
    return Engine::CompletedTask();
}

// Three different refusals share one text. Other codes give none, so OnServerError does not
// remember them and the player can try the same code again.
std::optional<std::string> GiftCodeManager::RefusalText(int resultCode) {
    switch (resultCode) {
        case ClaimGiftCodeAction::GIFT_CODE_NOT_FOUND:
            return "ID_InvalidCode";
        case ClaimGiftCodeAction::GIFT_CODE_ID_ALREADY_CLAIMED:
        case ClaimGiftCodeAction::GIFT_CODE_GROUP_ID_ALREADY_CLAIMED:
        case ClaimGiftCodeAction::GIFT_CODE_NO_USES_LEFT:
            return "ID_CodeUsedUp";
        case ClaimGiftCodeAction::GIFT_CODE_EXPIRED:
            return "ID_CodeExpired";
        default:
            return std::nullopt;
    }
}

Engine::Task<bool> GiftCodeManager::Claim(std::string code) {
    auto action = Engine::New<ClaimGiftCodeAction>(m_RewardParsing, code);
    // Set before the request starts, since OnServerError ignores refusals while it is empty. It
    // holds a single code, so claims must not overlap; the dialog disables its button while
    // isClaiming is true.
    m_AskingServerGiftCode = code;
    m_IsClaiming = true;
    bool accepted = false;
    // A broken reply throws out of the request; the claim must still end, or the dialog stays locked.
    try {
        co_await m_ServerModule->LoadRequest(
            Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()));
        accepted = action->isSuccess();
    } catch (const std::exception& error) {
        Engine::Log::Error("GiftCodeManager the claim of a code failed: {}", error.what());
    }
    m_AskingServerGiftCode.reset();
    m_IsClaiming = false;
    // Replaced after each claim, so a refused or failed one leaves an empty list and not the
    // rewards of the claim before it.
    m_LastRewards = accepted && action->rewards ? *action->rewards : std::vector<Engine::Ref<GameReward>>{};
    co_return accepted;
}

// The lookup is exact and case-sensitive: a refusal of "ABC-123" says nothing about "abc-123".
std::optional<std::string> GiftCodeManager::HasServerErrorLocId(const std::string& code) const {
    const auto found = m_ErrorCache.find(code);
    return found == m_ErrorCache.end() ? std::nullopt : std::optional<std::string>(found->second);
}

void GiftCodeManager::OnServerError(const Engine::Ref<Tarnwick::Core::ServerError>& error) {
    const auto refusal = error.As<WrongGiftCodeServerError>();
    if (!refusal || !m_AskingServerGiftCode) return;
    const auto text = RefusalText(static_cast<int>(refusal->errorId));
    // emplace does not overwrite, so a later refusal of the same code leaves the first text in
    // place.
    if (text) m_ErrorCache.emplace(*m_AskingServerGiftCode, *text);
}

}  // namespace Kelvo::GiftCode
