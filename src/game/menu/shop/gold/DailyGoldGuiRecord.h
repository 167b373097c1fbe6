#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/liveops/dailygold/DailyGoldManager.h"
#include "game/menu/offers/OfferCountdown.h"

namespace Engine {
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

class DailyGoldInfoDialog;
class DailyGoldInfoGui;

/// The gold tab's daily-gold card in one of its looks: the plans on offer, today's portion to claim, the time to
/// the next portion once it was taken, or yesterday's missed portion to win back by an ad.
class DailyGoldGuiRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<DailyGoldGuiRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<DailyGoldManager>> dailyGoldManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<DailyGoldInfoDialog>> infoDialog);

    void Initialize(DailyGoldManager::State state);
    void BeforeHide();

private:
    void Update() override;
    void OnDestroy() override;
    void InitializeDetails();
    void SetGold(Engine::Image* icon, Engine::Text* value);
    void OnClick();
    /// Swaps the two plans in the card's one visible line; the running slide ends first.
    void StepTicker();
    void CompleteTicker();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::GameObject> m_DetailsPart;
    Engine::Ref<Engine::Text> m_ExclamationMark;
    Engine::Ref<Engine::GameObject> m_OneOfferPart;
    Engine::Ref<DailyGoldInfoGui> m_OneOffer;
    Engine::Ref<Engine::GameObject> m_TwoOffersPart;
    std::vector<Engine::Ref<DailyGoldInfoGui>> m_TwoOffers;
    Engine::Ref<Engine::GameObject> m_ClaimPart;
    Engine::Ref<Engine::Image> m_ClaimGoldIcon;
    Engine::Ref<Engine::Text> m_ClaimGoldValue;
    Engine::Ref<Engine::GameObject> m_ClaimedPart;
    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Engine::GameObject> m_WatchAdPart;
    Engine::Ref<Engine::Image> m_MissedGoldIcon;
    Engine::Ref<Engine::Text> m_MissedGoldValue;
    Engine::Ref<Engine::Text> m_ExpireTimeText;
    Engine::Ref<Engine::GameObject> m_WatchAdIcon;

    Engine::Ref<DailyGoldManager> m_DailyGoldManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<DailyGoldInfoDialog> m_DailyGoldInfoDialog;
    DailyGoldManager::State m_State = DailyGoldManager::State::Details;
    OfferCountdown m_NextPortion{"ID_NextPortionInX"};
    OfferCountdown m_Expiry{"ID_DailyGoldExpiresInX"};
    bool m_ClickConnected = false;
    bool m_Initialized = false;
    std::vector<Engine::Tween> m_TweenList;
    float m_AnimationTime = 0;
};

}  // namespace Kelvo
