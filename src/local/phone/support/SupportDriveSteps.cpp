#include <fmt/format.h>

#include <string>

#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/inject/Container.h"
#include "local/phone/support/PhoneLinkOpener.h"
#include "local/phone/support/PhoneSupportDesk.h"

// The scenario steps that play the phone's support desk and mail application:
//   support unread COUNT          the desk's server counts that many unread answers from now on
//   support mail "TEXT"           the newest mail page's address, subject or body contains the text
//   support mails COUNT           that many mail pages were opened
//   support page KEY              the desk's page on screen was opened with a value under KEY ("log-id")
namespace Kelvo::Local {

namespace {

using Engine::DriveFailure;

template <class T>
Engine::Ref<T> Bound(const char* what) {
    auto bound = Engine::Container::project().ResolveAllOf<T>();
    if (bound.empty()) throw DriveFailure(fmt::format("support: the phone has no {}", what));
    return bound.front();
}

void SupportStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    const std::string& what = step.Word(0).text;
    if (what == "unread") {
        Bound<PhoneSupportDesk>("support desk")->SetUnreadCount(std::stoi(step.Word(1).text));
        return;
    }
    if (what == "page") {
        const auto& page = Bound<PhoneSupportDesk>("support desk")->page();
        if (!page) throw DriveFailure("support: the desk shows no page");
        const std::string& key = step.Word(1).text;
        const auto text = page->config.texts.find(key);
        if (text == page->config.texts.end() || text->second.empty())
            throw DriveFailure(fmt::format("support: \"{}\" was opened without {}", page->title, key));
        return;
    }
    const auto& mails = Bound<PhoneLinkOpener>("mail application")->mails();
    if (what == "mails") {
        if (std::to_string(mails.size()) != step.Word(1).text)
            throw DriveFailure(fmt::format("support: {} mails opened, not {}", mails.size(), step.Word(1).text));
        return;
    }
    if (what == "mail") {
        if (mails.empty()) throw DriveFailure("support: no mail was opened");
        const auto& mail = mails.back();
        const std::string& text = step.Word(1).text;
        for (const std::string* part : {&mail.to, &mail.subject, &mail.body})
            if (part->find(text) != std::string::npos) return;
        throw DriveFailure(fmt::format("support: the mail to {} ({}) holds no \"{}\"", mail.to, mail.subject, text));
    }
    throw DriveFailure("support takes unread COUNT, page KEY, mails COUNT or mail \"TEXT\"");
}

const Engine::DriveStepRegistration g_Step{"support", "support unread COUNT | page KEY | mails COUNT | mail \"TEXT\"",
                                           SupportStep};

}  // namespace

}  // namespace Kelvo::Local
