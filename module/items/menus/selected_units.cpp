// Units that follow a selector: the low-flow cut-off points carry the unit of the flow that the
// cut-off is assigned to, and each display line's 100 % value the unit of the flow the line
// shows in percent or as a bargraph. Where the selection has no unit, a placeholder unit
// variable with one empty enumerator stands in.
#include "items/forms/forms.h"
#include "items/forms/procedure.h"
#include "items/menus/menu_items.h"
#include "items/shared/fragments.h"

namespace dtm::items::menus {

using namespace forms;
using shared::kLocal;

namespace {

// clang-format off
constexpr std::array kPlaceholders = {
    item(Id::dummy_cr_1942), label(""sv), cls(kLocal), enumType(1, 0), enumerator(0, ""sv),
    item(Id::menudummy), labelEmpty(), cls(kLocal), integerType(1),
    item(Id::DummyUnit), label(""sv), cls(kLocal), enumType(1, 0), enumerator(0, ""sv),
};

constexpr Id kMassFlowLimits[] = {Id::trans1_mass_flow_hi_limit, Id::trans1_mass_flow_lo_limit};
constexpr Id kCutoffPoints[] = {Id::trans1_on_value_low_flow_cutoff, Id::trans1_off_value_low_flow_cutoff};
// The cut-off's assignment offers only these four values; any other one is taken as no assignment.
constexpr UnitCase kCutoffUnits[] = {
    {0, Id::dummy_cr_1942}, {1, Id::trans1_mass_flow_units}, {2, Id::trans1_volume_flow_units},
    {3, Id::trans1_unit_corr_vol_flow},
};

// A line's flow in percent, then (lines 2 and 3 only) as a bargraph.
constexpr UnitCase kLineUnits[] = {
    {2, Id::trans1_mass_flow_units}, {4, Id::trans1_volume_flow_units}, {6, Id::trans1_unit_corr_vol_flow},
    {10, Id::trans1_mass_flow_units}, {11, Id::trans1_volume_flow_units}, {12, Id::trans1_unit_corr_vol_flow},
};
constexpr std::span<const UnitCase> kLine1Units = std::span(kLineUnits).first(3);

constexpr Id kLine1Value[] = {Id::phys_hmi_100pc_value};
constexpr Id kLine1MultValue[] = {Id::phys_hmi_mult_100pc_value};
constexpr Id kLine2Value[] = {Id::phys_hmi_100pc_value_add};
constexpr Id kLine2MultValue[] = {Id::phys_hmi_mult_100pc_value_add};
constexpr Id kLine3Value[] = {Id::phys_hmi_100pc_value_info};
constexpr Id kLine3MultValue[] = {Id::phys_hmi_mult_100pc_value_info};

constexpr UnitRow kRelations[] = {
    {.id = Id::Bug_No_1948, .unit = Id::trans1_mass_flow_units, .reread = kMassFlowLimits},
    {.id = Id::Bug_No_1942, .unit = Id::dummy_cr_1942, .reread = kCutoffPoints,
     .selector = Id::trans1_assign_low_flow_cutoff, .cases = kCutoffUnits},
    {.id = Id::phys_hmi_100pc_value_UNIT, .unit = Id::DummyUnit, .reread = kLine1Value,
     .selector = Id::phys_hmi_assign_line, .cases = kLine1Units},
    {.id = Id::phys_hmi_mult_100pc_value_UNIT, .unit = Id::DummyUnit, .reread = kLine1MultValue,
     .selector = Id::phys_hmi_mult_assign_line, .cases = kLine1Units},
    {.id = Id::phys_hmi_100pc_value_add_UNIT, .unit = Id::DummyUnit, .reread = kLine2Value,
     .selector = Id::phys_hmi_assign_line_add, .cases = kLineUnits},
    {.id = Id::phys_hmi_mult_100pc_value_add_UNIT, .unit = Id::DummyUnit, .reread = kLine2MultValue,
     .selector = Id::phys_hmi_mult_assign_line_add, .cases = kLineUnits},
    {.id = Id::phys_hmi_100pc_value_info_UNIT, .unit = Id::DummyUnit, .reread = kLine3Value,
     .selector = Id::phys_hmi_assign_line_info, .cases = kLineUnits},
    {.id = Id::phys_hmi_mult_100pc_value_info_UNIT, .unit = Id::DummyUnit, .reread = kLine3MultValue,
     .selector = Id::phys_hmi_mult_assign_line_info, .cases = kLineUnits},
};
static_assert(checkUnits(kRelations));

// After the cut-off is assigned anew: the flow units and the switch-on point as the device has
// them now. The switch-off point is not read back.
constexpr ProcStep kReadCutoffUnits[] = {
    sendRead(Id::read_trans1_mass_flow_units), sendRead(Id::read_trans1_volume_flow_units),
    sendRead(Id::read_trans1_unit_corr_vol_flow), sendRead(Id::read_trans1_on_value_low_flow_cutoff),
};

constexpr MethodRow kProcedures[] = {
    {.id = Id::Meth_CR_1942, .steps = kReadCutoffUnits},
};
// clang-format on

}  // namespace

std::vector<ItemBinding> selectedUnits() {
    return concat({bindSteps(kPlaceholders), bindUnits(kRelations), bindMethods(kProcedures)});
}

}  // namespace dtm::items::menus
