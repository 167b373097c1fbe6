#pragma once
#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class FindCurrencyDialog;
class RaidInfoDialog;
class RaidManager;
class Wallet;

/// Shown for a hero that is away on a raid, or back and demotivated: it names the hero's state and offers the way
/// to the raid, or motivating the hero with raid stimulation packs or hard currency. The raid manager names the
/// hero and the state.
class HeroOnRaidDialog : public Tarnwick::Core::GUIDialog {
public:
    enum class Type : int32_t { OnRaid = 0, Demotivated = 1 };

    static void Describe(Engine::Type<HeroOnRaidDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<RaidManager>> raidManager, Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

private:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnGoToRaidClicked();
    void OnMotivateHardClicked();
    void OnMotivatePacksClicked();
    void OnCloseClicked();

    Engine::Ref<Engine::Text> m_HeroName;
    Engine::Ref<Engine::Image> m_HeroImage;
    Engine::Ref<Engine::Text> m_StateText;
    Engine::Ref<Engine::GameObject> m_OnRaidPart;
    Engine::Ref<Engine::Text> m_RaidText;
    Engine::Ref<Engine::Button> m_GoToRaidButton;
    Engine::Ref<Engine::GameObject> m_DemotivatedPart;
    Engine::Ref<Engine::Text> m_MotivationsText;
    Engine::Ref<Engine::Button> m_MotivateHardButton;
    Engine::Ref<Engine::Text> m_MotivateHardPrice;
    Engine::Ref<Engine::Button> m_MotivatePacksButton;
    Engine::Ref<Engine::Text> m_MotivatePacksPrice;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<RaidManager> m_RaidManager;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<RaidInfoDialog>> m_RaidInfoDialog;
    bool m_Connected = false;
};

}  // namespace Kelvo
