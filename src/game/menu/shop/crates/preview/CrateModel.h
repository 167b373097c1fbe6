#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/world/animation/SceneAnimator.h"

namespace Kelvo {

/// The root of a crate's model: it lets the model's opening play and tells when the crate bursts, which its
/// opening clip marks with an event.
class CrateModel : public Engine::Component {
public:
    static void Describe(Engine::Type<CrateModel>& type) {
        type.Name("Kelvo::CrateModel")
            .Base<Engine::Component>()
            .Field("m_CrateAnimator", &CrateModel::m_CrateAnimator)
            .Method("CrateOpened", &CrateModel::CrateOpened);
    }

    void SetCanOpenCrate(bool value) {
        if (m_CrateAnimator) m_CrateAnimator->SetBool("CanOpenCrate", value);
    }
    /// Called by the opening clip at the burst.
    void CrateOpened() { Opened.Raise(); }

    Engine::Event<> Opened;

protected:
    Engine::Ref<Engine::SceneAnimator> m_CrateAnimator;
};

}  // namespace Kelvo
