#pragma once
#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class SoundEntryBase;
class SoundsManager;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class FindCurrencyDialog;
class OutOfVipLevelGuiManager;
class RaidManager;
class Wallet;
namespace Sales {
class Sale;
class SalesManager;
}  // namespace Sales

/// Buys a new set of raids for hard currency: the price, under a running refresh sale, the refreshes left at the
/// VIP level and the time until the raids renew by themselves at midnight.
class RaidRefreshDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<RaidRefreshDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<RaidManager>> raidManager, Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<Sales::SalesManager>> sales,
                   Engine::Optional<Engine::Ref<OutOfVipLevelGuiManager>> outOfVip,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds);

    int32_t price() const;

private:
    void FirstInitialize() override;
    void Initialize() override;
    void Update() override;
    void OnDestroy() override;
    void UpdateTime(bool forced);
    void OnResetClicked();
    void OnCloseClicked();

    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Engine::Text> m_RefreshesText;
    Engine::Ref<Engine::GameObject> m_VipPart;
    Engine::Ref<Engine::Text> m_VipText;
    Engine::Ref<Engine::Text> m_PriceText;
    Engine::Ref<Engine::Button> m_ResetButton;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_ResetSound;

    Engine::Ref<RaidManager> m_RaidManager;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<Sales::SalesManager> m_Sales;
    Engine::Ref<OutOfVipLevelGuiManager> m_OutOfVip;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_Sounds;
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;
    Engine::Ref<Sales::Sale> m_Sale;
    int32_t m_ShownUnits = -1;
    bool m_Connected = false;
};

}  // namespace Kelvo
