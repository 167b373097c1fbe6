#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/WidgetNames.h"
#include "game/modes/raids/Raid.h"
#include "game/modes/raids/gui/RaidHeroSlotGui.h"

namespace Tarnwick::Core {
class GUIPooledGrid;
class GuiPool;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AdvertisementManager;
class GameReward;
class RaidHeroSlotGui;
class RaidSlot;

/// One raid of the raids screen: its title, rewards, hero slots, the team's power and chance, its timer, and the
/// one button its state allows (send, rush, complete). It asks its screen to open what a button leads to.
class RaidRecordGui : public Engine::Component {
public:
    struct Actions {
        RaidHeroSlotGui::ShowHeroSelect showHeroSelect;
        std::function<void(const Engine::Ref<Raid>& raid)> showInfo;
        std::function<void(const Engine::Ref<Raid>& raid)> complete;
    };

    static void Describe(Engine::Type<RaidRecordGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<AdvertisementManager>> ads = {});

    void Initialize(Engine::Ref<Raid> raid, Actions actions);
    void UpdateState(bool forced);
    /// Draws the raid it shows again, with the ad's and the team's state as they are now.
    void Redraw() { Initialize(m_Raid, m_Actions); }
    void BeforeHide();
    const Engine::Ref<Raid>& raid() const { return m_Raid; }

private:
    void Update() override;
    void OnDestroy() override { BeforeHide(); }
    void UpdateHeroes();
    /// The time as the state shows it, pulsing while the raid runs.
    void InitializeTime();
    void AnimateTimeIconPulsate(bool animate);
    void UpdateTime(bool forced);
    void UpdateRushPrice(bool forced);
    void SetRushPrice(int32_t price);
    void OnStartClicked();
    void OnRushClicked();
    void OnCompleteClicked();

    Engine::Ref<Engine::GameObject> m_Highlight;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_ChanceText;
    Engine::Ref<Engine::Image> m_PowerCheckIcon;
    Engine::Ref<Engine::Text> m_PowerText;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_RewardGrid;
    std::vector<Engine::Ref<RaidHeroSlotGui>> m_Slots;
    Engine::Ref<Engine::Button> m_StartButton;
    Engine::Ref<Engine::Text> m_StartText;
    Engine::Ref<Engine::Button> m_RushButton;
    Engine::Ref<Engine::GameObject> m_PlainPrice;
    Engine::Ref<Engine::Image> m_RushPriceIcon;
    Engine::Ref<Engine::Text> m_RushPriceText;
    Engine::Ref<Engine::GameObject> m_AdPrice;
    Engine::Ref<Engine::Text> m_AdPriceText;
    Engine::Ref<Engine::GameObject> m_WatchAdIcon;
    Engine::Ref<Engine::GameObject> m_InstantAdIcon;
    Engine::Ref<Engine::Button> m_CompleteButton;
    Engine::Ref<Engine::Image> m_TimeIcon;
    Engine::Ref<Engine::Image> m_TimePulse;
    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Engine::Image> m_ProgressBar;

    Engine::Ref<Tarnwick::Core::GuiPool> m_GuiPool;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<AdvertisementManager> m_Ads;
    Engine::Ref<Raid> m_Raid;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    Actions m_Actions;
    Raid::State m_State = Raid::State::NotStarted;
    int32_t m_RushPrice = -1;
    int32_t m_ShownUnits = -1;
    Engine::Tween m_HighlightBreath;
    Engine::Tween m_PulseFade;
    Engine::Tween m_PulseGrowth;
    bool m_Connected = false;
};

}  // namespace Kelvo
