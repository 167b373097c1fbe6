#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// The content check: each family of loaders (scenes, prefabs, definitions, atlases, and what later features
/// bring) registers a check that loads all of its files and reports what is missing or wrong. Error lines
/// logged while a check runs count as its problems too, so a loader that only logs is still heard.
class ContentChecks {
public:
    /// Adds problems, each naming its file and what is wrong with it.
    using Check = std::function<void(std::vector<std::string>& problems)>;

    static void Add(std::string family, Check check);
    /// The registered families, in order.
    static std::vector<std::string> families();
    /// Runs every check; the problems, each "family: problem".
    static std::vector<std::string> RunAll();
};

/// Registers a check at program start, from the file that implements it.
struct ContentCheckRegistration {
    ContentCheckRegistration(std::string family, ContentChecks::Check check) {
        ContentChecks::Add(std::move(family), std::move(check));
    }
};

}  // namespace Engine
