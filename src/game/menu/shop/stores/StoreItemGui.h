#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class GameReward;
class GameRewardParsing;
class RewardManagerGui;
class StoreItem;
class Wallet;

/// One slot of a currency store: what it sells, its price in bucks or gold, how many purchases are left, and a
/// sold-out or locked mark. A tap on a slot the player can pay buys it and claims its reward.
class StoreItemGui : public Engine::Component {
public:
    static void Describe(Engine::Type<StoreItemGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                   Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManagerGui);

    void Initialize(Engine::Ref<StoreItem> storeItem, int32_t index);
    void BeforeHide();
    /// The display title of a reward.
    static std::string GetLocalisedTitle(const GameReward& reward, Tarnwick::Core::LocalizationModule& localization);

private:
    void OnDestroy() override;
    void SetLook();
    void SetPrice();
    bool CanPay() const;
    void OnClick();
    std::string Localize(const std::string& id) const;

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::CanvasGroup> m_RewardCanvasGroup;
    Engine::Ref<Engine::Text> m_Amount;
    Engine::Ref<Engine::Text> m_PurchaseLimit;
    Engine::Ref<Engine::GameObject> m_BuyLook;
    Engine::Ref<Engine::Image> m_CurrencyIcon;
    Engine::Ref<Engine::Text> m_CurrencyValue;
    Engine::Ref<Engine::GameObject> m_OutOfStock;
    Engine::Ref<Engine::GameObject> m_LockedLook;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    Engine::Ref<RewardManagerGui> m_RewardManagerGui;
    Engine::Ref<StoreItem> m_StoreItem;
    int32_t m_StoreIndex = 0;
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo
