/*
 * Checks which requirements of a day's bracket the arena panel shows, in which slot, and whether
 * it reports them as met. The fixture instantiates the panel's prefab from a container that holds
 * the arena manager. Day then loads a bracket into that manager, Initialize makes the panel read
 * it, and SlotShown turns each slot into a short text to compare.
 */
#include "game/modes/arena/gui/ArenaRequirementGui.h"

#include <gtest/gtest.h>

#include "../../../mission/enemies/EnemyFixture.h"
#include "engine/assets/Assets.h"
#include "engine/inject/Container.h"
#include "engine/platform/TestFolder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Image.h"
#include "game/model/heroes/Hero.h"
#include "game/model/presets/TypeGui.h"
#include "game/modes/arena/ArenaManager.h"

namespace Kelvo {
namespace {

/// The arena screen's authored requirement panel over a day whose bracket asks for heroes.
class ArenaRequirementGuiTest : public MissionTests::EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        UseShippedContent(data.path() / "cache");
        container = Engine::New<Engine::Container>();
        // The manager is bound before the prefab is instantiated from this container, so that the
        // panel works with the same manager that Day fills.
        container->Bind(manager);
        root = container->Instantiate(*Engine::SceneFile::Prefab("prefabs/arena/ArenaRequirements"), nullptr);
        panel = root->GetComponent<ArenaRequirementGui>();
    }
    void TearDown() override {
        EnemyTest::TearDown();
        Engine::Assets::ResetForTests();
    }
    // An empty string stands for no requirement of that kind. Each call loads a new player record
    // and a new definition with a single bracket, so nothing carries over from the case before.
    void Day(const char* element, const char* faction, const char* weaponClass) {
        auto record = Engine::New<ArenaPlayerDataRaw>();
        manager->data()->Load(record);
        auto day = Engine::New<ArenaDataRaw>();
        auto bracket = Engine::New<ArenaBracketDataRaw>();
        bracket->elementId = element;
        bracket->factionId = faction;
        bracket->classId = weaponClass;
        bracket->wavesCount = 30;
        day->brackets.push_back(bracket);
        manager->data()->LoadDefinition(day);
    }
    /// What a slot shows: nothing when hidden, else whether it is met and its icon's sprite.
    std::string SlotShown(const char* side) {
        auto* slot = root->transform().Find(side);
        auto ok = slot->Find("Title")->Find("Ok")->gameObject().GetComponent<Engine::Image>();
        // The Ok image alone decides whether the slot counts as hidden; the icon is not looked at
        // then.
        if (!ok->gameObject().activeSelf()) return "hidden";
        auto icon = slot->Find("Icon")->gameObject().GetComponent<Engine::Image>();
        return std::string(ok->sprite() == "kelvo-menu-mission-detail-req-yes" ? "met " : "missing ") + icon->sprite();
    }

    Engine::Testing::TestFolder data{"arena-requirements"};
    Engine::Ref<ArenaManager> manager = Engine::New<ArenaManager>();
    Engine::Ref<Engine::Container> container;
    Engine::Ref<Engine::GameObject> root;
    Engine::Ref<ArenaRequirementGui> panel;
};

TEST_F(ArenaRequirementGuiTest, TheFirstTwoRequirementsAreShownAndCheckedInTheirOrder) {
    const auto element = ElementTypeGui::GetIconSpriteName(ElementType::Toxic);
    const auto faction = FactionGui::GetIconSpriteName(Faction::Mercs);
    const auto weapon = WeaponTypeGui::GetIconSpriteName(WeaponType::Shotgun);
    // Requirements keep the order element, faction, weapon, and the first two present take Left
    // and Right. With all three set, the shotgun is not shown; with the shotgun alone, it moves up
    // to Left. A bracket without requirements counts as met even for an empty team.
    const struct {
        const char *element, *faction, *weaponClass;
        std::string left, right;
        bool met;
    } cases[] = {
        {"", "", "", "hidden", "hidden", true},
        {"Toxic", "Mercs", "Shotgun", "missing " + element, "missing " + faction, false},
        {"", "", "Shotgun", "missing " + weapon, "hidden", false},
        {"", "Mercs", "Shotgun", "missing " + faction, "missing " + weapon, false},
    };
    // One panel serves all the cases, so the third also proves that Right is hidden again after
    // the second case filled it.
    for (const auto& c : cases) {
        Day(c.element, c.faction, c.weaponClass);
        // Empty places of the team never match.
        EXPECT_EQ(panel->Initialize(nullptr, nullptr, nullptr), c.met) << c.element << c.faction << c.weaponClass;
        EXPECT_EQ(SlotShown("Left"), c.left);
        EXPECT_EQ(SlotShown("Right"), c.right);
    }
}

}  // namespace
}  // namespace Kelvo
