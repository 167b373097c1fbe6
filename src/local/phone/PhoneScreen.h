#pragma once
#include <chrono>
#include <string>

#include "engine/scene/Component.h"

namespace Kelvo::Local {

class PhoneAchievements;
class PhoneAds;
class PhoneBilling;
class PhoneConsent;
class PhoneFacebookSdk;
class PhoneLinkOpener;
class PhoneNotifications;
class PhoneSheet;
class PhoneSupportDesk;

/// Shows what the phone's stand-ins would put on the screen, above the game: the store's payment sheet (which
/// then waits for the player's answer), a placeholder ad while it covers the screen, a notification that has just
/// arrived, the social network's login chooser, the consent form, the store's page, the support desk's pages, the
/// mail page and the games service's achievements page.
class PhoneScreen : public Engine::Component {
public:
    static void Describe(Engine::Type<PhoneScreen>& type) {
        type.Name("Kelvo::Local::PhoneScreen")
            .Base<Engine::Component>()
            .Field("sheet", &PhoneScreen::m_SheetPrefab)
            .Field("bannerSeconds", &PhoneScreen::m_BannerSeconds);
    }
    void Construct(Engine::Ref<PhoneBilling> billing, Engine::Ref<PhoneAds> ads,
                   Engine::Ref<PhoneNotifications> notifications, Engine::Ref<PhoneFacebookSdk> social,
                   Engine::Ref<PhoneConsent> consent, Engine::Optional<Engine::Ref<PhoneSupportDesk>> support = {},
                   Engine::Optional<Engine::Ref<PhoneLinkOpener>> opener = {},
                   Engine::Optional<Engine::Ref<PhoneAchievements>> achievements = {});

private:
    void Start() override;
    void Update() override;
    void ShowPaymentSheet();
    void ShowAd();
    void ShowNotification();
    void ShowLoginChooser();
    void ShowConsentForm();
    void ShowSupportPage();
    void ShowMail();
    void ShowStore();
    void ShowAchievements();
    /// Shows the sheet once for each new `key`; an empty key hides it.
    bool Show(const std::string& key);
    Engine::Ref<PhoneSheet> sheet();

    Engine::Ref<PhoneBilling> m_Billing;
    Engine::Ref<PhoneAds> m_Ads;
    Engine::Ref<PhoneNotifications> m_Notifications;
    Engine::Ref<PhoneFacebookSdk> m_Social;
    Engine::Ref<PhoneConsent> m_Consent;
    Engine::Ref<PhoneSupportDesk> m_Support;
    Engine::Ref<PhoneLinkOpener> m_Opener;
    Engine::Ref<PhoneAchievements> m_Achievements;
    std::string m_SheetPrefab = "prefabs/phone/Phone Sheet";
    float m_BannerSeconds = 4;
    Engine::Ref<PhoneSheet> m_Sheet;
    std::string m_Shown;
    size_t m_TraySeen = 0;
    double m_BannerUntil = 0;
};

}  // namespace Kelvo::Local
