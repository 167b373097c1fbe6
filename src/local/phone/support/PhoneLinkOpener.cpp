/*
 * Sorts links by their prefix: store links pause the game, mail links become a decoded page, and
 * the rest go to the base class. `OpenLink` and `CloseStore` share `m_OpenStore`, whose being
 * non-empty means that the game is paused for the store. Mail links are split into parts first and
 * unescaped afterwards.
 */
#include "local/phone/support/PhoneLinkOpener.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace Kelvo::Local {

namespace {

constexpr std::string_view kMailTo = "mailto:";
constexpr std::string_view kStore = "market://";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// Percent escapes turned back into their bytes; a broken escape stays as it stands.
std::string Unescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text: "%20" gives 2 * 16 + 0 = 32, a space, while "%2"
        // at the end stays as it is.
        const int high = text[i] == '%' && i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
        if (low < 0) {
            // Only this one character is copied, so the next is examined afresh: "%%41" becomes
            // "%A".
            plain += text[i];
            continue;
        }
        plain += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return plain;
}

}  // namespace

void PhoneLinkOpener::OpenLink(std::string_view url) {
    if (url.starts_with(kStore)) {
        DevicePlatform::OpenLink(url);
        // The store takes the screen: the game goes into the background at once.
        if (m_OpenStore.empty()) Engine::SceneManager::BroadcastPause(true);
        m_OpenStore = std::string(url);
        return;
    }
    auto mail = ParseMail(url);
    if (!mail) return DevicePlatform::OpenLink(url);
    // The mail's body names the player: only its address goes into the log.
    Engine::Log::Info("#PhoneMail# a mail to {} opened", mail->to);
    // The list gets its copy before the next line moves the mail away.
    m_Mails.push_back(*mail);
    m_OpenMail = std::move(mail);
}

void PhoneLinkOpener::CloseStore() {
    // Without an open store there was no pause, so no resume is sent either.
    if (m_OpenStore.empty()) return;
    m_OpenStore.clear();
    Engine::SceneManager::BroadcastPause(false);
}

std::optional<PhoneLinkOpener::Mail> PhoneLinkOpener::ParseMail(std::string_view url) {
    if (!url.starts_with(kMailTo)) return std::nullopt;
    url.remove_prefix(kMailTo.size());
    Mail mail;
    const size_t question = url.find('?');
    mail.to = Unescape(url.substr(0, question));
    if (question == std::string_view::npos) return mail;
    std::string_view query = url.substr(question + 1);
    while (!query.empty()) {
        const size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        const size_t equals = pair.find('=');
        const std::string_view name = pair.substr(0, equals);
        // Unescaping after the split keeps an escaped separator in its value: "body=a%26b" gives
        // "a&b". A name without "=" gets an empty value.
        const std::string value = equals == std::string_view::npos ? "" : Unescape(pair.substr(equals + 1));
        // Other names are skipped, and of a repeated name the last value wins.
        if (name == "subject") mail.subject = value;
        if (name == "body") mail.body = value;
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    }
    return mail;
}

}  // namespace Kelvo::Local
