#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}

namespace Tarnwick::Core {

/// The expansion-file check at boot. Where the system keeps the main expansion file apart from the program and
/// would hide it without the storage permission (system levels 23 and 24), it restarts the program once the
/// permission is given, and blocks the game with a message while it is refused. It also knows the package's
/// name and version code.
class ObbChecker : public Engine::Component {
public:
    static void Describe(Engine::Type<ObbChecker>& type) {
        type.Name("Tarnwick::Core::ObbChecker")
            .Base<Engine::Component>()
            .Field("messagePrefab", &ObbChecker::m_MessagePrefab);
    }
    static constexpr std::string_view Environment_MediaMounted = "mounted";
    static constexpr std::string_view kReadPermission = "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr std::string_view kPermissionText = "To run this Game you need to authorize Read permissions";

    static int32_t versionCode();
    static const std::string& obbPackage();
    static bool isObbProperlyMounted() { return s_IsObbProperlyMounted; }
    static bool isMainObbInstalled();
    /// The folder of the expansion files, or none while the external storage is not mounted.
    static std::optional<std::string> GetExpansionFilePath();
    static std::optional<std::string> GetMainObbPath();
    static std::optional<std::string> GetPatchObbPath();
    static int32_t GetSDKLevel();

    /// Whether the blocking message stands, with its text and a "Quit" button.
    bool showsPermissionMessage() const { return m_DontHavePermissions; }
    /// The message on the screen; empty while none is shown.
    const Engine::Ref<Engine::GameObject>& shownMessage() const { return m_Message; }
    /// The message's button.
    void Quit();
    /// On a resume after the permission was asked for: restarts once it is given, else blocks.
    void OnApplicationPause(bool paused) override;
    /// Forgets what was read of the package, for tests.
    static void ResetForTests();

private:
    void Awake() override;
    static void PopulateOBBProperties();
    static std::optional<std::string> GetObbPackagePath(const std::optional<std::string>& folder,
                                                        std::string_view prefix);
    static void Restart();
    void ShowPermissionMessage();
    void HidePermissionMessage();

    static inline int32_t s_ObbVersion = 0;
    static inline std::optional<std::string> s_ObbPackage;
    static inline bool s_IsObbProperlyMounted = true;
    static inline std::string s_ExpansionFilePath;
    bool m_RequestingPermission = false;
    bool m_DontHavePermissions = false;
    Engine::Ref<Engine::GameObject> m_MessagePrefab;
    Engine::Ref<Engine::GameObject> m_Message;
};

}  // namespace Tarnwick::Core
