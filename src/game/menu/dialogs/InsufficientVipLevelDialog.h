#pragma once
#include <string>

#include "game/menu/dialogs/RequirementDialog.h"

namespace Engine {
class RawImage;
class Text;
class TypeInfo;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DialogCache;
class ShopScreen;
class VipManager;

/// A daily allowance bounded by the VIP level is used up and a higher level raises it: the player's VIP badge
/// beside the level needed, what that level gives, and the way to the gold shop. The allowance is the VIP bonus
/// kind in the dialog cache.
class InsufficientVipLevelDialog : public RequirementDialog {
public:
    static void Describe(Engine::Type<InsufficientVipLevelDialog>& type);
    void Construct(Engine::Ref<VipManager> vipManager, Engine::Ref<DialogCache> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    static constexpr const char* kTexture = "kelvo-menu-vip-background-big";
    /// The bonus class of a kind and the text that says what the next level gives; none for a kind without one.
    struct Bonus {
        const Engine::TypeInfo* bonusClass = nullptr;
        const char* description = nullptr;
    };
    static Bonus BonusOf(int vipBonusType);

protected:
    void Show() override;
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;

private:
    int NextLevel() const;
    void OnGoldShop();

    Engine::Ref<Engine::RawImage> m_LeftVipTexture;
    Engine::Ref<Engine::Text> m_LeftVipLevelText;
    Engine::Ref<Engine::RawImage> m_RightVipTexture;
    Engine::Ref<Engine::Text> m_RightVipLevelText;
    Engine::Ref<Engine::Text> m_DescriptionText;
    Engine::Ref<Engine::Button> m_GoldShopButton;

    Engine::Ref<VipManager> m_VipManager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIReference<ShopScreen>> m_ShopScreen;
    std::string m_LeftLoadedTexture;
    std::string m_RightLoadedTexture;
};

}  // namespace Kelvo
