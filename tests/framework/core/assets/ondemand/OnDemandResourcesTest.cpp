/*
 * Checks packs that arrive as a whole and serve several bundles each. A parsed table maps bundles
 * to tags, sizes, priorities and hashes; the runtime registry uses it to check the cache on disk,
 * to rewrite bundle locations and to count download sizes, while the load queue fetches packs by
 * tag through a delivery object. Registry, queue and data folder are shared by the whole process,
 * so the fixture resets them before and after each test. A table has to be initialised before it
 * is applied to a catalogue.
 */
#include <gtest/gtest.h>

#include "engine/data/Json.h"
#include "engine/platform/DataFolder.h"
#include "framework/core/assets/DownloadFixture.h"
#include "framework/core/assets/ondemand/FolderPackDelivery.h"
#include "framework/core/assets/ondemand/OnDemandResourcesRuntime.h"

namespace OnDemandResourcesTest {
using namespace Tarnwick::Core::OnDemandResources;
using Engine::New;
using Engine::Ref;
namespace fs = std::filesystem;

/// A data folder of its own, a fresh pack registry and queue, and a folder of deliverable packs.
class OnDemandTest : public DownloadTesting::DownloadTest {
protected:
    // The base fixture goes first because root comes from it. The former data folder is remembered
    // before it is replaced, so that TearDown can put it back.
    void SetUp() override {
        DownloadTest::SetUp();
        m_DataFolder = Engine::DataFolder::Path();
        Engine::DataFolder::Set(root / "data");
        fs::create_directories(root / "data");
        OnDemandResourcesRuntime::Init();
        OnDemandResourcesLoadQueue::Reset();
    }
    // Clears the queue and the registry while root still exists, then restores the data folder,
    // and leaves the base fixture to the end. Without this, packs and operations of one test would
    // show up in the next.
    void TearDown() override {
        OnDemandResourcesLoadQueue::Reset();
        OnDemandResourcesRuntime::Init();
        Engine::DataFolder::Set(m_DataFolder);
        DownloadTest::TearDown();
    }
    // Looked up on each call instead of being kept, because Init is also called in the middle of a
    // test to begin with a fresh registry.
    static OnDemandResourcesRuntime& runtime() { return OnDemandResourcesRuntime::instance(); }
    // Writes a cached pack as an earlier run would have left it. An empty hash leaves out
    // hash.hash altogether, which is a different case from a wrong hash. Both streams are
    // temporaries, so each file is closed and complete at the end of its statement.
    void WriteCache(const std::string& tag, const std::string& hash) {
        fs::create_directories(root / "data" / "Packs" / tag);
        std::ofstream(root / "data" / "Packs" / tag / "b.bundle") << "bytes";
        if (!hash.empty()) std::ofstream(root / "data" / "Packs" / tag / "hash.hash") << hash;
    }
    /// One pack "heroes" of three bundles, a plain bundle "plain", all in one catalogue with the pack rule.
    std::vector<Ref<Engine::ResourceLocation>> PackCatalogue() {
        runtime().Initialize(OnDemandResourcesCustomData::Parse(R"({"bundles": [
            {"name": "heroA", "tagName": "heroes", "size": 1000, "priority": 1},
            {"name": "heroB", "tagName": "heroes", "size": 2000, "priority": 1},
            {"name": "heroC", "tagName": "heroes", "size": 3000, "priority": 1}],
            "tagHashes": [{"name": "heroes", "hash": "abc"}]})"));
        auto catalog = New<Engine::Catalog>("remote");
        std::vector<Ref<Engine::ResourceLocation>> bundles;
        // Each bundle has a size of 700 of its own in the catalogue. For the three heroes the pack
        // rule takes over with the table's sizes, 1000 + 2000 + 3000 = 6000; "plain" is not in the
        // table and keeps its 700.
        for (const char* name : {"heroA", "heroB", "heroC", "plain"})
            bundles.push_back(New<Engine::ResourceLocation>(name, std::string("http://127.0.0.1/") + name + ".bundle",
                                                            "bundle", std::vector<Ref<Engine::ResourceLocation>>{},
                                                            New<Engine::BundleData>(name, "", 700, "h")));
        catalog->Add(New<Engine::ResourceLocation>("team", "team", "texture", bundles));
        // Changes the size data on the locations themselves. The returned vector refers to the
        // same objects, so the tests see the rule through it.
        runtime().ApplyTo(*catalog);
        Engine::Assets::AddCatalog(catalog);
        return bundles;
    }

private:
    fs::path m_DataFolder;
};

TEST_F(OnDemandTest, TableGivesBundlesToTheLaterTagAndTagsTheirFirstPriority) {
    runtime().Initialize(OnDemandResourcesCustomData::Parse(R"({"bundles": [
        {"name": "map", "tagName": "first", "size": 100, "priority": 5},
        {"name": "map", "tagName": "second", "size": 40, "priority": 9},
        {"name": "more", "tagName": "first", "size": 20, "priority": 9},
        {"name": "../escape", "tagName": "first", "size": 1, "priority": 0},
        {"name": "x", "tagName": "../../etc", "size": 1, "priority": 0}]})"));
    // "map" is listed under both tags and the later entry wins the bundle.
    EXPECT_EQ(runtime().bundlesToTags().at("map"), "second");
    // Losing "map" to the other tag does not reduce this tag's size: 100 + 20 = 120. The 1 byte of
    // the refused "../escape" is not in the sum.
    EXPECT_EQ(runtime().tagsSize().at("first"), 120);
    EXPECT_EQ(runtime().tagsSize().at("second"), 40);
    // The priority of the first entry, 5, stays although a later entry of the same tag says 9.
    EXPECT_EQ(CountLines("ODR: Setting priority 5 to tag first"), 1u);
    EXPECT_EQ(CountLines("ODR: Setting priority 9 to tag first"), 0u);
    // Names and tags become folder and file names under the data folder, so entries that climb out
    // of it with ".." are dropped. Of five entries this leaves "map" and "more".
    EXPECT_EQ(runtime().bundlesToTags().size(), 2u);  // the unsafe entries are refused
    EXPECT_THROW(OnDemandResourcesCustomData::Parse("[1"), Engine::JsonError);
}

TEST_F(OnDemandTest, StartCheckKeepsOnlyCompletePacks) {
    // Four states of a cached pack: hash equal to the table's, hash of another content, a hash
    // that matches no entry because writing stopped midway, and no hash file. The first and the
    // last folder stay on disk; the two with a differing hash are deleted during Initialize.
    WriteCache("current", "h1");
    WriteCache("outdated", "old");
    WriteCache("interrupted", "tmp");
    WriteCache("unmarked", "");
    runtime().Initialize(OnDemandResourcesCustomData::Parse(R"({"bundles": [
        {"name": "b", "tagName": "current", "size": 5, "priority": 0}],
        "tagHashes": [{"name": "current", "hash": "h1"}, {"name": "outdated", "hash": "h2"},
                      {"name": "interrupted", "hash": "h3"}, {"name": "unmarked", "hash": "h4"}]})"));
    const fs::path packs = root / "data" / "Packs";
    EXPECT_TRUE(fs::exists(packs / "current" / "b.bundle"));
    EXPECT_FALSE(fs::exists(packs / "outdated"));
    EXPECT_FALSE(fs::exists(packs / "interrupted"));
    EXPECT_TRUE(fs::exists(packs / "unmarked" / "b.bundle"));
    EXPECT_EQ(runtime().downloadedPacks().at("b"), (packs / "current" / "b.bundle").string());
    Engine::ResourceLocation bundle("b", "http://host/b.bundle", "bundle");
    Engine::ResourceLocation other("x", "http://host/x.bundle", "bundle");
    Engine::ResourceLocation texture("b", "textures/b.png", "texture");
    // The path is replaced only for a location of type "bundle" whose key is among the downloaded
    // packs. The texture has the same key "b" and still keeps its own path.
    EXPECT_EQ(runtime().AppBundleTransformFunc(bundle), (packs / "current" / "b.bundle").string());
    EXPECT_EQ(runtime().AppBundleTransformFunc(other), other.internalId);
    EXPECT_EQ(runtime().AppBundleTransformFunc(texture), texture.internalId);
}

TEST_F(OnDemandTest, SizePassCountsAPackOnceAndNothingOnceItIsOnTheDevice) {
    auto bundles = PackCatalogue();
    // One pass over the bundles in order, where the reset on the first bundle begins a new count.
    // The order matters: the first bundle of a pack met in the pass carries the whole size and the
    // later ones 1 each.
    auto sizes = [&](bool firstResets) {
        std::vector<int64_t> result;
        for (size_t i = 0; i < bundles.size(); ++i)
            result.push_back(bundles[i]->data.As<Engine::SizeData>()->ComputeSize(*bundles[i], firstResets && i == 0));
        return result;
    };
    EXPECT_EQ(sizes(true), (std::vector<int64_t>{6000, 1, 1, 700}));
    EXPECT_EQ(sizes(true), (std::vector<int64_t>{6000, 1, 1, 700}));  // a reset counts the pack again
    // 6000 + 1 + 1 + 700 = 6702. The loader's own pass starts with a reset too, or the pack would
    // already count as seen after the calls above.
    EXPECT_EQ(loader->GetDownloadSize({"team"}).Result(), 6702);
    // Once the tag is marked as downloaded its bundles count 0, even the 1 of the later ones;
    // "plain" does not belong to the pack and still costs 700.
    runtime().AddDownloadedTag("heroes");
    EXPECT_EQ(sizes(true), (std::vector<int64_t>{0, 0, 0, 700}));
}

TEST_F(OnDemandTest, QueueSharesATagAndRunsTwoRequestsAtATime) {
    // The folder does not exist, so each delivery fails, but only after frames have run. Until
    // then the operations stay open and the limit of two can be seen.
    auto delivery = New<FolderPackDelivery>(root / "nowhere");
    OnDemandResourcesLoadQueue::SetDelivery(delivery);
    auto a = OnDemandResourcesLoadQueue::DownloadAsync("a");
    EXPECT_EQ(OnDemandResourcesLoadQueue::DownloadAsync("a"), a);
    // A second request for the same tag returns the running operation and adds a reference instead
    // of a second delivery.
    EXPECT_EQ(a->referenceCount, 2);
    auto b = OnDemandResourcesLoadQueue::DownloadAsync("b");
    auto c = OnDemandResourcesLoadQueue::DownloadAsync("c");
    EXPECT_EQ(delivery->started, 2);
    EXPECT_FALSE(c->isDownloading());

    OnDemandResourcesLoadQueue::CancelAll();
    EXPECT_EQ(a->error(), "Cancelled by user");
    // Also holds for c, which was still waiting: whoever awaits it gets an end as well.
    EXPECT_TRUE(a->finishedWith(false) && b->finishedWith(false) && c->finishedWith(false));
    Frame();
    EXPECT_EQ(OnDemandResourcesLoadQueue::operations().size(), 3u);  // cancelled ones stay, restartable

    auto again = OnDemandResourcesLoadQueue::DownloadAsync("a");
    EXPECT_EQ(again, a);
    EXPECT_FALSE(a->isFinished());  // a fresh completion for the restart
    // Two frames let the restarted delivery fail. A failed operation leaves the queue, unlike a
    // cancelled one, so of three operations two remain.
    Frame();
    Frame();
    EXPECT_TRUE(a->finishedWith(false));  // no such pack: failed, and gone from the queue
    EXPECT_EQ(OnDemandResourcesLoadQueue::operations().size(), 2u);

    // Unload with no reference left must not take the count to -1.
    b->referenceCount = 0;
    OnDemandResourcesLoadQueue::Unload(b);
    EXPECT_EQ(b->referenceCount, 0);
}

TEST_F(OnDemandTest, WaitingPackStartsAfterAFailureToo) {
    auto delivery = New<FolderPackDelivery>(root / "nowhere");
    OnDemandResourcesLoadQueue::SetDelivery(delivery);
    auto a = OnDemandResourcesLoadQueue::DownloadAsync("a");
    auto b = OnDemandResourcesLoadQueue::DownloadAsync("b");
    auto c = OnDemandResourcesLoadQueue::DownloadAsync("c");
    Frame();
    Frame();
    EXPECT_TRUE(a->finishedWith(false));
    // Two deliveries start at once; their failure frees a place, and c becomes the third. A
    // failure that kept its place would block the waiting packs for good.
    EXPECT_EQ(delivery->started, 3);
}

TEST_F(OnDemandTest, DeliveredPackIsCachedAndServesItsBundles) {
    auto bundles = PackCatalogue();
    fs::create_directories(root / "store" / "heroes");
    // Each file holds just its own name, far fewer bytes than the table says, and the delivery
    // still succeeds: the table's sizes serve for counting, not for checking files.
    for (const char* name : {"heroA", "heroB", "heroC"})
        std::ofstream(root / "store" / "heroes" / (std::string(name) + ".bundle")) << name;
    OnDemandResourcesLoadQueue::SetDelivery(New<FolderPackDelivery>(root / "store"));
    auto pack = OnDemandResourcesLoadQueue::DownloadAsync("heroes");
    // At most 10 frames, so a delivery that hangs fails the test at the ASSERT below instead of
    // looping for ever.
    for (int i = 0; i < 10 && !pack->isFinished(); ++i) Frame();
    ASSERT_TRUE(pack->finishedWith(true));
    // The saved hash is the one from the table. The start check compares the two, so this is what
    // lets the pack survive the restart below.
    EXPECT_EQ(runtime().GetSavedHash("heroes"), "abc");
    EXPECT_TRUE(fs::exists(root / "data" / "Packs" / "heroes" / "heroC.bundle"));
    EXPECT_EQ(loader->GetDownloadSize({"team"}).Result(), 700);
    // Gives back the only reference, which removes the operation from the queue. The cached files
    // stay, as the restart below relies on them.
    OnDemandResourcesLoadQueue::Unload(pack);
    EXPECT_TRUE(OnDemandResourcesLoadQueue::operations().empty());

    OnDemandResourcesRuntime::Init();  // a restart finds the pack complete
    runtime().Initialize(OnDemandResourcesCustomData::Parse(
        R"({"bundles": [{"name": "heroA", "tagName": "heroes", "size": 1000, "priority": 1}],
            "tagHashes": [{"name": "heroes", "hash": "abc"}]})"));
    // Init emptied the registry, so this entry can only come from the files on disk and their
    // matching hash.
    EXPECT_TRUE(runtime().downloadedPacks().contains("heroA"));
}

TEST_F(OnDemandTest, MissingTableLeavesTheCatalogueAlone) {
    // A missing table is no error for the caller: the result is false, one line is logged and the
    // registry stays empty, so bundles keep their default addresses.
    EXPECT_FALSE(OnDemandResourcesInitialization::LoadFromAssetPacksIfAvailable(root / "none.json"));
    EXPECT_EQ(CountLines("Could not load 'ODRCustomAssetPacksData.json' : not found. Default internal id"), 1u);
    EXPECT_TRUE(runtime().bundlesToTags().empty());
}

}  // namespace OnDemandResourcesTest
