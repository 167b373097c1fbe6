#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

class CampaignManager;
class DatabaseMessage;
class GameModesUnlockManager;
class GameReward;
class GameRewardParsing;
class Hero;
class HeroManager;
class InboxManager;

/// The kinds of message, by the server's "type".
enum class ClientMessageType : int32_t {
    Message = 0,
    AcceptedToAlliance = 1,
    NewHeroMessage = 2,
    KickedFromAlliance = 3,
};
inline void Describe(Engine::EnumType<ClientMessageType>& type) {
    KELVO_ENUM_VALUES(type, ClientMessageType, Message, AcceptedToAlliance, NewHeroMessage, KickedFromAlliance);
}

/// What every message reads beside its record: the inbox that marks it, the server's clock and the reward parser.
struct ClientMessageServices {
    Engine::Weak<InboxManager> inboxManager;
    /// The server's time stamp, with its fraction.
    std::function<double()> serverTime;
    Engine::Ref<GameRewardParsing> rewardParsing;
    Engine::Ref<CampaignManager> campaignManager;
    Engine::Ref<GameModesUnlockManager> gameModesUnlockManager;
    Engine::Ref<HeroManager> heroManager;
};

/// A message the server left for the player, over its record, which it shares with the data model it came in:
/// marking it read or claimed changes that record in place.
class ClientMessage : public Engine::Object {
public:
    static void Describe(Engine::Type<ClientMessage>& type) { type.Name("Kelvo::ClientMessage"); }
    /// The sender shown when the record names none.
    static constexpr const char* DEFAULT_SOURCE = "Kelvo Orvands";

    virtual void Initialize(Engine::Ref<DatabaseMessage> record, ClientMessageServices services);

    const DatabaseMessage& databaseMessage() const { return *m_Record; }
    /// The record itself, shared with the data model that holds it.
    const Engine::Ref<DatabaseMessage>& record() const { return m_Record; }
    const std::vector<Engine::Ref<GameReward>>& rewards() const { return m_Rewards; }
    const std::string& messageId() const;
    const std::string& title() const;
    const std::string& source() const;
    const std::string& shortMessage() const;
    const std::string& longMessage() const;
    int64_t receiveTimestamp() const;
    int64_t expirationTimestamp() const;
    /// Seconds until it expires on the server's clock, the fraction dropped.
    int64_t expirationSeconds() const;
    bool isExpired() const { return expirationSeconds() < 1; }
    bool isImportant() const;
    bool wasSeen() const;
    bool hasNotification() const { return !wasSeen(); }
    bool areRewardsClaimed() const;
    virtual bool isVisible() const { return true; }

    /// Marks an unread message read through the inbox, which tells its screens.
    void MessageOpened();
    /// Claims an unclaimed message through the inbox.
    virtual void ClaimRewards();
    void SetSeen();
    void SetClaimed(int64_t timestamp);

protected:
    ClientMessageServices m_Services;

private:
    Engine::Ref<DatabaseMessage> m_Record;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
};

/// Tells the alliance feature that the player was taken in; never shown.
class AcceptedToAllianceClientMessage : public ClientMessage {
public:
    static void Describe(Engine::Type<AcceptedToAllianceClientMessage>& type) {
        type.Name("Kelvo::AcceptedToAllianceClientMessage").Base<ClientMessage>();
    }
    bool isVisible() const override { return false; }
};

/// Tells the alliance feature that the player was removed; never shown.
class KickedFromAllianceClientMessage : public ClientMessage {
public:
    static void Describe(Engine::Type<KickedFromAllianceClientMessage>& type) {
        type.Name("Kelvo::KickedFromAllianceClientMessage").Base<ClientMessage>();
    }
    bool isVisible() const override { return false; }
};

/// A hero joined the roster; shown once the campaign exists and the events mode is open.
class NewHeroClientMessage : public ClientMessage {
public:
    static void Describe(Engine::Type<NewHeroClientMessage>& type) {
        type.Name("Kelvo::NewHeroClientMessage").Base<ClientMessage>();
    }
    bool isVisible() const override;
    /// The roster's hero of the message, looked up at the first ask, since the inbox loads before the roster is
    /// built; null when the roster lacks the hero.
    const Engine::Ref<Hero>& newHero() const;

private:
    mutable Engine::Ref<Hero> m_NewHero;
};

}  // namespace Kelvo
