#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "game/menu/aliengifts/GiftShake.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIModule;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AdvertisementManager;
class AlienGiftDialog;
class AlienGiftManager;
class GuiNotification;
class GuiNotificationManager;
class Sunburst;

/// The alien gift's place in the shop's offers tab: the gift shaking on its rays while it can be opened, else the
/// time until it can, and the offer of an ad open once a day; a touch opens the gift and shows its dialog.
class AlienGiftRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<AlienGiftRecord>& type);
    void Construct(Engine::Ref<AlienGiftManager> alienGiftManager,
                   Engine::Optional<Engine::Ref<AdvertisementManager>> advertisements,
                   Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<AlienGiftDialog>> dialog);

    void Initialize();
    void BeforeHide();

private:
    void Update() override;
    void OnDestroy() override;
    void UpdateTime(int32_t remainingSeconds, bool forced);
    void Connect();
    void OnStateChanged() { Initialize(); }
    void OnUpdateNotification(Engine::Ref<GuiNotification> notification);
    void OnButtonClicked();
    void OnAdButtonClicked();
    void OnAdClosed(const std::string& placement, bool earnedReward);
    void OpenAndShow(bool byAdvertisement);

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::GameObject> m_Badge;
    Engine::Ref<Sunburst> m_Sunburst;
    Engine::Ref<Engine::Image> m_GiftIcon;
    Engine::Ref<Engine::GameObject> m_OpenPart;
    Engine::Ref<Engine::RectTransform> m_TimerPart;
    Engine::Ref<Engine::Text> m_TimerText;
    Engine::Ref<Engine::GameObject> m_AdPart;
    Engine::Ref<Engine::Button> m_AdButton;
    Engine::Ref<Engine::GameObject> m_WatchAdIcon;
    Engine::Ref<Engine::GameObject> m_InstantAdIcon;
    float m_SecondsBetweenShakes = 2;
    std::vector<GiftShake::Step> m_ShakeSteps;

    Engine::Ref<AlienGiftManager> m_AlienGiftManager;
    Engine::Ref<AdvertisementManager> m_Advertisements;
    Engine::Ref<GuiNotificationManager> m_Notifications;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<AlienGiftDialog> m_Dialog;

    bool m_Openable = false;
    int32_t m_ShownTime = -1;
    GiftShake m_Shake;
    bool m_Connected = false;
};

}  // namespace Kelvo
