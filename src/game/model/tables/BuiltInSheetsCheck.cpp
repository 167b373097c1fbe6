/*
 * Compares the built-in sheets with the table classes in both directions and collects a message
 * for each mismatch, going on to the next one afterwards. The registration at namespace scope
 * hands Run to the content checks. Run first goes from sheets to classes, then from classes to
 * sheets; the second pass needs the set of classes that the first returns.
 */
#include "game/model/tables/BuiltInSheetsCheck.h"

#include <algorithm>
#include <set>

#include "engine/core/Type.h"
#include "engine/drive/ContentChecks.h"
#include "framework/config/ConfigurationBase.h"
#include "framework/config/ConfigurationResources.h"

namespace Kelvo {

namespace {

using Tarnwick::Core::ConfigurationBase;
using Tarnwick::Core::ConfigurationResources;

std::string SheetFile(std::string_view sheet) {
    return std::string(ConfigurationResources::kSheetFolder) + std::string(sheet) + ".csv";
}

/// Loads every sheet; gives the classes that the manifest gives sheets of other names, which need no sheet of
/// their own name.
std::set<std::string> CheckSheets(const std::vector<std::string>& sheets, std::vector<std::string>& problems) {
    std::set<std::string> manifestClasses;
    for (const std::string& sheet : sheets) {
        const Engine::TypeInfo* type = ConfigurationResources::TableType(sheet);
        if (!type) {
            problems.push_back(SheetFile(sheet) + ": no table class answers to this sheet");
            // Without a class there is nothing to compare names with or to load into.
            continue;
        }
        // If sheet "A" belongs to class "B", B is noted here so that the second pass does not ask
        // for a B sheet. This comes before loading, so a broken sheet is not also reported as
        // missing.
        if (type->name != sheet) manifestClasses.insert(type->name);
        const auto table = ConfigurationResources::Load(sheet);
        if (!table)
            problems.push_back(SheetFile(sheet) + ": the sheet does not load");
        else if (table->rowCount() == 0)
            problems.push_back(SheetFile(sheet) + ": the sheet has no rows");
    }
    return manifestClasses;
}

void CheckEveryTableHasItsSheet(const std::vector<std::string>& sheets, const std::set<std::string>& manifestClasses,
                                std::vector<std::string>& problems) {
    for (const Engine::TypeInfo* type : Engine::Types::DerivedFrom(Engine::TypeOf<ConfigurationBase>())) {
        // Only the game's own concrete tables are held to this rule; tables of other namespaces
        // are passed over.
        if (type->IsAbstract() || !type->fullName.starts_with("Kelvo::") || manifestClasses.contains(type->name))
            continue;
        // This question needs an instance, so it must follow the test for abstract classes.
        if (!type->create().As<ConfigurationBase>()->canDeserialize()) continue;
        // Binary search needs the sheet names in ascending order; in an unsorted list a present
        // sheet could be reported as missing.
        if (!std::ranges::binary_search(sheets, type->name))
            problems.push_back(SheetFile(type->name) + ": the built-in sheet of " + type->fullName + " is missing");
    }
}

const Engine::ContentCheckRegistration g_Check("configuration sheets", BuiltInSheetsCheck::Run);

}  // namespace

void BuiltInSheetsCheck::Run(std::vector<std::string>& problems) {
    const std::vector<std::string> sheets = ConfigurationResources::SheetNames();
    // Content without configuration sheets (a tool's or a test's own tree) has no tables to check.
    if (sheets.empty()) return;
    const std::set<std::string> manifestClasses = CheckSheets(sheets, problems);
    CheckEveryTableHasItsSheet(sheets, manifestClasses, problems);
}

}  // namespace Kelvo
