#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Kelvo {

class HeroAssemblyElementGroupGui;
class HeroAssemblyHeroGui;
class HeroAssemblyOperationManager;

/// The hero-assembly operation: a gauge for each element with its gold claim, the featured heroes, and once every
/// gauge is claimed the choice of one hero's cards; hints by the operation's state and its countdown.
class HeroAssemblyDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<HeroAssemblyDialog>& type);
    void Construct(Engine::Ref<HeroAssemblyOperationManager> heroAssemblyOperationManager);

    const std::vector<Engine::Ref<HeroAssemblyElementGroupGui>>& elementGuis() const { return m_ElementGuis; }
    const std::vector<Engine::Ref<HeroAssemblyHeroGui>>& heroGuis() const { return m_HeroGuis; }

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void Update() override;

private:
    void ShowHints();
    void WriteTime(bool forced);
    void OnChanged() { Initialize(); }
    void OnCloseClicked();

    Engine::Ref<Engine::Text> m_ExpireTime;
    std::vector<Engine::Ref<HeroAssemblyElementGroupGui>> m_ElementGuis;
    std::vector<Engine::Ref<HeroAssemblyHeroGui>> m_HeroGuis;
    Engine::Ref<Engine::GameObject> m_GoldHint;
    Engine::Ref<Engine::Text> m_GoldHintText;
    Engine::Ref<Engine::GameObject> m_InfoHintShort;
    Engine::Ref<Engine::GameObject> m_InfoHintLong;
    Engine::Ref<Engine::GameObject> m_ClaimHintLong;
    Engine::Ref<Engine::Text> m_ClaimHintText;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<HeroAssemblyOperationManager> m_HeroAssemblyOperationManager;
    bool m_HasTime = false;
    int64_t m_ShownTime = -1;
    bool m_Connected = false;
};

}  // namespace Kelvo
