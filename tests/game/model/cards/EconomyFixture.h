/*
 * Builds a small economy for tests: wallet, cards and energy over the project's content, with a
 * card table and card definitions written by the fixture. SetUp() writes the definition files,
 * points the asset and resource indexes at them, then constructs the managers on one shared
 * configuration module and fills the table. Tests bring in player data with Receive() and look at
 * the outcome in the managers or in the command buffer of the server fixture. TearDown() clears
 * the asset state, which is shared by the whole process, and removes the files.
 */
#pragma once
#include <gtest/gtest.h>
#include "engine/scene/GameObject.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/scenes/Scene.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/data/JsonSerializer.h"
#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/ResourceIndex.h"
#include "framework/config/ConfigurationResources.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/server/ServerFixture.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/tables/heroes/CardConfig.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/data/GetKelvoDataResult.h"

namespace EconomyTests {

using namespace Kelvo;
using Engine::New;
using Engine::Ref;

/// A player's wallet, cards and energy over the game's built-in tables and a few card definitions of its own,
/// beside a server module whose buffer collects the commands.
class EconomyTest : public ServerTests::ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        // The process id is part of the directory name, so test processes running side by side do
        // not delete each other's files.
        definitions = std::filesystem::temp_directory_path() / ("kelvo-cards-" + std::to_string(::getpid()));
        std::filesystem::create_directories(definitions / "definitions" / "cards");
        for (const auto& [id, tier, element] :
             std::vector<std::tuple<std::string, int, std::string>>{{"CatalystTier1Kinetic", 1, "Kinetic"},
                                                                    {"CatalystTier2Kinetic", 2, "Kinetic"},
                                                                    {"CatalystTier3Kinetic", 3, "Kinetic"},
                                                                    {"CatalystTier1Toxic", 1, "Toxic"}})
            std::ofstream(definitions / "definitions" / "cards" / (id + ".xml"))
                << "<CatalystCardDefinition cardNameId=\"ID_" << id << "\" tier=\"" << tier << "\" element=\""
                << element << "\"/>\n";
        // Both capsule ids, iron and gold, contain this name after the grade word, so one
        // definition without a grade is written for them.
        std::ofstream(definitions / "definitions" / "cards" / "CapsuleElectric.xml")
            << "<CardDefinition cardNameId=\"ID_CapsuleElectric\"/>\n";
        // Assets and resource roots are set before the configuration module and the managers that
        // rely on them are created.
        Engine::Assets::Initialize({{ProjectRoot() / "content"}, {}, {}});
        Engine::ResourceIndex::SetRoots({definitions});
        configs = New<Tarnwick::Core::ConfigurationsModule>();
        wallet = New<Wallet>();
        inventory = New<CardInventory>();
        inventory->Construct(configs);
        energy = New<EnergyManager>();
        // A purchase tells the bus of itself, so the manager has a scene's bus as in the game.
        sceneObject = Engine::GameObject::Create("Scene");
        sceneObject->SetActive(false);
        // The qualified name calls the base class's Construct() with the scene and the bus.
        // EnergyManager's own Construct(), with other arguments, follows and does not replace it.
        energy->GameManager::Construct(sceneObject->AddComponent<Tarnwick::Core::Scene>(),
                                       New<Tarnwick::Core::EventAggregator>());
        energy->Construct(configs, wallet, module);
        parsing = New<GameRewardParsing>();
        parsing->Construct(wallet, inventory, energy);
        // The rows vary on purpose for lookups: tiers out of order, one type in lower case, and a
        // template that must not become a card.
        UseCards({{"card_Nolan", "Hero", "false", "[]"},
                  {"IronCapsuleElectric", "Item", "false", ""},
                  {"GoldCapsuleElectric", "Item", "false", ""},
                  {"CatalystTier3Kinetic", "Catalyst", "false", ""},
                  {"CatalystTier1Kinetic", "catalyst", "false", ""},
                  {"CatalystTier2Kinetic", "Catalyst", "false", ""},
                  {"CatalystTier1Toxic", "Catalyst", "false", ""},
                  {"CatalystTemplate", "Catalyst", "true", ""}});
    }
    void TearDown() override {
        if (HasFailure())
            for (const std::string& line : lines) std::cerr << line << "\n";
        // Definitions and assets are static state, so without this reset the next test would start
        // with those of this one. The directory is removed after they are dropped.
        Engine::DefinitionAssets::Forget();
        Engine::Assets::ResetForTests();
        std::filesystem::remove_all(definitions);
        ServerTest::TearDown();
    }

    static std::filesystem::path ProjectRoot() {
        // Takes the third parent of the running executable's path, which therefore has to lie two
        // directories below the project root: /p/build/tests/run gives /p. The link read here
        // exists on Linux only.
        return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
    }

    /// Replaces the card table's rows: id, type, elemental template, stores.
    void UseCards(const std::vector<std::vector<std::string>>& rows) {
        // The column names form the first row and an empty row follows before the cards.
        Tarnwick::Core::SheetData sheet{
            {"cardId", "cardType", "isHeroCard", "isInRaids", "isInStore", "IsElementalCard", "hasRandomElement"}, {}};
        // A row must have four cells, as they are read by position. Their order differs from the
        // columns: the third goes to IsElementalCard and the fourth to isInStore. The column
        // isHeroCard is false for all rows, even for the type Hero.
        for (const auto& row : rows) sheet.push_back({row[0], row[1], "false", "true", row[3], row[2], "false"});
        auto table = configs->GetConfig<CardConfig>("CardConfig");
        table->ReplaceRows(Tarnwick::Core::ConfigurationResources::ColumnMaps(sheet));
        // The rows were swapped underneath the table, so its index is rebuilt before a lookup by
        // id is made.
        table->RebuildIndex();
    }

    /// Feeds a player-data reply of these sections, as the player manager's hub does.
    void Receive(const std::string& playerData) {
        auto reply = New<GetKelvoDataResult>();
        reply->playerData = Engine::JsonSerializer::FromText<Ref<DatabasePlayerData>>(playerData);
        // All three managers get the same reply object, so one text can hold sections for several
        // of them.
        for (IKelvoDataManager* manager : std::vector<IKelvoDataManager*>{inventory.get(), wallet.get(), energy.get()})
            manager->ProcessPlayerData(reply);
    }

    // Counts what waits in the current buffer, so a test sees commands without a server answering
    // them.
    size_t BufferedCommands() const { return buffer->currentBuffer()->serverActions.size(); }

    /// The error lines logged while it lives.
    struct Errors {
        Errors() {
            // The listener holds a pointer to this object, so an instance must stay where it was
            // created until its destructor unregisters it. The message is only a view, and
            // emplace_back copies its text into a string that outlives the call.
            id = Engine::Log::Listen([this](Engine::LogLevel level, std::string_view message) {
                if (level == Engine::LogLevel::Error) lines.emplace_back(message);
            });
        }
        ~Errors() { Engine::Log::Unlisten(id); }
        int id;
        std::vector<std::string> lines;
    };

    std::filesystem::path definitions;
    Ref<Tarnwick::Core::ConfigurationsModule> configs;
    Ref<Wallet> wallet;
    Ref<CardInventory> inventory;
    Ref<EnergyManager> energy;
    Ref<Engine::GameObject> sceneObject;
    Ref<GameRewardParsing> parsing;
};

}  // namespace EconomyTests
