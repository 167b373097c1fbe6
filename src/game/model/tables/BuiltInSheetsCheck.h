#pragma once
#include <string>
#include <vector>

namespace Kelvo {

/// The content check of the built-in configuration sheets: every sheet must load into its table class without an
/// error, and every table of the game that takes rows must have its sheet, either named like the class or, for the
/// classes of many sheets, listed in the manifest. Content without any sheet has none to check.
class BuiltInSheetsCheck {
public:
    /// Adds one problem a sheet, naming its file.
    static void Run(std::vector<std::string>& problems);
};

}  // namespace Kelvo
