/*
 * Shows the pretend phone's dialogs on one shared sheet. Update picks a single source each frame,
 * and that source's method builds a key for its content and passes it to Show, which lets it fill
 * the sheet only when the key has changed. Button callbacks go back to the service that opened the
 * dialog; once its state closes, the next Update moves on to another source or hides the sheet.
 */
#include "local/phone/PhoneScreen.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "local/phone/PhoneSheet.h"
#include "local/phone/accounts/PhoneAchievements.h"
#include "local/phone/ads/PhoneAds.h"
#include "local/phone/billing/PhoneBilling.h"
#include "local/phone/consent/PhoneConsent.h"
#include "local/phone/notifications/PhoneNotifications.h"
#include "local/phone/social/PhoneFacebookSdk.h"
#include "local/phone/support/PhoneLinkOpener.h"
#include "local/phone/support/PhoneSupportDesk.h"

namespace Kelvo::Local {

KELVO_REGISTER(PhoneScreen);

void PhoneScreen::Construct(Engine::Ref<PhoneBilling> billing, Engine::Ref<PhoneAds> ads,
                            Engine::Ref<PhoneNotifications> notifications, Engine::Ref<PhoneFacebookSdk> social,
                            Engine::Ref<PhoneConsent> consent, Engine::Optional<Engine::Ref<PhoneSupportDesk>> support,
                            Engine::Optional<Engine::Ref<PhoneLinkOpener>> opener,
                            Engine::Optional<Engine::Ref<PhoneAchievements>> achievements) {
    m_Achievements = std::move(achievements.value);
    m_Support = std::move(support.value);
    m_Opener = std::move(opener.value);
    m_Billing = std::move(billing);
    m_Ads = std::move(ads);
    m_Notifications = std::move(notifications);
    m_Social = std::move(social);
    m_Consent = std::move(consent);
}

void PhoneScreen::Start() {
    // With the sheet on screen the player answers the store, not a script.
    m_Billing->SetWaitForPlayer(true);
    // Notifications already in the tray count as seen, so only later ones raise a banner.
    m_TraySeen = m_Notifications->tray().size();
}

// The order is the priority: an open payment hides an ad, and a notification shows only when
// nothing else is open. The optional services are tested for null before use.
void PhoneScreen::Update() {
    if (m_Billing->openSheet())
        ShowPaymentSheet();
    else if (m_Ads->showing())
        ShowAd();
    else if (m_Social->loginOpen())
        ShowLoginChooser();
    else if (m_Consent->formOpen())
        ShowConsentForm();
    else if (m_Opener && !m_Opener->openStore().empty())
        ShowStore();
    else if (m_Opener && m_Opener->openMail())
        ShowMail();
    else if (m_Support && m_Support->page())
        ShowSupportPage();
    else if (m_Achievements && m_Achievements->pageUser())
        ShowAchievements();
    else
        ShowNotification();
}

void PhoneScreen::ShowPaymentSheet() {
    const auto& product = m_Billing->openSheet();
    // The transaction is part of the key, so a purchase of the same product under another
    // transaction is presented afresh.
    if (!Show("pay " + product->transactionID + product->definition.id)) return;
    // Without metadata the product id serves as the title and the price stays empty.
    const auto title = product->metadata ? product->metadata->localizedTitle : product->definition.id;
    const auto price = product->metadata ? product->metadata->localizedPriceString : "";
    sheet()->Present("Pretend store", title + "\n" + price, {"Pay " + price, "Cancel", "Decline", "Pay later"},
                     [this](size_t choice) {
                         // Must keep the order of the button labels above, as the choice is used
                         // directly as the index: 2 is Decline in both.
                         const PurchaseAnswer answers[] = {PurchaseAnswer::Pay, PurchaseAnswer::Cancel,
                                                           PurchaseAnswer::Decline, PurchaseAnswer::Defer};
                         m_Billing->AnswerSheet(answers[choice]);
                     });
}

void PhoneScreen::ShowAd() {
    auto ad = m_Ads->showing();
    if (!Show("ad " + ad->adUnitId())) return;
    // Has no buttons, so the player cannot close it here; it goes when the ad service stops
    // showing the ad.
    sheet()->Present("Advertisement", "A placeholder ad of " + ad->adUnitId(), {}, [](size_t) {});
}

void PhoneScreen::ShowLoginChooser() {
    if (!Show("login")) return;
    std::vector<std::string> choices;
    for (const auto& identity : m_Social->identities()) choices.push_back(identity.displayName);
    choices.push_back("Cancel");
    sheet()->Present("Log in to continue", "Choose an account", choices, [this](size_t choice) {
        // Cancel was added after the identities, so with three accounts the choices 0 to 2 log in
        // and 3 cancels.
        if (choice < m_Social->identities().size())
            m_Social->Choose(m_Social->identities()[choice].userId);
        else
            m_Social->Cancel();
    });
}

void PhoneScreen::ShowConsentForm() {
    if (!Show("consent")) return;
    // Consent is the first label, so only choice 0 passes true; reordering the labels would
    // reverse the answer.
    sheet()->Present("Your privacy",
                     "Kelvo Orvands and its partners use your data to show ads that suit you and to measure them.",
                     {"Consent", "Do not consent"}, [this](size_t choice) { m_Consent->Answer(choice == 0); });
}

void PhoneScreen::ShowSupportPage() {
    const auto& page = *m_Support->page();
    if (!Show("support " + PhoneSupportDesk::Describe(page))) return;
    sheet()->Present(page.title, PhoneSupportDesk::Describe(page), {"Close"},
                     [this](size_t) { m_Support->ClosePage(); });
}

void PhoneScreen::ShowStore() {
    if (!Show("store " + m_Opener->openStore())) return;
    // Both buttons just close the store page; no rating is passed on.
    sheet()->Present("Pretend store", "Kelvo Orvands\nRate the game: tap a star.", {"Rate 5 stars", "Back to the game"},
                     [this](size_t) { m_Opener->CloseStore(); });
}

void PhoneScreen::ShowAchievements() {
    const std::string& user = *m_Achievements->pageUser();
    const std::string text = m_Achievements->Describe(user);
    // The text is part of the key, so the page is presented again when the achievements change
    // while it is open.
    if (!Show("achievements " + user + text)) return;
    sheet()->Present("Achievements", text, {"Close"}, [this](size_t) { m_Achievements->ClosePage(); });
}

void PhoneScreen::ShowMail() {
    const auto& mail = *m_Opener->openMail();
    std::string body;
    // Drops carriage returns, so that CRLF line ends reach the sheet as plain line feeds.
    for (const char c : mail.body)
        if (c != '\r') body += c;
    // The number of mails tells one mail from the next, even if both have the same text.
    if (!Show("mail " + std::to_string(m_Opener->mails().size()))) return;
    sheet()->Present("New mail", "To: " + mail.to + "\nSubject: " + mail.subject + "\n\n" + body, {"Send", "Discard"},
                     [this](size_t) { m_Opener->CloseMail(); });
}

void PhoneScreen::ShowNotification() {
    const auto& tray = m_Notifications->tray();
    // Growth of the tray starts the banner's time or renews it. This runs only when no other
    // dialog is open, so a notification that arrived behind one gets its full time afterwards.
    if (tray.size() > m_TraySeen) m_BannerUntil = Engine::Time::realtimeSinceStartup() + m_BannerSeconds;
    m_TraySeen = tray.size();
    if (tray.empty() || Engine::Time::realtimeSinceStartup() > m_BannerUntil) {
        // The empty key hides the sheet, also after another dialog has just closed.
        Show("");
        return;
    }
    const auto& newest = tray.back();
    if (!Show("notification " + std::to_string(newest.id))) return;
    // Copied by value because the tray, and with it the reference, may change before the player
    // presses a button.
    const int32_t id = newest.id;
    sheet()->Present(newest.title, newest.text, {"Open", "Dismiss"}, [this, id](size_t choice) {
        if (choice == 0) m_Notifications->Open(id);
        // Puts the end in the past, so the next Update hides the banner after either button.
        m_BannerUntil = 0;
    });
}

// Returns true only when the caller must fill the sheet. Update asks every frame, and without the
// comparison each frame would present the same dialog again.
bool PhoneScreen::Show(const std::string& key) {
    if (key == m_Shown) return false;
    // Remembered before hiding too, so that a dialog with the same key as the last one can appear
    // again later.
    m_Shown = key;
    if (key.empty()) {
        if (m_Sheet) m_Sheet->gameObject().SetActive(false);
        return false;
    }
    sheet()->gameObject().SetActive(true);
    return true;
}

// Creates the sheet on first use and keeps it for all later dialogs.
Engine::Ref<PhoneSheet> PhoneScreen::sheet() {
    if (!m_Sheet) {
        auto copy = Engine::Instantiate(*Engine::SceneFile::Prefab(m_SheetPrefab), nullptr);
        // Lets the sheet survive scene changes, as m_Sheet goes on pointing to this one copy.
        Engine::SceneManager::DontDestroyOnLoad(*copy);
        m_Sheet = copy->GetComponent<PhoneSheet>();
    }
    return m_Sheet;
}

}  // namespace Kelvo::Local
