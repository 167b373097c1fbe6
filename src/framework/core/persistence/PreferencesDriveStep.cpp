#include <string>

#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/WholeFile.h"
#include "framework/core/persistence/RecordStore.h"

// The scenario step that reads the phone's preferences file as anyone with the device could:
//   preferences hide "TEXT"     the file holds records, and nowhere the text as it stands
namespace Tarnwick::Core {

namespace {

using Engine::DriveFailure;

void PreferencesStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    const std::string& secret = step.Word(1).text;
    if (step.Word(0).text != "hide" || secret.empty()) throw DriveFailure("preferences takes hide \"TEXT\"");
    const auto& file = RecordStore::Get().file();
    const std::string text = Engine::WholeFile::Read(file).value_or("");
    if (text.empty()) throw DriveFailure("preferences: " + file.string() + " holds nothing");
    if (text.find(secret) != std::string::npos) throw DriveFailure("preferences: the file shows \"" + secret + "\"");
}

const Engine::DriveStepRegistration g_Step{"preferences", "preferences hide \"TEXT\"", PreferencesStep};

}  // namespace

}  // namespace Tarnwick::Core
