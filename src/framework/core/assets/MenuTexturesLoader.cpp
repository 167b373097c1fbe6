/*
 * Puts large textures on raw images by three routes: built-in pictures counted by name, catalogue
 * references whose bundles may have to be fetched, and remote textures and atlases that may have
 * to be downloaded. The caller passes in the record of what its image shows; each setter compares
 * it with the new request and gives the old texture back before loading the new one. A built-in
 * picture is put on within the call. A remote one may not be there yet: the image then stays
 * hidden, and the caller asks again after the ready event.
 */
#include "framework/core/assets/MenuTexturesLoader.h"

#include "engine/assets/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"

namespace Tarnwick::Core {

KELVO_REGISTER(MenuTexturesLoader);

// The starting count of 1 stands for the user who caused the load. `m_Texture` is declared before
// `m_Path`, so the load reads `path` before it is moved away.
LoadedResource::LoadedResource(std::string path)
    : m_Texture(Engine::Assets::Load<Engine::Texture>(path)), m_Path(std::move(path)) {}

void LoadedResource::IncreaseUsage() {
    // The old count is tested: 0 to 1 reloads what `Free` dropped, 1 to 2 only counts.
    if (m_Instances++ == 0) m_Texture = Engine::Assets::Load<Engine::Texture>(m_Path);
}

void LoadedResource::Free() {
    // With two users the first call goes from 2 to 1 and returns; the second reaches 0 and
    // releases. The entry stays in the loader's map, ready to be reloaded.
    if (--m_Instances != 0 || !m_Texture) return;
    Engine::Assets::Release<Engine::Texture>(m_Path);
    m_Texture = {};
}

void MenuTexturesLoader::SetTexture(const std::string& textureName, std::string& loadedTextureName,
                                    Engine::RawImage& image) {
    // An empty name is let through even when nothing is loaded, so that the image still gets
    // hidden below.
    if (!textureName.empty() && textureName == loadedTextureName) return;
    if (!loadedTextureName.empty()) FreeTexture(loadedTextureName, image);
    loadedTextureName = textureName;
    if (!textureName.empty()) LoadTexture(textureName, image);
    image.gameObject().SetActive(!textureName.empty());
}

void MenuTexturesLoader::LoadTexture(const std::string& name, Engine::RawImage& image) {
    auto found = m_LoadedTextures.find(name);
    if (found != m_LoadedTextures.end()) {
        found->second->IncreaseUsage();
    } else {
        // Names without an extension (as windows give them) are the built-in PNG pictures.
        const bool bare = name.find('.') == std::string::npos;
        // "shop" loads "Textures/Menu/shop.png", while "shop.jpg" keeps its extension. The key is
        // the name as given, so "shop" and "shop.png" are counted apart.
        m_LoadedTextures[name] = Engine::New<LoadedResource>(kPathToFolder + name + (bare ? ".png" : ""));
    }
    image.SetTexture(m_LoadedTextures.at(name)->texture());
}

void MenuTexturesLoader::FreeTexture(std::string& name, Engine::RawImage& image) {
    auto found = m_LoadedTextures.find(name);
    if (found != m_LoadedTextures.end()) {
        found->second->Free();
        name.clear();
    }
    image.SetTexture({});
}

void MenuTexturesLoader::SetTexture(std::optional<Engine::AssetReference> toLoad,
                                    Engine::Ref<LoadedTexture> loadedTexture, Engine::Ref<Engine::RawImage> image) {
    SetTextureTask(std::move(toLoad), std::move(loadedTexture), std::move(image)).Forget();
}

Engine::Task<> MenuTexturesLoader::SetTextureTask(std::optional<Engine::AssetReference> toLoad,
                                                  Engine::Ref<LoadedTexture> loadedTexture,
                                                  Engine::Ref<Engine::RawImage> image) {
    // Also true while this reference is still on its way, so asking again starts no second
    // download.
    if (toLoad == loadedTexture->reference) {
        if (!toLoad) image->gameObject().SetActive(false);
        co_return;
    }
    if (loadedTexture->reference) loadedTexture->reference->Release<Engine::Texture>();
    // Set before the wait, as it marks which request owns the slot: if B is asked for while A
    // downloads, A's task wakes, finds B here and leaves the image alone.
    loadedTexture->reference = toLoad;
    loadedTexture->arrived = false;
    image->gameObject().SetActive(false);
    if (!toLoad) {
        image->SetTexture({});
        co_return;
    }
    // The catalogue may have to fetch the texture's bundles first.
    auto download = Engine::Assets::DownloadDependencies(Engine::Assets::Locate(toLoad->key));
    while (!download->isDone()) co_await Engine::Wait::NextFrame();
    if (loadedTexture->reference != toLoad || !image) co_return;  // the slot moved on meanwhile
    auto texture = download->succeeded() ? toLoad->Load<Engine::Texture>() : Engine::Ref<Engine::Texture>();
    // A failed load leaves the image hidden and `arrived` false.
    if (!texture) co_return;
    image->SetTexture(texture);
    image->gameObject().SetActive(true);
    loadedTexture->arrived = true;
}

void MenuTexturesLoader::SetRemoteTexture(const std::string& textureId, std::string& loadedTextureId,
                                          Engine::RawImage& image, Engine::GameObject& loading) {
    if (!textureId.empty() && textureId == loadedTextureId) {
        loading.SetActive(false);
        return;
    }
    if (!loadedTextureId.empty()) FreeRemoteTexture(loadedTextureId, image);
    bool shown = false;
    if (textureId.empty()) {
        loadedTextureId = textureId;
    } else if (LoadRemoteTexture(textureId)) {
        image.SetTexture(m_RemoteTextures.at(textureId)->asset());
        // Recorded only once shown. Until then the field does not hold the new id, so the call
        // made after `TextureReadyToShow` gets past the early return.
        loadedTextureId = textureId;
        shown = true;
    }
    loading.SetActive(!shown);
    image.gameObject().SetActive(shown);
}

void MenuTexturesLoader::FreeRemoteTexture(std::string& id, Engine::RawImage& image) {
    auto found = m_RemoteTextures.find(id);
    if (found != m_RemoteTextures.end()) {
        found->second->Free();
        id.clear();
    }
    image.SetTexture({});
}

namespace {

/// Counts a user of a remote asset that is there, or starts its download; true when it is there.
template <class Asset, class Owner>
bool LoadRemote(Engine::OrderedMap<std::string, Engine::Ref<RemoteResourceAssetOf<Asset>>>& assets,
                const std::string& id, Owner* owner, void (Owner::*announce)(std::string)) {
    // The listener is added only with a new entry, so repeated requests for one id do not multiply
    // its announcements.
    if (!assets.contains(id)) {
        auto entry = Engine::New<RemoteResourceAssetOf<Asset>>();
        entry->SetId(id);
        entry->AssetDownloaded.Add(owner, announce);
        assets[id] = entry;
    }
    // A download that is there at once announces itself inside the call, and what hears it may load more: the
    // entry is held by value, as the map may grow under it.
    const auto entry = assets.at(id);
    if (entry->isDownloaded()) {
        entry->IncreaseUsage();
    } else {
        entry->Download();
    }
    // Asked again because `Download` may have finished within the call.
    return entry->isDownloaded();
}

}  // namespace

bool MenuTexturesLoader::LoadRemoteTexture(const std::string& id) {
    return LoadRemote(m_RemoteTextures, id, this, &MenuTexturesLoader::OnTextureDownloaded);
}

bool MenuTexturesLoader::LoadRemoteAtlas(const std::string& id) {
    return LoadRemote(m_RemoteAtlases, id, this, &MenuTexturesLoader::OnAtlasDownloaded);
}

Engine::Ref<Engine::SpriteAtlas> MenuTexturesLoader::GetRemoteAtlas(const std::string& atlasId) {
    if (atlasId.empty()) return {};
    auto found = m_RemoteAtlases.find(atlasId);
    if (found != m_RemoteAtlases.end() && found->second->isDownloaded()) return found->second->asset();
    return LoadRemoteAtlas(atlasId) ? m_RemoteAtlases.at(atlasId)->asset() : Engine::Ref<Engine::SpriteAtlas>();
}

// Drops the atlas whatever the number of its users; the next `GetRemoteAtlas` starts a new entry.
void MenuTexturesLoader::FreeRemoteAtlas(const std::string& atlasId) {
    auto found = m_RemoteAtlases.find(atlasId);
    if (found == m_RemoteAtlases.end()) return;
    found->second->AssetDownloaded.Remove(this, &MenuTexturesLoader::OnAtlasDownloaded);
    found->second->CleanUp();
    m_RemoteAtlases.erase(atlasId);
}

void MenuTexturesLoader::OnDestroy() {
    // Listeners go first: an entry held elsewhere could outlive this loader and must not call into
    // it.
    for (const auto& [id, texture] : m_RemoteTextures) {
        texture->AssetDownloaded.Remove(this, &MenuTexturesLoader::OnTextureDownloaded);
        texture->CleanUp();
    }
    for (const auto& [id, atlas] : m_RemoteAtlases) {
        atlas->AssetDownloaded.Remove(this, &MenuTexturesLoader::OnAtlasDownloaded);
        atlas->CleanUp();
    }
    GameManager::OnDestroy();
}

}  // namespace Tarnwick::Core
