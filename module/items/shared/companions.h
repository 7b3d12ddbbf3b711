// A device parameter and its companions (the device's last report, the copy the host keeps
// without device access) share every attribute but the class bit.
#pragma once

#include <array>

#include "items/forms/steps.h"
#include "items/shared/fragments.h"
#include "items/shared/texts.h"

namespace dtm::items::shared {

inline constexpr int kDiagnostic = ddVariableClassTypeDiagnostic;

// clang-format off
inline constexpr forms::EnumRow kWriteLockingStates[] = {
    {2457, "Off  |de|Aus"sv, ""sv},  // parameters may be written
    {0, "On  |de|Ein"sv, ""sv},
};
// clang-format on

// The physical block's write locking (2457 off, 0 on).
constexpr std::array<Step, 8> writeLockingVariable(Id id, int classBit) {
    using namespace forms;
    return {item(id),
            label(kWriteLockingLabel), help(kWriteLockingHelp),
            cls(classBit), enumType(2, 0), defaultValue(v(2457)), enumerators(kWriteLockingStates),
            handling(Read, Write)};
}

// Each copy of the ident-number choice remembers the choice again when it is edited.
inline constexpr Id kRememberIdentNumber[] = {Id::method_phys_ident_number_remember};

// The ident-number choice: 0 the profile-specific number (no enumerator), 1 the manufacturer's.
constexpr std::array<Step, 10> identNumberVariable(Id id, int classBit) {
    using namespace forms;
    return {item(id), label(kIdentNumberLabel), help(kIdentNumberHelp), cls(classBit), handling(Read),
            enumType(1, 0), defaultValue(v(1)),
            enumerator(1, "Manufacturer specific  |de|Hersteller-spezifisch  |fr|Spécifique au constructeur  |it|Specifico del costruttore  |es|Específico del fabricante"sv),
            actions(Actions::PreEdit, kRememberIdentNumber), actions(Actions::PostEdit, kRememberIdentNumber)};
}

}  // namespace dtm::items::shared
