#pragma once
#include <string>

#include "game/menu/dialogs/RequirementDialog.h"

namespace Kelvo {

/// An alliance notice with a big picture of the menu textures, named in the layout, its fixed texts and a close
/// button.
class AllianceIconDialog : public RequirementDialog {
public:
    static void Describe(Engine::Type<AllianceIconDialog>& type);

protected:
    void Initialize() override;

    std::string m_IconName = "kelvo-menu-red-cross-big";
};

/// A promotion would give the alliance more officers than it may have.
class AllianceTooManyOfficersDialog final : public AllianceIconDialog {
public:
    static void Describe(Engine::Type<AllianceTooManyOfficersDialog>& type) {
        type.Name("Kelvo::AllianceTooManyOfficersDialog").Base<AllianceIconDialog>();
    }
};

/// A promotion would give the alliance more deputies than it may have.
class AllianceTooManyDeputiesDialog final : public AllianceIconDialog {
public:
    static void Describe(Engine::Type<AllianceTooManyDeputiesDialog>& type) {
        type.Name("Kelvo::AllianceTooManyDeputiesDialog").Base<AllianceIconDialog>();
    }
};

/// The server did not take a value of the alliance's settings.
class AllianceInputErrorDialog final : public AllianceIconDialog {
public:
    static void Describe(Engine::Type<AllianceInputErrorDialog>& type) {
        type.Name("Kelvo::AllianceInputErrorDialog").Base<AllianceIconDialog>();
    }
};

}  // namespace Kelvo
