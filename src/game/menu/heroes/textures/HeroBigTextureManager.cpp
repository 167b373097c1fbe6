/*
 * Loads pictures onto raw images, one at a time or as a group behind a single indicator. Both
 * paths hide the images, turn the indicator on, download missing content, run the first callback,
 * load the textures, run the second callback and turn the indicator off. The token is checked
 * after each of these waits, and a cancelled request stops there without further changes. A single
 * request whose record already names the wanted texture goes to ShowWhenLoaded instead, which
 * starts no load.
 */
#include "game/menu/heroes/textures/HeroBigTextureManager.h"

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/RawImage.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/assets/DownloadEvents.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(HeroBigTextureManager);

namespace {
// The indicator is optional, so a null object is simply skipped.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
// The callbacks default to an empty std::function, and calling an empty one throws.
void Run(const HeroBigTextureManager::Callback& callback) {
    if (callback) callback();
}
}  // namespace

void HeroBigTextureManager::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader,
                                      Engine::Ref<Tarnwick::Core::MenuTexturesLoader> menuTexturesLoader) {
    // Without an assets loader DownloadData returns at once and the texture load goes ahead
    // directly.
    m_AssetsLoader = std::move(assetsLoader.value);
    m_MenuTexturesLoader = std::move(menuTexturesLoader);
}

// Compares only the reference, not the arrived flag that ShowWhenLoaded waits for. An empty record
// matches no hero.
bool HeroBigTextureManager::IsLoaded(const Hero& hero, const LoadedTexture& loadedTexture) {
    return loadedTexture.reference && *loadedTexture.reference == hero.textureAsset();
}

bool HeroBigTextureManager::IsAllLoaded(const Heroes& heroes, const LoadedTextures& loadedTextures) {
    // Stops at the shorter list; the group load checks for equal sizes before it calls this. With
    // heroes A, none, B and records for A, anything, C the second entry is skipped and the third
    // makes the result false.
    for (size_t i = 0; i < heroes.size() && i < loadedTextures.size(); ++i) {
        if (!heroes[i]) continue;
        if (!loadedTextures[i] || !IsLoaded(*heroes[i], *loadedTextures[i])) return false;
    }
    return true;
}

Engine::Task<> HeroBigTextureManager::SetUpHeroTextureAsync(Engine::Ref<Hero> hero, Engine::Ref<Engine::RawImage> image,
                                                            Engine::Ref<Engine::GameObject> loading,
                                                            Engine::Ref<LoadedTexture> loadedTexture,
                                                            Engine::CancellationToken token,
                                                            Callback beforeLoadingTexture,
                                                            Callback afterLoadingTexture) {
    // The hero is dereferenced here, before any task exists, so it must not be null.
    // HeroBigPicture::Show checks this before it calls.
    return SetUpTextureAsync(hero->textureAsset(), std::move(image), std::move(loading), std::move(loadedTexture),
                             std::move(token), std::move(beforeLoadingTexture), std::move(afterLoadingTexture));
}

// The parameters are taken by value because the coroutine outlives the call: its frame must own
// the handles, token and callbacks across each wait.
Engine::Task<> HeroBigTextureManager::SetUpTextureAsync(Engine::AssetReference texture,
                                                        Engine::Ref<Engine::RawImage> image,
                                                        Engine::Ref<Engine::GameObject> loading,
                                                        Engine::Ref<LoadedTexture> loadedTexture,
                                                        Engine::CancellationToken token, Callback beforeLoadingTexture,
                                                        Callback afterLoadingTexture) {
    if (loadedTexture->reference == texture) {
        co_await ShowWhenLoaded(std::move(texture), std::move(image), std::move(loading), std::move(loadedTexture),
                                std::move(token));
        co_return;
    }
    // Hidden before the first wait, so the previous picture does not stay visible while the new
    // one is fetched.
    image->gameObject().SetActive(false);
    SetActive(loading, true);
    co_await DownloadData({texture.key}, token);
    // The indicator is left on deliberately: if a request for A is cancelled by one for B, both
    // share the indicator, and A switching it off would hide it while B is still loading.
    if (token.IsCancellationRequested()) co_return;
    Run(beforeLoadingTexture);
    co_await m_MenuTexturesLoader->SetTextureTask(texture, loadedTexture, image);
    if (token.IsCancellationRequested()) co_return;
    Run(afterLoadingTexture);
    SetActive(loading, false);
}

Engine::Task<> HeroBigTextureManager::ShowWhenLoaded(Engine::AssetReference texture,
                                                     Engine::Ref<Engine::RawImage> image,
                                                     Engine::Ref<Engine::GameObject> loading,
                                                     Engine::Ref<LoadedTexture> loadedTexture,
                                                     Engine::CancellationToken token) {
    // A request for another hero may have hidden the picture without replacing it, or a load of this one may still
    // be on its way: the latest request ends with the picture shown and the indicator hidden, loading nothing.
    const auto settled = [texture, image, loadedTexture, token] {
        // Any one of four conditions ends the wait, and only the last means success. A changed
        // reference means another request has taken over the record, so this one would otherwise
        // wait for an arrival that is no longer its own.
        return token.IsCancellationRequested() || !image || loadedTexture->reference != texture ||
               loadedTexture->arrived;
    };
    if (!settled()) co_await Engine::Wait::Until(settled);
    // The wait does not tell which condition ended it, so the failing ones are tested again before
    // the image is touched.
    if (token.IsCancellationRequested() || !image || loadedTexture->reference != texture || !loadedTexture->arrived)
        co_return;
    image->gameObject().SetActive(true);
    SetActive(loading, false);
}

// The caller gets no task to await; it follows the request through the callbacks and stops it
// through the token.
void HeroBigTextureManager::SetUpHeroTexture(Engine::Ref<Hero> hero, Engine::Ref<Engine::RawImage> image,
                                             Engine::Ref<Engine::GameObject> loading,
                                             Engine::Ref<LoadedTexture> loadedTexture, Engine::CancellationToken token,
                                             Callback beforeLoadingTexture, Callback afterLoadingTexture) {
    SetUpHeroTextureAsync(std::move(hero), std::move(image), std::move(loading), std::move(loadedTexture),
                          std::move(token), std::move(beforeLoadingTexture), std::move(afterLoadingTexture))
        .Forget();
}

Engine::Task<> HeroBigTextureManager::SetUpHeroesTexturesAsync(
    Heroes heroes, Images images, Engine::Ref<Engine::GameObject> loading, LoadedTextures loadedTextures,
    Engine::CancellationToken token, Callback beforeLoadingTexture, Callback afterLoadingTexture) {
    // The lists are matched by index, so three heroes with three images but two records are
    // refused before any image, indicator or callback is touched.
    if (heroes.size() != images.size() || heroes.size() != loadedTextures.size()) {
        Engine::Log::Error("Wrong number of something. Heroes:{} Images:{} States:{}", heroes.size(), images.size(),
                           loadedTextures.size());
        co_return;
    }
    // Nothing to load: images and indicator stay as they are and neither callback runs.
    if (IsAllLoaded(heroes, loadedTextures)) co_return;
    // Covers the images of empty hero entries too, so every image must be non-null even where its
    // hero is not.
    for (const auto& image : images) image->gameObject().SetActive(false);
    SetActive(loading, true);
    std::vector<std::string> keys;
    // Empty entries add no key, so heroes A, none, B give two keys. The keys serve only the
    // download; the loads below go back to the hero index to find the right image and record.
    for (const auto& hero : heroes)
        if (hero) keys.push_back(hero->textureAsset().key);
    co_await DownloadData(std::move(keys), token);
    if (token.IsCancellationRequested()) co_return;
    Run(beforeLoadingTexture);
    std::vector<Engine::Task<>> loads;
    for (size_t i = 0; i < heroes.size(); ++i)
        if (heroes[i])
            loads.push_back(
                m_MenuTexturesLoader->SetTextureTask(heroes[i]->textureAsset(), loadedTextures[i], images[i]));
    // The group has one indicator, so every load is awaited before it is switched off.
    for (auto& load : loads) co_await std::move(load);
    if (token.IsCancellationRequested()) co_return;
    Run(afterLoadingTexture);
    SetActive(loading, false);
}

void HeroBigTextureManager::SetUpHeroesTextures(Heroes heroes, Images images, Engine::Ref<Engine::GameObject> loading,
                                                LoadedTextures loadedTextures, Engine::CancellationToken token,
                                                Callback beforeLoadingTexture, Callback afterLoadingTexture) {
    SetUpHeroesTexturesAsync(std::move(heroes), std::move(images), std::move(loading), std::move(loadedTextures),
                             std::move(token), std::move(beforeLoadingTexture), std::move(afterLoadingTexture))
        .Forget();
}

Engine::Task<> HeroBigTextureManager::DownloadData(std::vector<std::string> keys, Engine::CancellationToken token) {
    if (!m_AssetsLoader) co_return;
    // The keys are not moved here because the download below needs them again.
    const int64_t size = co_await m_AssetsLoader->GetDownloadSize(keys);
    // Cancellation is checked before the download starts, since PreDownload is not given the token
    // and runs on once begun.
    if (size <= 0 || token.IsCancellationRequested()) co_return;
    auto args = Engine::New<Tarnwick::Core::DownloadArgs>();
    args->backgroundDownload = true;
    args->askUser = false;
    // The load follows whether or not the download succeeded; the texture loader shows what it can.
    co_await m_AssetsLoader->PreDownload(std::move(keys), args);
}

void HeroBigTextureManager::UnloadTexture(const Engine::Ref<Engine::RawImage>& image,
                                          const Engine::Ref<Engine::GameObject>& loading,
                                          const Engine::Ref<LoadedTexture>& loadedTexture) {
    // The indicator stays on after unloading. A caller that wants an empty frame switches it off
    // itself, as HeroBigPictureGui::ShowPicture does for a null hero.
    SetActive(loading, true);
    m_MenuTexturesLoader->SetTexture(std::nullopt, loadedTexture, image);
}

void HeroBigTextureManager::UnloadTextures(const Images& images, const Engine::Ref<Engine::GameObject>& loading,
                                           const LoadedTextures& loadedTextures) {
    // Checked before the indicator is touched, so a mismatch leaves everything as it was.
    if (images.size() != loadedTextures.size()) {
        Engine::Log::Error("Wrong number of something. Images:{} States:{}", images.size(), loadedTextures.size());
        return;
    }
    SetActive(loading, true);
    for (size_t i = 0; i < images.size(); ++i)
        m_MenuTexturesLoader->SetTexture(std::nullopt, loadedTextures[i], images[i]);
}

}  // namespace Kelvo
