// Setting the units to the bus. The physical block's parameter at relative index 40 makes the
// device apply its transducer units to the analog input blocks when 1 is written to it. Online,
// confirming the choice writes it and reads the output scales of the blocks back; offline, the
// transducer units and the input ranges are copied into the blocks' outputs in the host's values.
// The blocks of the manufacturer's ident number (12, 13, 15) take part only when it is chosen.
#include <array>

#include "items/analog_input/block12.h"
#include "items/analog_input/block13.h"
#include "items/analog_input/block14.h"
#include "items/analog_input/block15.h"
#include "items/analog_input/block5.h"
#include "items/analog_input/block6.h"
#include "items/forms/forms.h"
#include "items/forms/procedure.h"
#include "items/menus/menu_items.h"
#include "items/shared/fragments.h"

namespace dtm::items::menus {

using namespace forms;
using analog_input::AnalogInput;
using shared::kContained;
using shared::kLocal;

namespace {

constexpr auto kSetUnitToBus = "Set unit to bus  |de|Setze Einheit"sv;

// Offline: the block's output unit from the transducer's unit of its quantity, its output range
// from its input range, lower before upper.
constexpr std::array<ProcStep, 3> copyUnitAndRange(const AnalogInput& b, Id transducerUnit) {
    return {put(b.id.out_unit, get(transducerUnit)), copyFloat(b.id.out_lower_range_value, b.id.pv_lower_range_value),
            copyFloat(b.id.out_upper_range_value, b.id.pv_upper_range_value)};
}

// Online: both reads of the block's output scale record, the one with unit and decimal point first.
constexpr std::array<ProcStep, 2> readOutputScale(const AnalogInput& b) {
    return {sendRead(b.id.read_out_scale_2), sendRead(b.id.read_out_scale)};
}

constexpr ProcCondition kManufacturerIdentNumber = either(test(get(Id::phys_ident_number), Cmp::Ne, k(0)));
constexpr std::array<ProcStep, 1> kIfManufacturerIdentNumber = {when(kManufacturerIdentNumber)};
constexpr std::array<ProcStep, 1> kEnd = {endWhen()};

using namespace analog_input;

constexpr auto kOffline = chain(
    copyUnitAndRange(kBlock5, Id::trans1_mass_flow_units), copyUnitAndRange(kBlock6, Id::trans1_temperature_units),
    copyUnitAndRange(kBlock14, Id::trans1_density_units), kIfManufacturerIdentNumber,
    copyUnitAndRange(kBlock12, Id::trans1_volume_flow_units), copyUnitAndRange(kBlock13, Id::trans1_unit_corr_vol_flow),
    copyUnitAndRange(kBlock15, Id::trans1_unit_ref_density), kEnd, std::array{save()});

constexpr auto kOnline = chain(std::array{sendWrite(Id::write_phys_pa_set_unit_to_bus)}, readOutputScale(kBlock5),
                                kIfManufacturerIdentNumber, readOutputScale(kBlock12), readOutputScale(kBlock13),
                                readOutputScale(kBlock15), kEnd, readOutputScale(kBlock14), readOutputScale(kBlock6));

constexpr MethodRow kProcedures[] = {
    {.id = Id::set_unit_to_bus_offline_post_edit, .label = kSetUnitToBus, .steps = kOffline},
    {.id = Id::set_unit_to_bus_online_post_edit, .label = kSetUnitToBus, .access = ddAccessTypeOnline,
     .steps = kOnline},
};

constexpr Id kOfflineTransfer[] = {Id::set_unit_to_bus_offline_post_edit};
constexpr Id kOnlineTransfer[] = {Id::set_unit_to_bus_online_post_edit};

// clang-format off
constexpr std::array kVariables = {
    // What the device reports; only the constant 1 is ever written.
    item(Id::phys_pa_set_unit_to_bus), labelEmpty(), cls(kContained), enumType(1, 1), enumerator(0, "0"sv),
        enumerator(1, "1"sv), handling(Read),
    item(Id::phys_pa_set_unit_to_bus_offline), label(kSetUnitToBus), help(kSetUnitToBus), cls(kLocal), enumType(1, 1),
        enumerator(1, "confirm|de|Bestätigen"sv), handling(Read, Write), actions(Actions::PostEdit, kOfflineTransfer),
    item(Id::phys_pa_set_unit_to_bus_online), label(kSetUnitToBus), help(kSetUnitToBus), cls(kLocal), enumType(1, 1),
        enumerator(1, "confirm|de|Bestätigen"sv), handling(Read, Write), actions(Actions::PostEdit, kOnlineTransfer),
};
// clang-format on

}  // namespace

std::vector<ItemBinding> unitTransfers() { return concat({bindSteps(kVariables), bindMethods(kProcedures)}); }

}  // namespace dtm::items::menus
