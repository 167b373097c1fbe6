#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "framework/config/ConfigurationResources.h"

namespace Engine {
class ContentIndex;
}

namespace Kelvo::Local {

/// The build's sheets, from which the server starts: the same CSV files and versions the game carries.
class BuiltInSheets {
public:
    struct Sheet {
        int64_t version = 0;
        Tarnwick::Core::SheetData data;
        /// The rows in the wire form, written once: every reply that sends the sheet carries this text.
        std::string rows;
        /// A digest of the rows, by which the server notices a file that changed between its runs.
        std::string digest;
    };

    explicit BuiltInSheets(const Engine::ContentIndex& content);
    const std::map<std::string, Sheet>& sheets() const { return m_Sheets; }
    /// The highest version among them; at least 1.
    int64_t highestVersion() const { return m_Highest; }
    /// A digest of every sheet's name and digest: it changes when any sheet does.
    const std::string& digest() const { return m_Digest; }

    /// The sheets of the program's content, read once; or those chosen with `Use`.
    static std::shared_ptr<const BuiltInSheets> Current();
    /// Serves these from now on; none reads the program's content again.
    static void Use(std::shared_ptr<const BuiltInSheets> sheets);

private:
    std::map<std::string, Sheet> m_Sheets;
    int64_t m_Highest = 1;
    std::string m_Digest;
};

}  // namespace Kelvo::Local
