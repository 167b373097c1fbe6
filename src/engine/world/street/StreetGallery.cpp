// The street test scene's pages of the driver's gallery.
#include "engine/app/Application.h"
#include "engine/drive/Gallery.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/world/street/StreetPictures.h"

namespace Engine {

namespace {

Gallery::Draw StreetPage(void (*pose)(const StreetPictures::RunFrames&)) {
    // The program's window is the world's already, and the pages after this one draw into it too.
    return [pose](Application& app) {
        Ref<Scene> scene = StreetPictures::Open();
        if (!scene) return WindowImage{};
        // The street's clock: frames of 1/30 s, whatever the driver's own step.
        pose([&app](int frames) {
            for (int i = 0; i < frames; ++i) app.loop().Step(1.0f / 30, false);
        });
        WindowImage picture = app.Picture();
        SceneManager::Unload(*scene);
        return picture;
    };
}

const GalleryRegistration g_Day("world-street-day", "world", StreetPage(&StreetPictures::Day));
const GalleryRegistration g_Night("world-street-night", "world", StreetPage(&StreetPictures::Night));
const GalleryRegistration g_Fight("world-fight", "world", StreetPage(&StreetPictures::Fight));

}  // namespace

}  // namespace Engine
