/*
 * Runs the installer's bindings on a fresh container and then asks the container for what the game
 * would resolve. The scene file's part is played by a helper that writes the installer's fields by
 * name, which must happen before InstallBindings reads them. The checks cover which login
 * providers are offered and in what order, and that the bound objects are the very ones from the
 * scene.
 */
#include <gtest/gtest.h>

#include "../../../engine/scene/SceneFixture.h"
#include "engine/inject/Container.h"
#include "engine/net/objects/NetworkManager.h"
#include "framework/server/accounts/providers/AppleLoginProvider.h"
#include "framework/server/accounts/providers/FacebookLoginProvider.h"
#include "framework/server/accounts/providers/GameCenterLoginProvider.h"
#include "framework/server/accounts/providers/PlayGamesLoginProvider.h"
#include "game/start/launcher/GameInstaller.h"
#include "game/start/launcher/KelvoCoreManager.h"
#include "game/start/launcher/NetworkPrefabFactory.h"

namespace Kelvo {
namespace {

using Engine::Ref;
using namespace Tarnwick::Core;

class GameInstallerTest : public Engine::SceneTest {
protected:
    /// Fills a field of the installer as the scene file would.
    template <class T>
    void Set(GameInstaller& installer, std::string_view field, const Ref<T>& value) {
        // The field is found by name through the type description. The cast below is unchecked, so
        // T must be exactly the type that the field's Ref is declared with.
        const auto* info = installer.GetType().FindField(field);
        // A failed assertion leaves only this helper, before the null description is used; the
        // calling test goes on.
        ASSERT_TRUE(info) << field;
        *static_cast<Ref<T>*>(info->At(&installer)) = value;
    }
};

TEST_F(GameInstallerTest, BindsTheHookFacebookThenPlayGamesAndTheNetworkedObjects) {
    // The providers sit on another object than the installer, so the check on the hook's place
    // below can tell the two apart.
    auto accounts = Engine::GameObject::Create("Accounts");
    auto facebook = accounts->AddComponent<FacebookLoginProvider>();
    auto playGames = accounts->AddComponent<PlayGamesLoginProvider>();
    auto gameCenter = accounts->AddComponent<GameCenterLoginProvider>();
    auto apple = accounts->AddComponent<AppleLoginProvider>();
    auto network = accounts->AddComponent<Engine::NetworkManager>();
    auto root = Engine::GameObject::Create("Scene Root");
    auto installer = root->AddComponent<GameInstaller>();
    Set(*installer, "facebookLoginProvider", facebook);
    Set(*installer, "playGamesLoginProvider", playGames);
    // Game Center and Apple are filled in as well, so their absence from the result comes from the
    // installer's choice and not from an empty field.
    Set(*installer, "gameCenterLoginProvider", gameCenter);
    Set(*installer, "appleLoginProvider", apple);
    Set(*installer, "networkManager", network);

    auto container = Engine::New<Engine::Container>();
    installer->InstallBindings(*container);

    const auto providers = container->ResolveAllOf<ILoginProvider>();
    ASSERT_EQ(providers.size(), 2u) << "Game Center and Apple are not offered here";
    // Both sides are compared as ILoginProvider pointers, since the interface part of a component
    // may lie at another address than the component itself.
    EXPECT_EQ(providers[0].get(), static_cast<ILoginProvider*>(facebook.get()));
    EXPECT_EQ(providers[1].get(), static_cast<ILoginProvider*>(playGames.get()));
    EXPECT_EQ(container->Resolve<PlayGamesLoginProvider>(), playGames);
    EXPECT_EQ(container->Resolve<Engine::NetworkManager>(), network);
    auto hook = container->Resolve<ICoreManagerImplementation>();
    ASSERT_TRUE(hook);
    EXPECT_EQ(root->GetComponent<KelvoCoreManager>().get(), dynamic_cast<KelvoCoreManager*>(hook.get()))
        << "the hook sits on the installer's own object";
    EXPECT_TRUE(container->Resolve<NetworkPrefabFactory>());
}

}  // namespace
}  // namespace Kelvo
