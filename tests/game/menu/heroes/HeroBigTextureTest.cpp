/*
 * Tests how the large hero pictures treat a slot without a hero. Heroes, images and load records
 * are parallel lists joined by index, and a separate object serves as the loading indicator. The
 * test fills the one real hero's record by hand and checks that the set is complete and that a
 * set-up then changes nothing.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/tasks/Cancellation.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/model/heroes/HeroesFixture.h"

namespace HeroesTests {

using Kelvo::HeroBigTextureManager;

/// Two pictures side by side, where a presentation with one hero passes an empty entry for the second.
class HeroBigTextureTest : public HeroesTest {
protected:
    void SetUp() override {
        HeroesTest::SetUp();
        LoadRoster();
        auto managers = Engine::GameObject::Create("Managers");
        textures = managers->AddComponent<HeroBigTextureManager>();
        textures->Construct({}, managers->AddComponent<Tarnwick::Core::MenuTexturesLoader>());
        for (const char* name : {"Left", "Right"}) {
            auto picture = Engine::GameObject::Create(name);
            picture->AddComponent<Engine::RectTransform>();
            images.push_back(picture->AddComponent<Engine::RawImage>());
            // The record is added in the same pass as its image, which keeps both lists the same
            // length and order.
            records.push_back(New<HeroBigTextureManager::LoadedTexture>());
        }
        loading = Engine::GameObject::Create("Loading");
        // Starts hidden, so that a set-up which switched it on would be noticed.
        loading->SetActive(false);
    }

    Ref<HeroBigTextureManager> textures;
    HeroBigTextureManager::Images images;
    HeroBigTextureManager::LoadedTextures records;
    Ref<Engine::GameObject> loading;
};

TEST_F(HeroBigTextureTest, AnEmptyEntryCountsAsLoadedAndIsLeftAsItWas) {
    const Ref<Kelvo::Hero> kara = HeroOf("Kara");
    ASSERT_TRUE(kara);
    const HeroBigTextureManager::Heroes heroes{kara, {}};
    // The empty second slot cannot hold this back, so the false result comes from the first hero,
    // whose picture has not arrived.
    EXPECT_FALSE(HeroBigTextureManager::IsAllLoaded(heroes, records));

    // Stands in for a finished load: the record names the hero's texture and is marked as arrived.
    records[0]->reference = kara->textureAsset();
    records[0]->arrived = true;
    EXPECT_TRUE(HeroBigTextureManager::IsAllLoaded(heroes, records));

    // With the one hero's picture in place, a set-up touches neither image nor the indicator.
    textures->SetUpHeroesTexturesAsync(heroes, images, loading, records, Engine::CancellationSource().Token()).Forget();
    // No frame has run since the call, so these checks see what it did before returning.
    EXPECT_TRUE(images[0]->gameObject().activeSelf());
    EXPECT_TRUE(images[1]->gameObject().activeSelf());
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_FALSE(records[1]->reference.has_value());
}

}  // namespace HeroesTests
