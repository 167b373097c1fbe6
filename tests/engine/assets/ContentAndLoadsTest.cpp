/*
 * Checks how a key becomes a file and then a counted object: the content index resolves paths,
 * loaders or providers make the objects, and sprite atlases are found by sprite name. Tests write
 * small files under the fixture's temporary root, then build an index or initialize Assets with
 * it. Assets keeps its state statically, so the fixture resets it before and after each test.
 * Loads and releases must balance per key, and an object is let go when its count reaches zero.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetReference.h"
#include "engine/assets/AssetsFixture.h"
#include "engine/assets/AssetsLifetime.h"
#include "engine/assets/SpriteAtlas.h"

namespace ContentAndLoadsTest {
using namespace Engine;
using AssetTesting::AssetsTest;

// A type of the tests' own, so that a loader can be registered for it and loads of another type
// can be seen to fail.
struct TextAsset : Object {
    std::string text;
};

TEST_F(AssetsTest, ContentRootsAndTheEarlierRootWins) {
    Write("content/prefabs/Hero.xml", "hand-made");
    Write("build/dev/content/prefabs/Hero.xml", "generated");
    Write("build/dev/content/models/zombie.gltf", "model");
    Write("CMakeLists.txt", "");
    // No file is written at this path; the roots are found from where the program would lie.
    const auto roots = ContentIndex::FindRoots(root / "build/dev/kelvo");
    ASSERT_EQ(2u, roots.size());
    ContentIndex index;
    index.Build(roots);
    // Both roots hold this key, so the text read tells which root won.
    EXPECT_EQ("hand-made", Read(*index.Resolve("prefabs/Hero.xml")));
    EXPECT_TRUE(index.Contains("models/zombie.gltf"));
    EXPECT_EQ(std::vector<std::string>{"models/zombie.gltf"}, index.List("models/"));
    // An explicitly chosen folder goes ahead of the found ones. Both sides are compared in
    // canonical form, since a symbolic link in the temporary path would make equal folders look
    // different.
    const auto chosen = ContentIndex::FindRoots(root / "build/dev/kelvo", root / "build/dev/content/models");
    EXPECT_EQ(std::filesystem::weakly_canonical(root / "build/dev/content/models"), chosen.front());
}

TEST_F(AssetsTest, PathsCannotLeaveTheTree) {
    Write("content/a.txt", "a");
    // This file really exists beside the tree, so a refusal below comes from the path rule and not
    // from a missing file.
    Write("secret.txt", "secret");
    ContentIndex index;
    index.Build({root / "content"});
    // Besides parent steps, absolute paths, a drive letter, a backslash and the empty path,
    // spellings that are not normalized are refused: ./a.txt would reach an existing file under a
    // second key.
    const char* unsafe[] = {"../secret.txt", "/etc/passwd", "a/../../secret.txt", "C:/x", "a\\b", "",
                            "./a.txt",       "a//b"};
    for (const char* path : unsafe) {
        EXPECT_FALSE(ContentIndex::IsSafePath(path)) << path;
        EXPECT_FALSE(index.Resolve(path)) << path;
    }
    EXPECT_TRUE(index.Resolve("a.txt"));
    EXPECT_FALSE(AssetReference{"../secret.txt"}.IsValidKey());
    EXPECT_FALSE(AssetReference{}.IsValidKey());
    // A valid key need not name a file; no heroes file exists here.
    EXPECT_TRUE(AssetReference{"heroes"}.IsValidKey());
}

TEST_F(AssetsTest, LoadsAreCountedAndReleasedAtZero) {
    Write("content/text/hello.txt", "hello");
    int loads = 0;
    Assets::RegisterLoader<TextAsset>([&](const AssetRequest& request) {
        ++loads;
        auto asset = New<TextAsset>();
        asset->text = Read(request.file);
        return asset;
    });
    Assets::Initialize({{root / "content"}, {}, {}});
    EXPECT_TRUE(Assets::AddressExists("text/hello.txt"));
    EXPECT_FALSE(Assets::AddressExists("text/missing.txt"));
    Ref<TextAsset> first = Assets::Load<TextAsset>("text/hello.txt");
    // A load through a reference shares the object and the count of a direct load by the same key.
    Ref<TextAsset> second = AssetReference{"text/hello.txt"}.Load<TextAsset>();
    ASSERT_TRUE(first);
    EXPECT_EQ("hello", first->text);
    EXPECT_EQ(first, second);
    EXPECT_EQ(1, loads);
    // Two loads count 2 although the loader ran once.
    EXPECT_EQ(2, Assets::LoadCount<TextAsset>("text/hello.txt"));
    Assets::Release<TextAsset>("text/hello.txt");
    EXPECT_EQ(1, Assets::LoadCount<TextAsset>("text/hello.txt"));
    AssetsLifetime::Unload(New<TextAsset>());
    EXPECT_EQ(1, Assets::LoadCount<TextAsset>("text/hello.txt")) << "an object no key loaded lets nothing go";
    // Unload finds the key from the object and gives back one load, taking the count from 1 to 0.
    AssetsLifetime::Unload(first);
    EXPECT_EQ(0, Assets::LoadCount<TextAsset>("text/hello.txt"));
    // The loader runs again even though first and second still hold the old object: the count
    // decides, not the references left over.
    Assets::Load<TextAsset>("text/hello.txt");
    EXPECT_EQ(2, loads);
    EXPECT_FALSE(Assets::Load<TextAsset>("text/missing.txt"));
    EXPECT_FALSE(Assets::Load<Object>("text/hello.txt"));  // no loader for that type
}

TEST_F(AssetsTest, ProvidersHooksAndInitializers) {
    Write("content/text/a.txt", "a");
    Write("elsewhere.txt", "rewritten");
    // Chooses by the location's resource type, not by key or requested type, and counts releases
    // so the test can see when an object is handed back.
    struct Provider : ResourceProvider {
        bool CanProvide(const ResourceLocation& location, const std::type_info&) const override {
            return location.resourceType == "special";
        }
        Ref<Object> Provide(const AssetRequest&, const std::type_info&) override { return New<TextAsset>(); }
        void Release(const ResourceLocation&, const Ref<Object>&) override { ++released; }
        int released = 0;
    };
    auto provider = New<Provider>();
    int initialized = 0;
    Assets::AddInitializer([&] { ++initialized; });
    // Asked for before Initialize, so the task is still open; the same task must complete once
    // Initialize has run.
    const Task<> started = AssetsLifetime::WhenInitialized();
    EXPECT_FALSE(started.IsDone());
    Assets::Initialize({{root / "content"}, {}, {}});
    EXPECT_TRUE(started.IsDone());
    EXPECT_TRUE(AssetsLifetime::WhenInitialized().IsDone());
    // Added after initialization, so it has to run at once: the first initializer made the count 1
    // and this one makes it 2.
    Assets::AddInitializer([&] { ++initialized; });
    EXPECT_EQ(2, initialized);
    Assets::AddProvider(provider);
    auto catalog = New<Catalog>("extra");
    catalog->Add(New<ResourceLocation>("magic", "magic", "special"), {"labelled"});
    Assets::AddCatalog(catalog);
    EXPECT_TRUE(Assets::Load<TextAsset>("magic"));
    Assets::Release<TextAsset>("magic");
    EXPECT_EQ(1, provider->released);
    // The key and the label lead to the same location, which is listed once and not twice.
    EXPECT_EQ(1u, Assets::Locate(std::vector<std::string>{"magic", "labelled"}).size());
    const auto keys = Assets::Keys();
    EXPECT_NE(keys.end(), std::find(keys.begin(), keys.end(), "text/a.txt"));
    EXPECT_NE(keys.end(), std::find(keys.begin(), keys.end(), "labelled"));

    // Changes where one location points and returns the others' ids as they are. The address stays
    // the same, and the new file may lie outside the content tree.
    Assets::SetIdTransform([&](const ResourceLocation& location) {
        return location.primaryKey == "text/a.txt" ? (root / "elsewhere.txt").string() : location.internalId;
    });
    EXPECT_EQ("rewritten", Read(Assets::ResolveFile(*Assets::Locate("text/a.txt").front())));
}

TEST_F(AssetsTest, SpriteAtlasIndex) {
    Write("content/sprites/ui.xml", R"(<atlas image="ui.png" width="256" height="128">
        <sprite name="coin" x="0" y="0" width="64" height="32" pivot="0.5,0" border="4,5,6,7"/>
        <sprite name="gem" x="64" y="96" width="32" height="32"/></atlas>)");
    Write("content/sprites/more.xml", R"(<atlas image="more.png" width="64" height="64">
        <sprite name="coin" x="0" y="0" width="8" height="8"/></atlas>)");
    // Neither this file nor bad.xml may stop the good atlases from loading.
    Write("content/sprites/broken.xml", "<atlas><sprite/></atlas>");
    Write("content/sprites/bad.xml", R"(<atlas><sprite name="odd" border="1,2,3"/></atlas>)");
    ContentIndex index;
    index.Build({root / "content"});
    SpriteAtlases::Load(index);
    const auto coin = SpriteAtlases::Find("coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ("more", coin.atlas->name());  // first by atlas name
    const auto gem = SpriteAtlases::Find("gem");
    ASSERT_TRUE(gem);
    // The image name is taken relative to the folder of the atlas file.
    EXPECT_EQ("sprites/ui.png", gem.atlas->imageKey());
    // Pixels divided by the 256 by 128 image, with y counted from the bottom: x is 64/256 = 0.25,
    // y is (128 - 96 - 32)/128 = 0, and the size is 32/256 = 0.125 by 32/128 = 0.25.
    EXPECT_EQ((Rect{0.25f, 0, 0.125f, 0.25f}), gem.atlas->UvOf(*gem.frame));
    // Asked of the atlas itself, because the search by name alone gives the coin of the other
    // atlas.
    const SpriteFrame* uiCoin = gem.atlas->Find("coin");
    EXPECT_EQ(Vector4(4, 5, 6, 7), uiCoin->border);
    EXPECT_EQ(Vector2(0.5f, 0), uiCoin->pivot);
    EXPECT_FALSE(SpriteAtlases::Find("missing"));
    EXPECT_FALSE(SpriteAtlases::Find("odd"));  // three border numbers: the atlas is refused
    // The atlases are held statically, so they are cleared to keep these names out of later tests.
    SpriteAtlases::Clear();
}

}  // namespace ContentAndLoadsTest
