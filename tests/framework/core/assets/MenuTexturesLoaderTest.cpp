/*
 * Checks how menu images share textures, both built-in files and remote bundles. Each image comes
 * with a string that holds the id it shows; passing that string back in lets the loader skip
 * repeated calls and release the previous texture. Entries count their users and give the texture
 * up when the last one leaves. Remote pictures take two calls: one starts the download, and
 * another after the ready event shows the result.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"
#include "framework/core/assets/DownloadFixture.h"
#include "framework/core/assets/MenuTexturesLoader.h"

namespace MenuTexturesLoaderTest {
using namespace Tarnwick::Core;
using Engine::GameObject;
using Engine::New;
using Engine::RawImage;
using Engine::Ref;

/// The loader on a scene object, built-in menu textures in a content folder, and a texture loader that
/// counts what it loads.
class MenuTexturesTest : public DownloadTesting::DownloadTest {
protected:
    // The base SetUp must run first, because it assigns root and initialises the assets without a
    // content folder. The second Initialize below then adds that folder, keeping the same cache
    // path and copy speed.
    void SetUp() override {
        DownloadTest::SetUp();
        for (const char* name : {"hero.png", "city.png"}) {
            std::filesystem::create_directories(root / "content" / "Textures" / "Menu");
            std::ofstream(root / "content" / "Textures" / "Menu" / name) << "png";
        }
        Engine::Assets::Initialize({{root / "content"}, root / "cache", New<Engine::FileDownloader>(1000)});
        // Replaces real decoding, so the files may hold any bytes. The counter tells a shared
        // texture from one that was loaded again.
        Engine::Assets::RegisterLoader<Engine::Texture>([this](const Engine::AssetRequest&) {
            ++loads;
            return New<Engine::Texture>();
        });
        textures = GameObject::Create("Textures")->AddComponent<MenuTexturesLoader>();
    }
    Ref<RawImage> Image() { return GameObject::Create("Image")->AddComponent<RawImage>(); }

    Ref<MenuTexturesLoader> textures;
    int loads = 0;
};

TEST_F(MenuTexturesTest, BuiltInTexturesAreSharedAndUnloadedByTheirLastUser) {
    auto first = Image();
    auto second = Image();
    std::string firstName, secondName;
    textures->SetTexture("hero.png", firstName, *first);
    textures->SetTexture("hero.png", firstName, *first);  // already shown: nothing
    textures->SetTexture("hero.png", secondName, *second);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(textures->loadedTextures().at("hero.png")->instances(), 2);
    EXPECT_TRUE(first->texture() && first->gameObject().activeSelf());

    // Moves the first image from hero to city, the second load. The hero count drops from 2 to 1,
    // so its texture must stay for the other image.
    textures->SetTexture("city.png", firstName, *first);
    EXPECT_TRUE(textures->loadedTextures().at("hero.png")->texture());
    // An empty name releases what the image showed and hides its object. That was the last user of
    // hero, so the texture goes, but its entry stays in the map with no texture.
    textures->SetTexture("", secondName, *second);
    EXPECT_FALSE(textures->loadedTextures().at("hero.png")->texture());
    EXPECT_FALSE(second->gameObject().activeSelf());
    EXPECT_EQ(Engine::Assets::LoadCount<Engine::Texture>("Textures/Menu/hero.png"), 0);

    textures->SetTexture("hero.png", secondName, *second);  // a third use reloads it
    EXPECT_EQ(loads, 3);
}

TEST_F(MenuTexturesTest, RemoteTextureShowsAfterItArrivesAndIsReleasedByItsLastUser) {
    AddBundle("banner", 3000);
    auto image = Image();
    auto loading = GameObject::Create("Loading");
    std::string shown;
    std::vector<std::string> ready;
    textures->TextureReadyToShow.Add(this, [&](std::string id) { ready.push_back(id); });
    // Nothing is cached yet, so this call only starts the download: the loading sign is on, the
    // image is hidden and the shown id stays empty.
    textures->SetRemoteTexture("banner", shown, *image, *loading);
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_FALSE(image->gameObject().activeSelf());
    EXPECT_EQ(shown, "");
    // At 1000 bytes a frame the 3000 bytes need about three frames; ten is the upper bound before
    // the test gives up.
    for (int i = 0; i < 10 && ready.empty(); ++i) Frame();
    ASSERT_EQ(ready, std::vector<std::string>{"banner"});

    // The ready event does not fill the image by itself. This second call finds the texture
    // downloaded, assigns it, records the id and turns the loading sign off.
    textures->SetRemoteTexture("banner", shown, *image, *loading);
    EXPECT_EQ(shown, "banner");
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_TRUE(image->texture());
    auto other = Image();
    std::string otherShown;
    textures->SetRemoteTexture("banner", otherShown, *other, *loading);
    EXPECT_EQ(textures->remoteTextures().at("banner")->instances(), 2);

    // Takes the count from 2 to 1: this image goes back to its loading sign, while the texture
    // stays for the other one.
    textures->SetRemoteTexture("", shown, *image, *loading);
    EXPECT_TRUE(textures->remoteTextures().at("banner")->isDownloaded());
    EXPECT_TRUE(loading->activeSelf());
    textures->SetRemoteTexture("", otherShown, *other, *loading);
    EXPECT_FALSE(textures->remoteTextures().at("banner")->isDownloaded());
    EXPECT_EQ(Engine::Assets::LoadCount<Engine::Texture>("banner"), 0);
    // The handler captures the local list by reference, and the loader is a fixture member that
    // outlives this test body, so the handler is removed here.
    textures->TextureReadyToShow.RemoveAll(this);
}

TEST_F(MenuTexturesTest, ReferenceReplacedBeforeItsLoadEndsLeavesTheImageAlone) {
    AddBundle("slow", 5000);
    AddBundle("fast", 10);
    auto image = Image();
    auto slot = New<MenuTexturesLoader::LoadedTexture>();
    // Both tasks share one slot, and the second request replaces the first while its 5000 bytes
    // are still being copied, which takes about five frames.
    auto slow = textures->SetTextureTask(Engine::AssetReference{"slow"}, slot, image);
    auto fast = textures->SetTextureTask(Engine::AssetReference{"fast"}, slot, image);
    RunUntilDone(slow);
    RunUntilDone(fast);
    // One load in total, held by "fast", shows that the replaced request ended without loading a
    // texture or leaving a reference behind.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Engine::Assets::LoadCount<Engine::Texture>("fast"), 1);
    EXPECT_EQ(Engine::Assets::LoadCount<Engine::Texture>("slow"), 0);
    EXPECT_TRUE(image->gameObject().activeSelf());
}

TEST_F(MenuTexturesTest, FailedRemoteDownloadTriesAgainNextTime) {
    AddBundle("gone", 100);
    // The catalogue still lists the bundle, so the key is known and it is the file copy that
    // fails.
    std::filesystem::remove(root / "remote" / "gone.bundle");
    auto image = Image();
    auto loading = GameObject::Create("Loading");
    std::string shown;
    textures->SetRemoteTexture("gone", shown, *image, *loading);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(CountLines("Remote gone failed to download"), 1u);
    // A failure is not remembered as final: the same call starts a new attempt. The line count is
    // cumulative, so it goes from 1 to 2.
    textures->SetRemoteTexture("gone", shown, *image, *loading);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(CountLines("Remote gone failed to download"), 2u);
    EXPECT_TRUE(loading->activeSelf());
}

TEST_F(MenuTexturesTest, AnIdThatNoCatalogueKnowsYetFailsToDownloadWithoutAnError) {
    // The remote catalogue has not arrived: the picture keeps its loading sign and is asked for again later.
    auto image = Image();
    auto loading = GameObject::Create("Loading");
    std::string shown;
    textures->SetRemoteTexture("later", shown, *image, *loading);
    for (int i = 0; i < 5; ++i) Frame();
    // The failure is reported in the same way as a broken download, but the unknown key must not
    // be logged as an asset error, and the texture loader is not reached.
    EXPECT_EQ(CountLines("Remote later failed to download"), 1u);
    EXPECT_EQ(CountLines("no asset has the key"), 0u);
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_FALSE(image->gameObject().activeSelf());
}

}  // namespace MenuTexturesLoaderTest
