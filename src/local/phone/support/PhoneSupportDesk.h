#pragma once
#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "framework/server/support/ISupportDeskSdk.h"

namespace Kelvo::Local {

/// The support desk's SDK on the phone: it keeps the user it was given, shows its questions and answers or a
/// conversation as a page above the game (with the log id and the tags it was opened with), answers the unread
/// count that a script set, from a thread of its own as the real SDK does, and notes that a push token came. The
/// count is kept in `phone/support.txt`, so that the desk's server still holds it after a restart.
class PhoneSupportDesk : public Tarnwick::Core::ISupportDeskSdk {
public:
    struct Page {
        std::string title;
        Tarnwick::Core::SupportDeskMap config;
    };

    PhoneSupportDesk();
    ~PhoneSupportDesk() override;

    void Install(const std::string& platformId, const std::string& domain,
                 const Tarnwick::Core::SupportDeskMap& config) override;
    void SetListener(Tarnwick::Core::ISupportDeskListener* listener) override;
    void ClearAnonymousUserOnLogin(bool) override {}
    void Login(const Tarnwick::Core::SupportDeskMap& userData) override;
    void Logout() override { m_UserId.clear(); }
    void ShowFAQs(const Tarnwick::Core::SupportDeskMap& config) override;
    void ShowConversation(const Tarnwick::Core::SupportDeskMap& config) override;
    void RequestUnreadMessageCount(bool fromServer) override;
    void RegisterPushToken(const std::string& token) override { m_HasPushToken = !token.empty(); }

    /// The count the desk's server answers from now on.
    void SetUnreadCount(int count);
    bool installed() const { return m_Installed; }
    const std::string& userId() const { return m_UserId; }
    bool hasPushToken() const { return m_HasPushToken; }
    const std::optional<Page>& page() const { return m_Page; }
    void ClosePage() { m_Page.reset(); }
    /// The text a page shows: what it was opened with.
    static std::string Describe(const Page& page);

private:
    void JoinWorker();

    bool m_Installed = false;
    std::string m_UserId;
    bool m_HasPushToken = false;
    std::atomic<int> m_UnreadCount = 0;
    std::optional<Page> m_Page;
    std::mutex m_ListenerMutex;
    Tarnwick::Core::ISupportDeskListener* m_Listener = nullptr;
    std::thread m_Worker;
};

}  // namespace Kelvo::Local
