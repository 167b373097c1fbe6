#pragma once
#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Kelvo {

/// One emblem in the emblem picker, highlighted while it is the chosen one; a tap chooses it.
class AllianceEmblemRecord : public Engine::Component {
public:
    using Select = std::function<void(int32_t)>;

    static void Describe(Engine::Type<AllianceEmblemRecord>& type);
    void Initialize(int32_t emblem, int32_t currentEmblem, Select selectEmblem);
    void BeforeHide();
    int32_t emblem() const { return m_Emblem; }

private:
    void OnDestroy() override;

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::GameObject> m_Highlight;
    Engine::Ref<Engine::Image> m_Texture;
    int32_t m_Emblem = 0;
    Select m_SelectEmblem;
    bool m_Connected = false;
};

}  // namespace Kelvo
