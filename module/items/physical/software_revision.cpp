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

// The first byte is never part of the number.
constexpr Id kDigitBytes[] = {Id::phys_software_rev_001, Id::phys_software_rev_002, Id::phys_software_rev_003,
                              Id::phys_software_rev_004, Id::phys_software_rev_005};

// Digits separated by other characters join into one number: "1.01." gives 101. Each use of
// a byte asks the host anew.
void numericSoftwareRevision(MethodRun& run, const MethodRow&) {
    int number = 0;
    run.sendRead(Id::read_phys_software_rev_numeric);
    for (Id byte : kDigitBytes) {
        if (run.intValue(byte) < '0') continue;
        if (run.intValue(byte) > '9') continue;
        // Wraps like the 32-bit sum it is, whatever a host answers on the third read.
        number = static_cast<int>(static_cast<unsigned>(number) * 10u + static_cast<unsigned>(run.intValue(byte)) -
                                  static_cast<unsigned>('0'));
    }
    run.putInt(Id::phys_software_rev_numeric, number);
    run.saveValues();
}

constexpr MethodRow kProcedures[] = {
    {.id = Id::GetNumericSoftwareRevision, .label = "GetNumericSoftwareRevision"sv, .access = ddAccessTypeOnline,
     .body = numericSoftwareRevision},
};

}  // namespace

std::vector<ItemBinding> softwareRevision() {
    std::vector<ItemBinding> out = bindSteps(kVariables);
    const std::vector<ItemBinding> procedures = bindMethods(kProcedures);
    out.insert(out.end(), procedures.begin(), procedures.end());
    return out;
}

}  // namespace dtm::items::physical
