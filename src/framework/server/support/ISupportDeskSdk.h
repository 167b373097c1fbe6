#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Tarnwick::Core {

/// A configuration or user-data map handed to the support desk's SDK: texts, or lists of texts.
struct SupportDeskMap {
    std::map<std::string, std::string> texts;
    std::map<std::string, std::vector<std::string>> lists;
};

/// Hears the support desk SDK. Events may come on any thread.
class ISupportDeskListener {
public:
    virtual ~ISupportDeskListener() = default;
    /// An event of the desk with its data, as texts by key; `hasData` false when the event came without a map.
    virtual void HandleEvent(const std::string& name, const std::map<std::string, std::string>& data, bool hasData) = 0;
    virtual void AuthenticationFailed(const std::string& reason) = 0;
};

/// The customer-support desk's SDK on the phone: its installation, the player's login, the questions and answers,
/// a conversation with the support team, the unread count and the push token.
class ISupportDeskSdk : public Engine::Object {
public:
    /// `platformId` and `domain` are settings of the deployment: never logged.
    virtual void Install(const std::string& platformId, const std::string& domain, const SupportDeskMap& config) = 0;
    virtual void SetListener(ISupportDeskListener* listener) = 0;
    virtual void ClearAnonymousUserOnLogin(bool clear) = 0;
    virtual void Login(const SupportDeskMap& userData) = 0;
    virtual void Logout() = 0;
    virtual void ShowFAQs(const SupportDeskMap& config) = 0;
    virtual void ShowConversation(const SupportDeskMap& config) = 0;
    /// Answered by the event "receivedUnreadMessageCount" with "count".
    virtual void RequestUnreadMessageCount(bool fromServer) = 0;
    /// A secret of the device: never logged.
    virtual void RegisterPushToken(const std::string& token) = 0;
};

/// Where the game finds the support desk: settings that the deployment provides, never logged or shown.
class SupportDeskSettings : public Engine::Object {
public:
    std::string domain;
    std::string platformId;
    /// The API credential of HTTP Basic authorization.
    std::string credential;
    /// The desk's REST interface, without a trailing "/".
    virtual std::string RestBase() const { return m_RestBase; }
    void SetRestBase(std::string base) { m_RestBase = std::move(base); }

private:
    std::string m_RestBase;
};

}  // namespace Tarnwick::Core
