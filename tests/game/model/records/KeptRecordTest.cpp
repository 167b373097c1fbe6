#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <unistd.h>

#include "engine/platform/Preferences.h"
#include "engine/scene/GameObject.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/core/persistence/RecordStore.h"
#include "game/model/data/core/Language.h"

namespace RecordTests {

/// Records of the models kept on the device go to a scratch store.
class KeptRecordTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        file = std::filesystem::temp_directory_path() / ("kelvo-kept-records-" + std::to_string(::getpid()) + ".json");
        std::filesystem::remove(file);
        store = std::make_unique<Engine::Preferences>(file);
        Tarnwick::Core::RecordStore::Use(store.get());
        persistence = Engine::GameObject::Create("Records")->AddComponent<Tarnwick::Core::PersistenceModule>();
    }
    void TearDown() override {
        Tarnwick::Core::RecordStore::Use(nullptr);
        store.reset();
        std::filesystem::remove(file);
        FrameworkTest::TearDown();
    }

    std::filesystem::path file;
    std::unique_ptr<Engine::Preferences> store;
    Engine::Ref<Tarnwick::Core::PersistenceModule> persistence;
};

TEST_F(KeptRecordTest, AKeptModelSavesItsRecordUnderTheRecordsClass) {
    Kelvo::Language language;
    auto choice = Engine::New<Kelvo::LanguageDataRaw>();
    choice->language = "de";
    language.Load(choice);
    language.Save(*persistence);

    EXPECT_EQ(persistence->Load<Kelvo::LanguageDataRaw>()->language, "de");
    Kelvo::Language restarted;
    restarted.Load(persistence->Load<Kelvo::LanguageDataRaw>());
    EXPECT_EQ(restarted.raw().language, "de");
}

}  // namespace RecordTests
