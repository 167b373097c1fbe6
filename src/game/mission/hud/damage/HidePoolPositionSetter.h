#pragma once
#include "framework/core/scenes/GameManager.h"

namespace Kelvo {

class HudCamera;
class KelvoPool;

/// Tells the HUD's hide pools (damage numbers, special hits, world health bars) to park their idle records under
/// the HUD camera, beyond the bottom-left corner of the screen, where they stay active but unseen.
class HidePoolPositionSetter : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<HidePoolPositionSetter>& type);
    void Construct(Engine::Ref<HudCamera> hudCamera, Engine::Ref<KelvoPool> pool);

    Engine::Task<> InitAsync() override;

private:
    /// Frames the HUD's canvas takes at most to frame its camera.
    static constexpr int kFramingFrames = 10;

    Engine::Task<> ParkWhenFramed();
    template <class T>
    void Park(Engine::Transform& parent, Engine::Vector3 hidePosition);

    Engine::Ref<HudCamera> m_HudCamera;
    Engine::Weak<KelvoPool> m_Pool;
};

}  // namespace Kelvo
