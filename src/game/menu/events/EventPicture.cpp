/*
 * Shows or hides the remote picture of an event together with its loading mark, handing all
 * texture work to the loader.
 */
#include "game/menu/events/EventPicture.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "game/liveops/events/RegularEvent.h"

namespace Kelvo {

void EventPicture::Load(Tarnwick::Core::MenuTexturesLoader& loader, const RegularEvents::RegularEvent& event,
                        std::string& loadedTexture, Engine::RawImage& image, Engine::GameObject& loading) {
    if (event.hasImage()) {
        // The loading mark, the event's emblem, stands until the picture has arrived.
        loader.SetRemoteTexture(event.textureId(), loadedTexture, image, loading);
        return;
    }
    loader.SetRemoteTexture({}, loadedTexture, image, loading);
    // Both are hidden after the loader call, so that this has the last word on them whatever the
    // call did to their visibility.
    image.gameObject().SetActive(false);
    loading.SetActive(false);
}

}  // namespace Kelvo
