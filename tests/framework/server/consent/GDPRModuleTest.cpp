/*
 * Checks how a consent decision is stored, passed on to the services and handed to those waiting
 * for it. Each test builds a module over listeners that write into one shared list, which shows
 * both what was told and in which order. The last test covers the variant that decides by itself.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/server/consent/GDPRModule.h"

namespace ConsentTests {
using namespace Tarnwick::Core;
using Engine::New;
using Engine::Ref;

/// A consent-aware service that writes down what it was told, and can fail.
class Listener : public Engine::Object, public IGDPRManager {
public:
    Listener(std::vector<std::string>& told, std::string name, bool fails = false)
        : m_Told(told), m_Name(std::move(name)), m_Fails(fails) {}
    void AcceptConsent(Ref<GdprConsent> consent) override { Tell("accept", consent->flags); }
    void UpdateConsent(Ref<GdprConsent> consent) override { Tell("update", consent->flags); }

private:
    // Writes the line before throwing, so a failing service still shows that it was reached.
    void Tell(const std::string& what, int flags) {
        m_Told.push_back(m_Name + " " + what + " " + std::to_string(flags));
        if (m_Fails) throw std::runtime_error("the SDK refused to start");
    }
    // A reference to the fixture's list, which has to outlive the listener.
    std::vector<std::string>& m_Told;
    std::string m_Name;
    bool m_Fails;
};

class ConsentTest : public FrameworkTests::FrameworkTest {
protected:
    Ref<GDPRModule> Module(std::vector<Ref<IGDPRManager>> managers) {
        auto object = Engine::GameObject::Create("Consent");
        auto module = object->AddComponent<GDPRModule>();
        module->Construct(std::move(managers));
        return module;
    }
    std::vector<std::string> told;
};

// Giving consent twice tells the services twice, but the stored decision stays at 7. Only
// UpdateConsent replaces it, here with 1.
TEST_F(ConsentTest, EveryServiceIsToldInOrderAndTheFirstDecisionStays) {
    auto module = Module({New<Listener>(told, "a"), New<Listener>(told, "b")});
    EXPECT_FALSE(module->hasConsent());
    EXPECT_FALSE(module->consent());
    auto waiting = module->WaitForConsent();
    EXPECT_FALSE(waiting.IsDone());

    module->GiveConsent(7);
    module->GiveConsent(0);
    EXPECT_EQ(told, (std::vector<std::string>{"a accept 7", "b accept 7", "a accept 0", "b accept 0"}));
    ASSERT_TRUE(waiting.IsDone());
    EXPECT_EQ(waiting.Result()->flags, 7);
    EXPECT_EQ(module->consent()->flags, 7);

    module->UpdateConsent(1);
    EXPECT_EQ(told.back(), "b update 1");
    EXPECT_EQ(module->consent()->flags, 1);
    // A wait begun after the decision is complete at once and carries the current flags.
    EXPECT_EQ(module->WaitForConsent().Result()->flags, 1);
}

// An update can also be the first decision. It ends the open wait with 1, and the later
// GiveConsent(7) reaches the service without replacing that value.
TEST_F(ConsentTest, AChangedDecisionBeforeTheFirstEndsTheWaitsAlreadyBegun) {
    auto module = Module({New<Listener>(told, "a")});
    auto waiting = module->WaitForConsent();
    module->UpdateConsent(1);
    ASSERT_TRUE(waiting.IsDone()) << "the wait was begun on the completion that the change replaced";
    EXPECT_EQ(waiting.Result()->flags, 1);
    module->GiveConsent(7);
    EXPECT_EQ(module->consent()->flags, 1) << "the changed decision stays";
    EXPECT_EQ(told, (std::vector<std::string>{"a update 1", "a accept 7"}));
}

// The failing service comes first, so "b" is told only if the module catches the exception for
// each service separately.
TEST_F(ConsentTest, AFailingServiceDoesNotKeepTheDecisionFromTheOthers) {
    auto module = Module({New<Listener>(told, "a", true), New<Listener>(told, "b")});
    module->GiveConsent(7);
    EXPECT_EQ(told, (std::vector<std::string>{"a accept 7", "b accept 7"}));
    EXPECT_TRUE(module->hasConsent());
    EXPECT_EQ(CountLines("the SDK refused to start"), 1u);
}

TEST_F(ConsentTest, TheAutoAcceptingVariantDecidesWhenItStarts) {
    auto object = Engine::GameObject::Create("Consent");
    // Kept inactive until the listeners are handed over, so that the module cannot start and
    // decide without them.
    object->SetActive(false);
    auto module = object->AddComponent<GDPRModuleAutoAccept>();
    module->Construct({New<Listener>(told, "a")});
    object->SetActive(true);
    RunFrames(2);
    ASSERT_TRUE(module->hasConsent());
    EXPECT_EQ(module->consent()->flags, 0);
    EXPECT_EQ(told, std::vector<std::string>{"a accept 0"});
}

}  // namespace ConsentTests
