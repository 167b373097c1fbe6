/*
 * Puts a hero's picture on an image once its download succeeds, and takes it off again. Show and
 * Clear keep no state of their own: the caller owns the LoadedTexture record and must pass the
 * same one to both.
 */
#include "game/menu/support/rating/RateUsHeroPicture.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"

namespace Kelvo {

// The parameters are taken by value because the coroutine can outlive the call that started it.
Engine::Task<> RateUsHeroPicture::Show(Engine::Ref<HeroManager> heroes,
                                       Engine::Ref<Tarnwick::Core::MenuTexturesLoader> loader, std::string heroId,
                                       Engine::Ref<Engine::RawImage> image, Engine::Ref<LoadedTexture> loaded) {
    if (!image) co_return;
    image->gameObject().SetActive(false);
    const auto hero = heroes ? heroes->GetHero(heroId) : nullptr;
    // The download is awaited only when both the hero and the loader exist.
    if (!hero || !loader || !co_await hero->PreDownloadHeroTexture()) co_return;
    image->gameObject().SetActive(true);
    loader->SetTexture(hero->textureAsset(), loaded, image);
}

void RateUsHeroPicture::Clear(Tarnwick::Core::MenuTexturesLoader* loader, const Engine::Ref<Engine::RawImage>& image,
                              const Engine::Ref<LoadedTexture>& loaded) {
    if (loader && image) loader->SetTexture(std::nullopt, loaded, image);
}

}  // namespace Kelvo
