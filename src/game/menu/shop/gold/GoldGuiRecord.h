#pragma once
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class ConfirmDialog;
class GoldStore;
class GoldStoreItem;
class GoldStoreItemLook;
class SaleGui;
namespace Sales {
class Sale;
}

/// One gold pack in the gold tab: its picture and name by size, its gold with the free share and the first
/// purchase's double, the VIP points it brings and the store's price. A tap starts the store purchase; while the
/// store has no price the tap says the store is not responding.
class GoldGuiRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<GoldGuiRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<GoldStore>> goldStore,
                   Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog);

    void Initialize(Engine::Ref<GoldStoreItem> data, Engine::Ref<GoldStoreItemLook> goldStoreItemLook,
                    Engine::Ref<Sales::Sale> bonusSale);
    void BeforeHide();
    const Engine::Ref<GoldStoreItem>& data() const { return m_Data; }

private:
    void OnDestroy() override;
    void SetGold();
    void SetVipLine();
    void SetPrice();
    void OnClick();
    std::string Localize(const std::string& id) const;

    Engine::Ref<Engine::GameObject> m_HotPart;
    Engine::Ref<Engine::Image> m_BigImage;
    Engine::Ref<Engine::GameObject> m_FreePart;
    Engine::Ref<Engine::Text> m_FreeValue;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_GoldValue;
    Engine::Ref<Engine::Text> m_BonusGoldValue;
    Engine::Ref<Engine::GameObject> m_FirstPurchaseBonusGoldPart;
    Engine::Ref<Engine::Text> m_DoubleText;
    Engine::Ref<Engine::RectTransform> m_VipPart;
    Engine::Ref<Engine::Text> m_VipText;
    Engine::Ref<Engine::RectTransform> m_VipIcon;
    Engine::Ref<Engine::Text> m_VipValue;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Text> m_PriceText;
    Engine::Ref<Engine::GameObject> m_LoadingPrice;
    Engine::Ref<SaleGui> m_BonusSaleGui;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<GoldStore> m_GoldStore;
    Engine::Ref<ConfirmDialog> m_ConfirmDialog;
    Engine::Ref<GoldStoreItemLook> m_GoldStoreItemLook;
    Engine::Ref<GoldStoreItem> m_Data;
    Engine::Ref<Sales::Sale> m_BonusSale;
    bool m_ClickConnected = false;
};

}  // namespace Kelvo
