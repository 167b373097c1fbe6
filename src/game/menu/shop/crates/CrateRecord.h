#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIModule;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class BonusCrateCardHeroRewardGui;
class CrateData;
class CrateOpenButton;
class PlayerDetailManager;
class RewardSwitcherGui;
namespace Sales {
class Sale;
}

/// One crate of the shop's crates tab: its picture and name, in its faction's colours for an event crate, its badge
/// while a free crate waits, the rewards it can give or its bonus card, the countdown to the next free crate or to
/// the event crate's end, the crates left to its bonus, and its buy buttons, or the free crate's button while it is
/// due.
class CrateRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<CrateRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetailManager);

    struct Actions {
        std::function<void(CrateData&)> info;
        std::function<void(CrateData&)> free;
        std::function<void(CrateData&, int32_t row, const Engine::Ref<Sales::Sale>& sale)> buy;
    };

    void Initialize(Engine::Ref<CrateData> crate, Engine::Ref<Sales::Sale> heroCrateSale, Actions actions);
    /// The countdown, only when its value in display units changes unless forced.
    void UpdateCountdown(bool forced);
    void BeforeHide();
    const Engine::Ref<CrateData>& crate() const { return m_CrateData; }
    const Engine::Ref<CrateOpenButton>& openOneCrateButton() const { return m_OpenOneCrateButton; }
    Engine::Ref<Engine::RectTransform> openFreeCrateButtonRectTransform() const;
    /// A countdown in the units it is shown in: seconds up to an hour, minutes up to a day, hours beyond; the text
    /// is redrawn only when this changes.
    static int64_t DisplayUnits(int64_t seconds);

private:
    void InitializeEventLook();
    void InitializeRewards();
    void SetCountdownText(const std::string& text);
    void ShowButtons(bool free, bool buy);
    void UpdateEventTime(bool forced);
    void UpdateFreeTime(bool forced);
    void Connect();
    void OnInfo();
    void OnFree();
    void OnBuyOne();
    void OnBuyMultiple();

    Engine::Ref<Engine::Button> m_RecordButton;
    Engine::Ref<Engine::Button> m_OverlayRewardsButton;
    Engine::Ref<Engine::GameObject> m_EventHighlight;
    Engine::Ref<Engine::GameObject> m_Notification;
    Engine::Ref<Engine::GameObject> m_EventFactionPart;
    Engine::Ref<Engine::Image> m_EventFactionImage;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::RectTransform> m_CrateRectTransform;
    Engine::Ref<Engine::Image> m_CrateIcon;
    Engine::Ref<Engine::Image> m_CrateFactionIcon;
    Engine::Ref<Engine::GameObject> m_AdditionalGlow;
    Engine::Ref<Engine::GameObject> m_NormalRewardsPart;
    Engine::Ref<RewardSwitcherGui> m_NormalRewardSwitcher;
    Engine::Ref<Engine::GameObject> m_BonusRewardsPart;
    Engine::Ref<BonusCrateCardHeroRewardGui> m_BonusCrateCardHeroRewardGui;
    Engine::Ref<RewardSwitcherGui> m_ShortRewardSwitcher;
    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Engine::Text> m_TimeAndHintText;
    Engine::Ref<Engine::GameObject> m_OneButtonPart;
    Engine::Ref<Engine::Button> m_OpenFreeCrateButton;
    Engine::Ref<Engine::GameObject> m_TwoButtonsPart;
    Engine::Ref<CrateOpenButton> m_OpenOneCrateButton;
    Engine::Ref<CrateOpenButton> m_OpenMultipleCratesButton;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<PlayerDetailManager> m_PlayerDetailManager;

    Engine::Ref<CrateData> m_CrateData;
    Engine::Ref<Sales::Sale> m_CrateSale;
    Actions m_Actions;
    bool m_IsEventCrate = false;
    bool m_HasBonus = false;
    bool m_HasFreeCrate = false;
    /// The countdown last shown, in its display units.
    int64_t m_RemainingSeconds = -1;
    bool m_ConnectedButtons = false;
};

}  // namespace Kelvo
