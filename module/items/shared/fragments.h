// Step fragments for shapes that many items repeat, and the join that makes one stream of them.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "items/forms/steps.h"
#include "items/shared/lists.h"

namespace dtm::items::shared {

using forms::Step;

// Class bits under the short names the item rows use.
inline constexpr int kContained = ddVariableClassTypeContained;
inline constexpr int kDynamic = ddVariableClassTypeDynamic;
inline constexpr int kClass11 = ddVariableClassType11;
inline constexpr int kLocal = ddVariableClassTypeLocal;

// One stream from several fragments, in order.
template <std::size_t... N>
constexpr std::array<Step, (N + ...)> join(const std::array<Step, N>&... parts) {
    std::array<Step, (N + ...)> out{};
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), out.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
    return out;
}

// A read-only unsigned member of a block header record.
constexpr std::array<Step, 6> headerUnsigned(Id id, std::string_view label, std::string_view help, int size) {
    using namespace forms;
    return {item(id), forms::label(label), forms::help(help), cls(kContained), unsignedType(size),
            handling(Read)};
}

// The two views of a value's status byte: the quality, defaulting to Bad, and the limit.
constexpr std::array<Step, 8> statusQuality(Id id) {
    using namespace forms;
    return {item(id), label(kStatusQualityLabel), help(kStatusHelp),
            cls(kDynamic, kContained), enumType(1, 0), defaultValue(v(0)),
            enumerators(kStatusQuality), handling(Read)};
}

constexpr std::array<Step, 7> statusLimit(Id id) {
    using namespace forms;
    return {item(id), label(kStatusLimitLabel), help(kStatusHelp),
            cls(kDynamic, kContained), enumType(1, 3), enumerators(kStatusLimit),
            handling(Read)};
}

// The transducer's access levels, the values of trans1_status_access.
constexpr int kAccessLocked = 0;
constexpr int kAccessCustomer = 1;
constexpr int kAccessService = 2;
constexpr Condition kAtServiceLevel = eq(Id::trans1_status_access, kAccessService);
constexpr Condition kAtCustomerOrServiceLevel =
    anyOf(eq(Id::trans1_status_access, kAccessCustomer), eq(Id::trans1_status_access, kAccessService));
constexpr Condition kUnlocked = gt(Id::trans1_status_access, kAccessLocked);

// The device variant (phys_measid 4: the 80 variant, 8: the 83 variant) and the ident-number
// choice (phys_ident_number 0: the profile's). Internal linkage: a stream refers to a condition
// by address, so each translation unit holds its own.
constexpr Condition kVariant80 = eq(Id::phys_measid, 4);
constexpr Condition kVariant83 = eq(Id::phys_measid, 8);
constexpr Condition kManufacturerIdent = ne(Id::phys_ident_number, 0);
constexpr Condition kProfileIdent = eq(Id::phys_ident_number, 0);
// A variant under the manufacturer's ident number: the 83 variant's offers all nine blocks and
// the second and third totalizers.
constexpr Condition kVariant83Manufacturer = allOf(eq(Id::phys_measid, 8), ne(Id::phys_ident_number, 0));
constexpr Condition kVariant80Manufacturer = allOf(eq(Id::phys_measid, 4), ne(Id::phys_ident_number, 0));

// Readable always, writable only while the condition holds; its values are read anew each
// time. The condition must be a named constant: the stream refers to it.
constexpr std::array<Step, 7> writableWhen(const Condition& condition) {
    using namespace forms;
    return {resetHandlingStep(), If(condition), grant(Write), grant(Read), Else(), grant(Read), EndIf()};
}
// The same for one comparison.
constexpr std::array<Step, 7> writableWhen(Id variable, forms::Cmp cmp, int constant) {
    using namespace forms;
    return {resetHandlingStep(), If(variable, cmp, constant), grant(Write), grant(Read), Else(), grant(Read), EndIf()};
}

// ---- Module-local read-only label variables ----
// One-byte enumerations whose label is what they give the host; some also carry a help text
// and a single enumerator, whose value is the default.

inline constexpr std::string_view kNoText{};  // the attribute is not set at all
constexpr bool present(std::string_view text) { return text.data() != nullptr; }

struct LabelVariable {
    Id id{};
    std::string_view label;
    std::string_view help = kNoText;
    std::string_view enumerator = kNoText;  // description of the one enumerator
    std::int32_t value = 0;                 // the default and the enumerator's value
};

constexpr std::size_t labelVariableSteps(std::span<const LabelVariable> rows) {
    std::size_t n = 0;
    for (const LabelVariable& r : rows) n += 6 + (present(r.help) ? 1 : 0) + (present(r.enumerator) ? 1 : 0);
    return n;
}

template <std::size_t Size>
constexpr std::array<Step, Size> labelVariables(std::span<const LabelVariable> rows) {
    using namespace forms;
    std::array<Step, Size> out{};
    std::size_t at = 0;
    for (const LabelVariable& r : rows) {
        out[at++] = item(r.id);
        out[at++] = label(r.label);
        if (present(r.help)) out[at++] = help(r.help);
        out[at++] = cls(kLocal);
        out[at++] = enumType(1, 0);
        out[at++] = defaultValue(v(r.value));
        if (present(r.enumerator)) out[at++] = enumerator(r.value, r.enumerator);
        out[at++] = handling(Read);
    }
    return out;
}

}  // namespace dtm::items::shared
