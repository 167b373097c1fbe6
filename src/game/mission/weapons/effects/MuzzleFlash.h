#pragma once
#include "engine/scene/Component.h"

namespace Kelvo {

/// A flash at a muzzle: each shot shows it for a moment, turned by a random roll.
class MuzzleFlash : public Engine::Component {
public:
    static void Describe(Engine::Type<MuzzleFlash>& type) {
        type.Name("Kelvo::MuzzleFlash").Base<Engine::Component>().Field("showTime", &MuzzleFlash::showTime);
    }
    void Shoot();
    bool isShowing() const { return m_Left > 0; }

    /// Seconds a flash shows.
    float showTime = 0.05f;

private:
    void Awake() override;
    void Update() override;
    void ShowChildren(bool show);

    float m_Left = 0;
};

}  // namespace Kelvo
