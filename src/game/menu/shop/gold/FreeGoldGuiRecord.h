/*
 * Declares a card that follows the free-gold manager by polling it between Initialize and
 * BeforeHide. The countdown, the last drawn state and the connection flag are kept between frames,
 * so that parts are switched only on a change and the button has one handler at most.
 */
#pragma once
#include <cstdint>

#include "engine/scene/Component.h"
#include "game/menu/offers/OfferCountdown.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIModule;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class FreeGoldManager;
class GameRewardParsing;
class RewardDialog;
class RewardManagerGui;

/// The gold tab's free-gold card: the gold given away, a claim while it is due, and the time to the next one.
class FreeGoldGuiRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<FreeGoldGuiRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<FreeGoldManager>> freeGoldManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManagerGui,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                   Engine::Optional<Engine::Ref<RewardDialog>> rewardDialog);

    void Initialize();
    void BeforeHide();

private:
    void Update() override;
    void OnDestroy() override;
    // Forced rewrites the countdown and all parts; unforced leaves the parts alone while the
    // claimable state is the same.
    void SetTime(int32_t seconds, bool forced);
    void OnClick();

    Engine::Ref<Engine::Text> m_FreeGoldText;
    Engine::Ref<Engine::GameObject> m_ClaimPart;
    Engine::Ref<Engine::Text> m_NextFreeText;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::GameObject> m_Notification;

    Engine::Ref<FreeGoldManager> m_FreeGoldManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<RewardManagerGui> m_RewardManagerGui;
    Engine::Ref<GameRewardParsing> m_GameRewardParsing;
    Engine::Ref<RewardDialog> m_RewardDialog;
    OfferCountdown m_Countdown{"ID_AvailableAgainInX"};
    // True exactly while OnClick is connected to the button; Initialize sets it, and BeforeHide
    // clears it.
    bool m_ClickConnected = false;
    // The state last drawn, not the manager's current one; SetTime compares the two to find a
    // change.
    bool m_IsClaimed = false;
    // Gates Update, so no polling happens before Initialize or after BeforeHide.
    bool m_Initialized = false;
};

}  // namespace Kelvo
