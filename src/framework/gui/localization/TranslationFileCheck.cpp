#include "engine/drive/ContentChecks.h"
#include "engine/platform/WholeFile.h"
#include "engine/scene/ResourceIndex.h"
#include "framework/gui/localization/TranslationFile.h"

namespace Tarnwick::Core {

namespace {

/// A key written twice in one language keeps only its later text, so the earlier one is lost without a word.
/// The languages that the game downloads are checked in their source, which it does not ship.
void CheckTranslationFiles(std::vector<std::string>& problems) {
    for (const char* folder : {"text", "remote/text"}) {
        for (const std::string& key : Engine::ResourceIndex::List(folder, ".txt")) {
            const auto path = Engine::ResourceIndex::Find(key, ".txt");
            if (!path) continue;
            const std::string text = Engine::WholeFile::Read(*path).value_or("");
            for (const std::string& repeated : TranslationFile::RepeatedKeys(text))
                problems.push_back(Engine::ResourceIndex::DisplayName(*path) + ": " + repeated + " is written twice");
        }
    }
}

const Engine::ContentCheckRegistration g_Check("texts", CheckTranslationFiles);

}  // namespace

}  // namespace Tarnwick::Core
