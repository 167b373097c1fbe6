#pragma once
#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"

namespace Engine {
class Container;
}

namespace Kelvo {

/// Paces the game to a steady 60 frames a second from the moment the core scene wakes.
class KelvoCoreGameManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<KelvoCoreGameManager>& type) {
        type.Name("Kelvo::KelvoCoreGameManager").Base<Tarnwick::Core::GameManager>();
    }
    static constexpr int kTargetFrameRate = 60;

    /// Keeps the scene's container.
    void Construct();

private:
    void Awake() override;

    Engine::Ref<Engine::Container> m_Container;
};

}  // namespace Kelvo
