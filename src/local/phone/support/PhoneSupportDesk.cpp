/*
 * Holds one page, one user and an unread count, and answers count requests from a worker thread.
 * Pages and count requests are ignored until `Install` has been given both a platform id and a
 * domain. The worker shares only the listener with the other threads, under `m_ListenerMutex`, and
 * at most one worker exists at a time.
 */
#include "local/phone/support/PhoneSupportDesk.h"

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace Kelvo::Local {

namespace {

constexpr const char* kStateFile = "phone/support.txt";

}  // namespace

PhoneSupportDesk::PhoneSupportDesk() {
    const auto kept = Engine::TextFile::Read(kStateFile);
    if (!kept) return;
    try {
        // `stoi` stops at the line break that `SetUnreadCount` writes, so "12" and a newline give
        // 12. A missing or unreadable count leaves 0.
        m_UnreadCount = std::stoi(*kept);
    } catch (const std::exception&) {
        Engine::Log::Warning("#PhoneSupport# {} holds no count", kStateFile);
    }
}

void PhoneSupportDesk::SetUnreadCount(int count) {
    m_UnreadCount = count;
    Engine::TextFile::Write(kStateFile, std::to_string(count) + "\n");
}

PhoneSupportDesk::~PhoneSupportDesk() {
    // A count already asked for is still answered; the listener detaches itself when it goes.
    JoinWorker();
    SetListener(nullptr);
}

void PhoneSupportDesk::Install(const std::string& platformId, const std::string& domain,
                               const Tarnwick::Core::SupportDeskMap&) {
    // Neither the platform id nor the domain is logged: they are the deployment's settings.
    m_Installed = !platformId.empty() && !domain.empty();
    Engine::Log::Info("#PhoneSupport# installed: {}", m_Installed);
}

void PhoneSupportDesk::SetListener(Tarnwick::Core::ISupportDeskListener* listener) {
    // The worker holds this mutex while it calls the listener, so once this method returns the
    // former listener is no longer in a call and gets no new one.
    std::lock_guard lock(m_ListenerMutex);
    m_Listener = listener;
}

void PhoneSupportDesk::Login(const Tarnwick::Core::SupportDeskMap& userData) {
    const auto id = userData.texts.find("userId");
    m_UserId = id == userData.texts.end() ? std::string() : id->second;
}

void PhoneSupportDesk::ShowFAQs(const Tarnwick::Core::SupportDeskMap& config) {
    if (m_Installed) m_Page = Page{"Questions and answers", config};
}

void PhoneSupportDesk::ShowConversation(const Tarnwick::Core::SupportDeskMap& config) {
    if (m_Installed) m_Page = Page{"Talk to the support team", config};
}

void PhoneSupportDesk::RequestUnreadMessageCount(bool) {
    if (!m_Installed) return;
    // Assigning to a `std::thread` that is still joinable ends the program, so the previous answer
    // is waited for first.
    JoinWorker();
    // The count is fixed at the request; a later `SetUnreadCount` does not alter this answer.
    const int count = m_UnreadCount;
    m_Worker = std::thread([this, count] {
        std::lock_guard lock(m_ListenerMutex);
        if (m_Listener) m_Listener->HandleEvent("receivedUnreadMessageCount", {{"count", std::to_string(count)}}, true);
    });
}

void PhoneSupportDesk::JoinWorker() {
    // A thread that never started or was already joined is not joinable, and joining it would
    // throw.
    if (m_Worker.joinable()) m_Worker.join();
}

std::string PhoneSupportDesk::Describe(const Page& page) {
    std::string text = "Signed in to the support desk.";
    // Texts take the form "key: value" and lists "key: a b", each on its own line, with the texts
    // first.
    for (const auto& [key, value] : page.config.texts) text += "\n" + key + ": " + value;
    for (const auto& [key, values] : page.config.lists) {
        text += "\n" + key + ":";
        for (const auto& value : values) text += " " + value;
    }
    return text;
}

}  // namespace Kelvo::Local
