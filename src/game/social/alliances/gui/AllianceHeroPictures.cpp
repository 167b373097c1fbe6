/*
 * Resolves the configured hero ids to heroes, fetches their pictures' assets in advance and loads
 * the textures into the images. PreDownload only prepares assets; Show and Hide do the loading and
 * unloading, sharing the texture slots and the cancellation source of the running load. Each
 * dependency may be absent, and the step that needs it is then skipped.
 */
#include "game/social/alliances/gui/AllianceHeroPictures.h"

#include "engine/ui/RawImage.h"
#include "framework/core/assets/AssetsLoader.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"

namespace Kelvo {

KELVO_REGISTER(AllianceHeroPictures);

void AllianceHeroPictures::Describe(Engine::Type<AllianceHeroPictures>& type) {
    type.Name("Kelvo::AllianceHeroPictures")
        .Base<Engine::Component>()
        .Field("m_HeroIds", &AllianceHeroPictures::m_HeroIds)
        .Field("m_HeroImages", &AllianceHeroPictures::m_HeroImages);
}

void AllianceHeroPictures::Construct(Engine::Optional<Engine::Ref<HeroManager>> heroes,
                                     Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroTextures,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader) {
    m_Heroes = std::move(heroes.value);
    m_HeroTextures = std::move(heroTextures.value);
    m_AssetsLoader = std::move(assetsLoader.value);
}

// Ids the hero manager doesn't know are left out, so the result can be shorter than m_HeroIds;
// without a manager it is empty.
std::vector<std::string> AllianceHeroPictures::TextureKeys() const {
    std::vector<std::string> keys;
    if (!m_Heroes) return keys;
    for (const std::string& id : m_HeroIds)
        if (const auto hero = m_Heroes->GetHero(id)) keys.push_back(hero->textureAsset().key);
    return keys;
}

Engine::Task<bool> AllianceHeroPictures::PreDownload(std::string debugName) {
    // Without a loader every picture is built in.
    if (!m_AssetsLoader) co_return true;
    auto args = Engine::New<Tarnwick::Core::DownloadArgs>();
    args->debugName = std::move(debugName);
    args->dialogText = "ID_DownloadRequiredToOpenGui";
    co_return co_await m_AssetsLoader->PreDownloadAndQueueAsync(TextureKeys(), args);
}

void AllianceHeroPictures::Show() {
    if (m_Loading) m_Loading->Cancel();
    m_Loading.emplace();
    if (!m_HeroTextures || !m_Heroes) return;
    // One slot per image; the slots are kept and reused by later calls, and Hide needs the same
    // ones to unload.
    while (m_LoadedTextures.size() < m_HeroImages.size())
        m_LoadedTextures.push_back(Engine::New<Tarnwick::Core::MenuTexturesLoader::LoadedTexture>());
    HeroBigTextureManager::Heroes heroes;
    // An unknown id adds a null here instead of being skipped, so each hero keeps the position of
    // its id.
    for (const std::string& id : m_HeroIds) heroes.push_back(m_Heroes->GetHero(id));
    m_HeroTextures->SetUpHeroesTextures(std::move(heroes), m_HeroImages, nullptr, m_LoadedTextures, m_Loading->Token());
}

void AllianceHeroPictures::Hide() {
    // Cancelled before the unloading below, so the load is told to stop before its slots are
    // emptied.
    if (m_Loading) m_Loading->Cancel();
    m_Loading.reset();
    if (m_HeroTextures) m_HeroTextures->UnloadTextures(m_HeroImages, nullptr, m_LoadedTextures);
}

}  // namespace Kelvo
