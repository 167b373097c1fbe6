#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/modes/zones/gui/DarkZoneStageLockedGui.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class EventAggregator;
class GUIMenu;
class GUIModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AbyssalZoneStage;
class AbyssalZoneStageLockedEvent;
class DarkZoneManager;
class DarkZoneResetDialog;
class FindCurrencyDialog;
class Wallet;
class WalletData;

/// The cover over an abyssal stage that cannot be played yet: until the stage before it is won it says so; then
/// it offers the stage for its tickets, or for nothing when it costs none. From either, the player may renew the
/// whole dark zone instead.
class AbyssalZoneStageLockedGui : public DarkZoneStageLockedGui {
public:
    static void Describe(Engine::Type<AbyssalZoneStageLockedGui>& type);
    void Construct(Engine::Ref<DarkZoneManager> darkZoneManager, Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Optional<Engine::Ref<Wallet>> wallet = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::EventAggregator>> eventAggregator = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {});

    void FirstInitialize();
    /// Covers `stage` while it is locked or not bought, with the part that fits; none fades the cover out.
    void Initialize(const Engine::Ref<AbyssalZoneStage>& stage);
    /// What a stage on sale for tickets tells the offers: its number and whether the wallet can pay for it; none
    /// for a stage not open yet, bought already or free.
    static Engine::Ref<AbyssalZoneStageLockedEvent> LockedEvent(const AbyssalZoneStage* stage,
                                                                const WalletData* wallet);

private:
    void OnDestroy() override;
    void ShowPrice(int32_t price);
    void OnUnlockButtonClicked();
    void OnRenewButtonClicked();

    Engine::Ref<Engine::GameObject> m_PreviousStageNotFinished;
    Engine::Ref<Engine::GameObject> m_CurrentStageNotBought;
    Engine::Ref<Engine::GameObject> m_PricePart;
    Engine::Ref<Engine::Image> m_PriceImage;
    Engine::Ref<Engine::Text> m_PriceText;
    Engine::Ref<Engine::Button> m_UnlockButton;
    Engine::Ref<Engine::GameObject> m_FreePart;
    Engine::Ref<Engine::Button> m_FreeUnlockButton;
    Engine::Ref<Engine::Button> m_RenewDarkZoneButton;

    Engine::Ref<DarkZoneManager> m_DarkZoneManager;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Ref<Tarnwick::Core::GUIReference<DarkZoneResetDialog>> m_ResetDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;
    Engine::Ref<AbyssalZoneStage> m_CurrentStage;
    int32_t m_AbyssalStagePrice = 0;
    bool m_Connected = false;
};

}  // namespace Kelvo
