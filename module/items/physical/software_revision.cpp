// The software revision read as its first six bytes and the rest, and the procedure that
// turns the digits among bytes 1 to 5 into a number.
#include "items/forms/forms.h"
#include "items/physical/physical_items.h"

namespace dtm::items::physical {

using namespace forms;
using namespace shared;

namespace {

constexpr std::array<Step, 5> revisionByte(Id id) {
    return {item(id), label(kSoftwareRevisionLabel), cls(kContained), unsignedType(1), handling(Read)};
}

// clang-format off
constexpr auto kVariables = join(
    std::to_array<Step>({
        // Kept by the host alone: no command carries it.
        item(Id::phys_software_rev_numeric),
            label(kSoftwareRevisionLabel), cls(kLocal), unsignedType(2), defaultValue(v(0)), handling(Read),
    }),
    revisionByte(Id::phys_software_rev_000),
    revisionByte(Id::phys_software_rev_001),
    revisionByte(Id::phys_software_rev_002),
    revisionByte(Id::phys_software_rev_003),
    revisionByte(Id::phys_software_rev_004),
    revisionByte(Id::phys_software_rev_005),
    std::to_array<Step>({
        item(Id::phys_software_rev_rest),
            label(kSoftwareRevisionLabel), cls(kContained), stringType(10), handling(Read),
    }));
// clang-format on

// Digits separated by other characters join into one number: "1.01." gives 101. Each use of
// a byte asks the host anew. The first byte is never part of the number.
constexpr ProcLocal kNumberLocal[] = {{"number"sv}};
constexpr int kNumber = 0;
constexpr Id kDigitBytes[] = {Id::phys_software_rev_001, Id::phys_software_rev_002, Id::phys_software_rev_003,
                              Id::phys_software_rev_004, Id::phys_software_rev_005};
constexpr auto kIsDigit = [] {
    std::array<ProcCondition, std::size(kDigitBytes)> out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = both(test(get(kDigitBytes[i]), Cmp::Gt, k('0' - 1)), test(get(kDigitBytes[i]), Cmp::Lt, k('9' + 1)));
    return out;
}();

// The number wraps like the 32-bit sum it is, whatever a host answers on the third read.
constexpr auto kNumericRevision = [] {
    constexpr std::size_t kPerByte = 5;
    std::array<ProcStep, 1 + kPerByte * std::size(kDigitBytes) + 2> out{};
    std::size_t at = 0;
    out[at++] = sendRead(Id::read_phys_software_rev_numeric);
    for (std::size_t i = 0; i < std::size(kDigitBytes); ++i) {
        out[at++] = when(kIsDigit[i]);
        out[at++] = let(kNumber, local(kNumber), Arith::Times, k(10));
        out[at++] = let(kNumber, local(kNumber), Arith::Plus, get(kDigitBytes[i]));
        out[at++] = let(kNumber, local(kNumber), Arith::Minus, k('0'));
        out[at++] = endWhen();
    }
    out[at++] = put(Id::phys_software_rev_numeric, local(kNumber));
    out[at++] = save();
    return out;
}();

constexpr MethodRow kProcedures[] = {
    {.id = Id::GetNumericSoftwareRevision, .label = "GetNumericSoftwareRevision"sv, .access = ddAccessTypeOnline,
     .steps = kNumericRevision, .locals = kNumberLocal},
};

}  // namespace

std::vector<ItemBinding> softwareRevision() {
    std::vector<ItemBinding> out = bindSteps(kVariables);
    const std::vector<ItemBinding> procedures = bindMethods(kProcedures);
    out.insert(out.end(), procedures.begin(), procedures.end());
    return out;
}

}  // namespace dtm::items::physical
