/*
 * Declares the record that shows one titan and the actions its owner hands in. The owner calls
 * Initialize to fill and connect the record and BeforeHide before putting it away; in between,
 * state changes and the per-frame update redraw it from the inside. Widgets come from the layout
 * through the fields listed in Describe, while the pool and the localization come through
 * Construct.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/WidgetNames.h"
#include "game/modes/titans/TitanState.h"

namespace Tarnwick::Core {
class GUIPooledGrid;
class GuiPool;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class GameReward;
class Sunburst;
namespace Alliances {
class TitanData;
}

/// One titan of the titans screen: its rarity, its state, what the player can do with it (hand in intel, fight,
/// claim what it left) and the rewards the player may get or has got. It follows its titan's state.
class TitanGuiRecord : public Engine::Component {
public:
    /// What the screen does for a tapped record: hand in intel, open the fight, show the rewards.
    struct Actions {
        // Called with the titan on a tap in the Open state; may be left empty, and the tap then
        // does nothing.
        std::function<void(const Engine::Ref<Alliances::TitanData>& titan)> submit;
        std::function<void(const Engine::Ref<Alliances::TitanData>& titan)> fight;
        // Called only for a defeated titan that left the player some rewards. An escaped titan is
        // claimed without it.
        std::function<void(const Engine::Ref<Alliances::TitanData>& titan)> claim;
    };

    static void Describe(Engine::Type<TitanGuiRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    // Can be called again for a record already in use; the whole look is then set anew.
    void Initialize(Engine::Ref<Alliances::TitanData> titan, Actions actions);
    void BeforeHide();
    const Engine::Ref<Alliances::TitanData>& titan() const { return m_Titan; }
    // The state at the last Initialize, which is what the card shows.
    Alliances::TitanState shownState() const { return m_State; }

private:
    void Update() override;
    void OnDestroy() override;
    // The state passed by the event is ignored; Initialize reads it from the titan.
    void OnStateChanged(Alliances::TitanState) { Initialize(m_Titan, m_Actions); }
    void OnButtonClicked();
    void ShowParts();
    void ShowContent();
    void ShowProgress(float fill, int32_t amount, int32_t whole, const char* icon);
    void ShowRarity();
    void ShowRewards(const char* title, const std::vector<Engine::Ref<GameReward>>& rewards);
    void ShowNoRewards(const char* error);
    void UpdateTimer(bool forced);
    std::string Localize(const char* id) const;

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::GameObject> m_Notification;
    Engine::Ref<Engine::GameObject> m_Confetti;
    Engine::Ref<Engine::Image> m_RarityGlow;
    Engine::Ref<Engine::Image> m_RarityBackground;
    Engine::Ref<Engine::Text> m_RarityText;
    Engine::Ref<Engine::Image> m_StatusImage;
    Engine::Ref<Engine::Text> m_NameText;
    Engine::Ref<Engine::GameObject> m_UnknownPart;
    Engine::Ref<Engine::Image> m_UnknownGlow;
    Engine::Ref<Engine::GameObject> m_TitanPart;
    Engine::Ref<Engine::Image> m_TitanGlow;
    Engine::Ref<Sunburst> m_Sunburst;
    Engine::Ref<Engine::Image> m_TitanIcon;
    Engine::Ref<Engine::GameObject> m_DefeatedMark;
    Engine::Ref<Engine::GameObject> m_ProgressPart;
    Engine::Ref<Engine::Image> m_ProgressBar;
    Engine::Ref<Engine::Image> m_ProgressBackground;
    Engine::Ref<Engine::Image> m_ProgressIcon;
    Engine::Ref<Engine::Text> m_ProgressText;
    Engine::Ref<Engine::Text> m_InfoText;
    Engine::Ref<Engine::GameObject> m_ActionPart;
    Engine::Ref<Engine::Text> m_ActionText;
    Engine::Ref<Engine::GameObject> m_ActionIntelIcon;
    Engine::Ref<Engine::GameObject> m_LoadingPart;
    Engine::Ref<Engine::CanvasGroup> m_RewardsCanvasGroup;
    Engine::Ref<Engine::Text> m_RewardsTitle;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_RewardGrid;
    Engine::Ref<Engine::Text> m_RewardsError;

    Engine::Ref<Tarnwick::Core::GuiPool> m_GuiPool;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;

    Engine::Ref<Alliances::TitanData> m_Titan;
    Actions m_Actions;
    Alliances::TitanState m_State = Alliances::TitanState::Locked;
    // The record's own copy, since the list given to ShowRewards may be a temporary one.
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    // The countdown value last written, in units that depend on the time left and not always in
    // seconds.
    int32_t m_LastTimerStep = -1;
    // True from the first Initialize with a titan until BeforeHide; guards against adding the
    // handlers twice.
    bool m_Connected = false;
};

}  // namespace Kelvo
