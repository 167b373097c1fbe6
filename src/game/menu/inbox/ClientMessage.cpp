/*
 * Reads and marks an inbox message directly on its shared record. Opening or claiming does not
 * change the record here: the call goes to the inbox, which calls back SetSeen or SetClaimed and
 * also updates its lists and the server. Initialize has to run first with a real record, because
 * the accessors dereference it unchecked.
 */
#include "game/menu/inbox/ClientMessage.h"

#include <cmath>

#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/inbox/InboxManager.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/records/core/DatabaseMessage.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/modes/campaign/CampaignManager.h"

namespace Kelvo {

KELVO_REGISTER(ClientMessage);
KELVO_REGISTER(AcceptedToAllianceClientMessage);
KELVO_REGISTER(KickedFromAllianceClientMessage);
KELVO_REGISTER(NewHeroClientMessage);

void ClientMessage::Initialize(Engine::Ref<DatabaseMessage> record, ClientMessageServices services) {
    m_Record = std::move(record);
    m_Services = std::move(services);
    // Rewards are converted once, here; without a parser the list stays empty and the message
    // counts as having nothing to claim.
    if (m_Services.rewardParsing)
        m_Rewards = m_Services.rewardParsing->ConvertToGameRewards(&m_Record->rewards, nullptr, false);
}

const std::string& ClientMessage::messageId() const { return m_Record->messageId; }
const std::string& ClientMessage::title() const { return m_Record->title; }
const std::string& ClientMessage::source() const { return m_Record->sender; }
const std::string& ClientMessage::shortMessage() const { return m_Record->preview; }
const std::string& ClientMessage::longMessage() const { return m_Record->text; }
int64_t ClientMessage::receiveTimestamp() const { return m_Record->created; }
int64_t ClientMessage::expirationTimestamp() const { return m_Record->expiration; }
bool ClientMessage::isImportant() const { return m_Record->important; }
bool ClientMessage::wasSeen() const { return m_Record->read; }
// The claim is stored as a time stamp, and zero means unclaimed.
bool ClientMessage::areRewardsClaimed() const { return m_Record->claimed != 0; }

int64_t ClientMessage::expirationSeconds() const {
    const double now = m_Services.serverTime ? m_Services.serverTime() : 0.0;
    // With an expiration of 1000 and a clock at 990.7, the clock is floored to 990 and 10 seconds
    // remain. At 1000.0 the result is 0, which isExpired treats as expired.
    return m_Record->expiration - static_cast<int64_t>(std::floor(now));
}

void ClientMessage::MessageOpened() {
    if (m_Record->read) return;
    // The inbox is held weakly, so once it is gone the message simply stays unread.
    if (auto inbox = m_Services.inboxManager.Lock()) inbox->SeenMessage(Engine::Ref<ClientMessage>(this), true);
}

void ClientMessage::ClaimRewards() {
    if (m_Record->claimed != 0) return;
    if (auto inbox = m_Services.inboxManager.Lock()) inbox->ClaimRewards(Engine::Ref<ClientMessage>(this), true);
}

void ClientMessage::SetSeen() { m_Record->read = true; }
void ClientMessage::SetClaimed(int64_t timestamp) { m_Record->claimed = timestamp; }

const Engine::Ref<Hero>& NewHeroClientMessage::newHero() const {
    // A failed lookup is not remembered: the roster is asked again on each call until it returns a
    // hero, which is then kept.
    if (!m_NewHero && m_Services.heroManager) m_NewHero = m_Services.heroManager->GetHero(databaseMessage().heroId);
    return m_NewHero;
}

bool NewHeroClientMessage::isVisible() const {
    const auto& campaigns = m_Services.campaignManager;
    const auto& unlocks = m_Services.gameModesUnlockManager;
    // A missing manager hides the message rather than showing it early.
    return campaigns && campaigns->areCampaignsCreated() && unlocks && !unlocks->isEventsLocked();
}

}  // namespace Kelvo
