#include "game/menu/widgets/sweep/CurrentTimeShaderUpdater.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace Kelvo {

KELVO_REGISTER(CurrentTimeShaderUpdater);

void CurrentTimeShaderUpdater::Awake() {
    // The shared default material is never written; an image that animates carries its own.
    if (auto image = GetComponent<Engine::Image>(); image && image->material() != Engine::UiMaterial::Default())
        m_Material = image->material();
}

void CurrentTimeShaderUpdater::Update() {
    if (m_Material) m_Material->SetFloat("_CurrentTime", static_cast<float>(Engine::Time::realtimeSinceStartup()));
}

}  // namespace Kelvo
