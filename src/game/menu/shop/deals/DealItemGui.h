#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GuiPool;
class LocalizationModule;
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DealItem;
class GameReward;
class RewardCardGui;
class StoreLockLook;

/// A deal card of the deals tab: its title, reward cards, VIP bonus and extra value, its purchase limit, and its
/// price, its sold-out mark or the requirements that would unlock it. A tap buys it. The small card shows a deal
/// of one reward, the wide card one of several.
class DealItemGui : public Engine::Component {
public:
    static void Describe(Engine::Type<DealItemGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds);

    void Initialize(Engine::Ref<DealItem> item);
    void BeforeHide();

    static constexpr float kDimmedAlpha = 0.5f;

protected:
    /// The card's title of its rewards.
    virtual std::string Title(const DealItem& item) const = 0;
    /// Rents the card's reward cards on first use; x is each card's place in the reward area.
    virtual std::vector<float> RewardCardPlaces() const = 0;
    Tarnwick::Core::LocalizationModule* localization() const { return m_Localization.get(); }

private:
    void OnDestroy() override;
    void InitializeRewards();
    void InitializeLook();
    void InitializePrice();
    void InitializeLocked();
    std::string PurchaseLimitText() const;
    void OnBuyClicked();
    void ReturnRewardCards();
    std::string Localize(const char* id) const;

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::CanvasGroup> m_RewardCanvasGroup;
    Engine::Ref<Engine::GameObject> m_VipRewardPart;
    Engine::Ref<Engine::Text> m_VipText;
    Engine::Ref<Engine::Text> m_PurchaseLimit;
    Engine::Ref<Engine::GameObject> m_RedNotification;
    Engine::Ref<Engine::GameObject> m_GreenNotification;
    Engine::Ref<Engine::GameObject> m_ValuePart;
    Engine::Ref<Engine::Text> m_ValueText;
    Engine::Ref<Engine::GameObject> m_BuyLook;
    Engine::Ref<Engine::GameObject> m_LoadingPrice;
    Engine::Ref<Engine::Text> m_PriceText;
    Engine::Ref<Engine::GameObject> m_OutOfStock;
    Engine::Ref<Engine::GameObject> m_LockedLook;
    Engine::Ref<StoreLockLook> m_LockLook;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_StorePurchase;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<DealItem> m_DealItem;
    std::vector<Engine::Ref<RewardCardGui>> m_RewardRecords;
    bool m_ConnectedEvents = false;
};

/// A deal of one reward, titled by that reward.
class SmallDealItemGui final : public DealItemGui {
public:
    static void Describe(Engine::Type<SmallDealItemGui>& type) {
        type.Name("Kelvo::SmallDealItemGui").Base<DealItemGui>();
    }

protected:
    std::string Title(const DealItem& item) const override;
    std::vector<float> RewardCardPlaces() const override { return {0}; }
};

/// A deal of several rewards: up to three of them as cards, all of them named in its title.
class WideDealItemGui final : public DealItemGui {
public:
    static void Describe(Engine::Type<WideDealItemGui>& type) {
        type.Name("Kelvo::WideDealItemGui").Base<DealItemGui>();
    }

    /// The rewards' titles in order, joined by the highlighted joining word.
    static std::string CreateTitle(const std::vector<Engine::Ref<GameReward>>& rewards,
                                   Tarnwick::Core::LocalizationModule& localization);

protected:
    std::string Title(const DealItem& item) const override;
    std::vector<float> RewardCardPlaces() const override { return {-160, 0, 160}; }
};

}  // namespace Kelvo
