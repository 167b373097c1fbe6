/*
 * Declares the part of the settings tab that renames an alliance: a name field and a tag field
 * that share one change button and one gold price. The tab drives it by calling FirstInitialize,
 * Initialize and ShowPlaceholders from its own methods of the same names, and Release when it is
 * destroyed. Its services come in through Construct.
 */
#pragma once
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Engine {
class Button;
class InputField;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class LocalizationModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class AllianceManager;
}  // namespace Kelvo::Alliances

namespace Kelvo {

class AllianceNameGuiManager;
class FindCurrencyDialog;
class InputErrorLookGui;
class PreloadedNameCharactersManager;
class Wallet;

/// The settings tab's name and tag: both checked as they are typed, as on the create screen, and changed for the
/// server's price in gold (the first change is free), which is spent only once the server took the new name.
class AllianceSettingNameAndTagGui : public Engine::Component {
public:
    static void Describe(Engine::Type<AllianceSettingNameAndTagGui>& type);
    // Each service arrives as an Optional, so its value may be empty. Only characters has a
    // default and may be left out by the caller.
    void Construct(Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                   Engine::Optional<Engine::Ref<AllianceNameGuiManager>> names,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<PreloadedNameCharactersManager>> characters = {});
    void FirstInitialize();
    void Initialize();
    void UpdateButtonLook();
    void SetChangeNameGoldPrice();
    // The tab calls this on every update, so it has to stay cheap and give the same result when
    // repeated.
    void ShowPlaceholders();
    // The tab calls this from OnDestroy, and only if its own FirstInitialize has run, so the two
    // calls pair up.
    void Release();

private:
    void OnNameChanged(const std::string& text);
    void OnNameLeft(const std::string& text);
    void OnTagChanged(const std::string& text);
    void TellNames();
    bool IsChanged() const;
    // A click handler can't await, so the task is started and let go; the click returns without an
    // outcome.
    void OnChangeNameClicked() { ChangeName().Forget(); }
    Engine::Task<> ChangeName();

    Engine::Ref<Engine::InputField> m_NameField;
    Engine::Ref<Engine::Text> m_NamePlaceholderText;
    Engine::Ref<InputErrorLookGui> m_NameError;
    Engine::Ref<Engine::InputField> m_TagField;
    Engine::Ref<Engine::Text> m_TagPlaceholderText;
    Engine::Ref<InputErrorLookGui> m_TagError;
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::Button> m_ChangeNameButton;
    Engine::Ref<Engine::GameObject> m_GoldFreePart;
    Engine::Ref<Engine::GameObject> m_GoldPricePart;
    Engine::Ref<Engine::Text> m_GoldPrice;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<PreloadedNameCharactersManager> m_Characters;
    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    Engine::Ref<AllianceNameGuiManager> m_Names;
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;
    bool m_Connected = false;
};

}  // namespace Kelvo
