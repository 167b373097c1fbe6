#pragma once
#include <optional>
#include <string>
#include <vector>

#include "framework/server/device/DevicePlatform.h"

namespace Kelvo::Local {

/// The phone's opener of links: a "mailto:" link opens the mail application's page, with the decoded address,
/// subject and body, which the player then sends or closes; a "market://" link opens the store's page of the game,
/// which sends the game into the background at once until the player comes back from it. Every other link is kept
/// as the desktop keeps it.
class PhoneLinkOpener : public Tarnwick::Core::DevicePlatform {
public:
    struct Mail {
        std::string to;
        std::string subject;
        std::string body;
    };

    void OpenLink(std::string_view url) override;

    /// The mail page on screen, if any.
    const std::optional<Mail>& openMail() const { return m_OpenMail; }
    void CloseMail() { m_OpenMail.reset(); }
    /// The store page on screen: the link it was opened with, or empty.
    const std::string& openStore() const { return m_OpenStore; }
    /// The player leaves the store page, and the game comes back from the background.
    void CloseStore();
    /// Every mail page opened, in order.
    const std::vector<Mail>& mails() const { return m_Mails; }

    /// A "mailto:" link's parts; none for another link.
    static std::optional<Mail> ParseMail(std::string_view url);

private:
    std::optional<Mail> m_OpenMail;
    std::string m_OpenStore;
    std::vector<Mail> m_Mails;
};

}  // namespace Kelvo::Local
