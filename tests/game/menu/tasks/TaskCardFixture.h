#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ResourceIndex.h"
#include "framework/core/FrameworkFixture.h"

namespace TaskCardTests {

/// A card or record of the tasks screen, built part by part without its prefab: the game's own palette and element
/// presets are at hand, and each part the code draws is a bare object handed to the card's field.
class TaskCardTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Engine::ResourceIndex::SetRoots({FixtureRoot().parent_path().parent_path() / "content"});
    }

    /// Hands `value` to the described field of the card.
    template <class T, class V>
    static void Put(T& card, const char* field, V value) {
        *static_cast<V*>(Engine::TypeOf<T>().FindField(field)->At(&card)) = std::move(value);
    }
    /// A new object with one component, as a part of a card.
    template <class T>
    static Engine::Ref<T> Part(const std::string& name) {
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }
};

}  // namespace TaskCardTests
