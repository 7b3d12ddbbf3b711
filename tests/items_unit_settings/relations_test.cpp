// Units chosen by a selector's current value: the low-flow cut-off points and the display
// lines' 100 % values; the placeholder units; the set-unit-to-bus parameter and its commands.
#include <memory>
#include <string>
#include <vector>

#include "built_module.h"
#include "pa_device.h"

namespace {

using dtm::Id;
using testsupport::names;
using testsupport::nameOf;
using testsupport::readsOf;

// Fixture for unit relations whose unit follows a selector variable.
class SelectedUnits : public testsupport::SharedModuleTest<> {
protected:
    // The unit a relation names after one calculation; "" for none.
    std::string unitOf(const CDDUnit& relation) { return relation.unit() ? relation.unit()->getName().str() : ""; }
};

// One row: the relation, the selector it follows, the value written to that selector, and the unit
// variable the relation must name.
struct SelectionCase {
    Id relation, selector;
    int value;
    Id unit;
};

// clang-format off
const SelectionCase kSelections[] = {
    {Id::Bug_No_1942, Id::trans1_assign_low_flow_cutoff, 0, Id::dummy_cr_1942},
    {Id::Bug_No_1942, Id::trans1_assign_low_flow_cutoff, 1, Id::trans1_mass_flow_units},
    {Id::Bug_No_1942, Id::trans1_assign_low_flow_cutoff, 2, Id::trans1_volume_flow_units},
    {Id::Bug_No_1942, Id::trans1_assign_low_flow_cutoff, 3, Id::trans1_unit_corr_vol_flow},
    // A value the assignment does not offer counts as no assignment.
    {Id::Bug_No_1942, Id::trans1_assign_low_flow_cutoff, 4, Id::dummy_cr_1942},
    {Id::phys_hmi_100pc_value_UNIT, Id::phys_hmi_assign_line, 2, Id::trans1_mass_flow_units},
    {Id::phys_hmi_100pc_value_UNIT, Id::phys_hmi_assign_line, 4, Id::trans1_volume_flow_units},
    {Id::phys_hmi_100pc_value_UNIT, Id::phys_hmi_assign_line, 6, Id::trans1_unit_corr_vol_flow},
    // Line 1 has no bargraph: 10 to 12 name no flow unit there.
    {Id::phys_hmi_100pc_value_UNIT, Id::phys_hmi_assign_line, 10, Id::DummyUnit},
    {Id::phys_hmi_mult_100pc_value_UNIT, Id::phys_hmi_mult_assign_line, 11, Id::DummyUnit},
    {Id::phys_hmi_mult_100pc_value_UNIT, Id::phys_hmi_mult_assign_line, 4, Id::trans1_volume_flow_units},
    {Id::phys_hmi_mult_100pc_value_UNIT, Id::phys_hmi_mult_assign_line, 3, Id::DummyUnit},
    {Id::phys_hmi_100pc_value_add_UNIT, Id::phys_hmi_assign_line_add, 12, Id::trans1_unit_corr_vol_flow},
    {Id::phys_hmi_100pc_value_add_UNIT, Id::phys_hmi_assign_line_add, 0, Id::DummyUnit},
    {Id::phys_hmi_mult_100pc_value_add_UNIT, Id::phys_hmi_mult_assign_line_add, 10, Id::trans1_mass_flow_units},
    {Id::phys_hmi_100pc_value_info_UNIT, Id::phys_hmi_assign_line_info, 11, Id::trans1_volume_flow_units},
    {Id::phys_hmi_100pc_value_info_UNIT, Id::phys_hmi_assign_line_info, 24, Id::DummyUnit},
    {Id::phys_hmi_mult_100pc_value_info_UNIT, Id::phys_hmi_mult_assign_line_info, 2, Id::trans1_mass_flow_units},
    {Id::phys_hmi_mult_100pc_value_info_UNIT, Id::phys_hmi_mult_assign_line_info, 49, Id::DummyUnit},
};
// clang-format on

// What each relation expresses in its unit, whatever the selection.
std::vector<std::string> rereadOf(Id relation) {
    // The reread list depends only on the relation. Any relation not listed here expects no reread
    // items.
    switch (relation) {
    case Id::Bug_No_1942: return {"trans1_on_value_low_flow_cutoff", "trans1_off_value_low_flow_cutoff"};
    case Id::phys_hmi_100pc_value_UNIT: return {"phys_hmi_100pc_value"};
    case Id::phys_hmi_mult_100pc_value_UNIT: return {"phys_hmi_mult_100pc_value"};
    case Id::phys_hmi_100pc_value_add_UNIT: return {"phys_hmi_100pc_value_add"};
    case Id::phys_hmi_mult_100pc_value_add_UNIT: return {"phys_hmi_mult_100pc_value_add"};
    case Id::phys_hmi_100pc_value_info_UNIT: return {"phys_hmi_100pc_value_info"};
    case Id::phys_hmi_mult_100pc_value_info_UNIT: return {"phys_hmi_mult_100pc_value_info"};
    default: return {};
    }
}

TEST_F(SelectedUnits, TheSelectorsValueChoosesTheUnit) {
    // Each row sets its own selector, so rows for different selectors do not depend on earlier
    // rows.
    for (const SelectionCase& c : kSelections) {
        SCOPED_TRACE(nameOf(c.relation) + " with " + std::to_string(c.value));
        set(c.selector, CDDCommonVariant(c.value));
        const auto relation = calc<CDDUnit>(c.relation);
        EXPECT_TRUE(relation->getAttributesAvailable());
        // unitOf yields "" when no unit is named, and no nameOf result is empty, so a relation
        // without a unit fails here. For example, Bug_No_1942 with value 4 must still name
        // dummy_cr_1942.
        EXPECT_EQ(unitOf(*relation), nameOf(c.unit));
        // Checked on every row, so the rereads stay the same whatever the selected unit is.
        EXPECT_EQ(names(relation->getReread()->items()), rereadOf(c.relation));
        // The selector is read once per calculation.
        EXPECT_EQ(host().transcript, readsOf({c.selector}));
    }
}

// A second calculation follows the changed selector.
TEST_F(SelectedUnits, ARecalculationFollowsTheSelector) {
    set(Id::phys_hmi_assign_line_add, CDDCommonVariant(2));
    // Value 2 on the additional line selects the mass-flow unit.
    EXPECT_EQ(unitOf(*calc<CDDUnit>(Id::phys_hmi_100pc_value_add_UNIT)), "trans1_mass_flow_units");
    set(Id::phys_hmi_assign_line_add, CDDCommonVariant(11));
    // Each calculation picks up the value set just before it, so 11 now gives the volume-flow
    // unit.
    EXPECT_EQ(unitOf(*calc<CDDUnit>(Id::phys_hmi_100pc_value_add_UNIT)), "trans1_volume_flow_units");
}

// The selector is set to 0, which for Bug_No_1942 means no assignment, yet this relation still
// names the mass-flow unit.
TEST_F(SelectedUnits, TheMassFlowLimitsKeepTheMassFlowUnit) {
    set(Id::trans1_assign_low_flow_cutoff, CDDCommonVariant(0));
    const auto relation = calc<CDDUnit>(Id::Bug_No_1948);
    // An empty transcript shows this relation reads no selector at all.
    EXPECT_TRUE(host().transcript.empty());
    EXPECT_EQ(unitOf(*relation), "trans1_mass_flow_units");
    EXPECT_EQ(names(relation->getReread()->items()),
              (std::vector<std::string>{"trans1_mass_flow_hi_limit", "trans1_mass_flow_lo_limit"}));
}

// The placeholders: one empty enumerator, no help, no handling; the integer one has no range.
TEST_F(SelectedUnits, PlaceholdersCarryNothingToShow) {
    for (Id unit : {Id::dummy_cr_1942, Id::DummyUnit}) {
        SCOPED_TRACE(nameOf(unit));
        const auto var = calc<CDDVariable>(unit);
        EXPECT_EQ(var->label()->str(), "");
        EXPECT_FALSE(var->help().has_value());
        // Bit ddVariableClassTypeLocal must be set on both placeholders.
        EXPECT_TRUE(var->getClass()->getBit(ddVariableClassTypeLocal));
        const CDDType& type = *var->getTypeInfo();
        EXPECT_EQ(type.getCode(), ddVariableTypeEnumerated);
        // A single enumerator with value 0 and an empty description, so the highest enum index is
        // 0.
        EXPECT_EQ(type.size(), 1);
        EXPECT_EQ(type.maxEnumIndex(), 0);
        ASSERT_EQ(type.enumerators().items().size(), 1u);
        EXPECT_EQ(type.enumerators().items()[0].getValue(), 0);
        EXPECT_EQ(type.enumerators().items()[0].getDescription().str(), "");
        EXPECT_FALSE(type.defaultValue().has_value());
        EXPECT_FALSE(var->handling(ddVariableHandlingTypeRead).has_value());
    }
    const auto menudummy = calc<CDDVariable>(Id::menudummy);
    const CDDType& type = *menudummy->getTypeInfo();
    EXPECT_EQ(type.getCode(), ddVariableTypeInteger);
    EXPECT_EQ(type.size(), 1);
    EXPECT_EQ(type.displayFormat()->str(), "%d");
    EXPECT_EQ(type.editFormat()->str(), "%d");
    // -1 is the "no range" case named in the comment above the test.
    EXPECT_EQ(type.maxRangeNo(), -1);
    EXPECT_FALSE(menudummy->handling(ddVariableHandlingTypeWrite).has_value());
    // Validity is calculated with argument 0, and the placeholder must come out invalid.
    EXPECT_FALSE(ac().calcVariableValidity(0, menudummy.get()));
}

// ---- The set-unit-to-bus parameter ----

class SetUnitToBus : public SelectedUnits {
protected:
    // The base SetUp runs first so that ac() and host() exist before the view and device are built
    // on them.
    void SetUp() override {
        SelectedUnits::SetUp();
        view_ = refhost::moduleView(ac(), host());
        device_ = std::make_unique<refhost::PaDevice>(*view_);
    }
    // A failed ASSERT here ends only this helper, and the calling test goes on.
    void perform(Id command, enumDDCommandOperationType operation) {
        const auto outcome = device_->perform(nameOf(command), operation, host());
        ASSERT_TRUE(outcome.ok) << outcome.error;
    }
    // Declared before device_, so device_ is destroyed first; the device was built from *view_.
    std::unique_ptr<refhost::ModuleView> view_;
    std::unique_ptr<refhost::PaDevice> device_;
};

// The write sends 1 whatever the variable holds; the read brings that 1 back into it.
TEST_F(SetUnitToBus, TheWriteSendsOneAndTheReadReturnsIt) {
    // Both held values must put the same single byte 1 on the device.
    for (int held : {0, 1}) {
        SCOPED_TRACE(held);
        set(Id::phys_pa_set_unit_to_bus, CDDCommonVariant(held));
        perform(Id::write_phys_pa_set_unit_to_bus, ddCommandOperationTypeWrite);
        // Bytes the device stored for index 40 of the physical block.
        const auto* bytes = device_->parameter({.block = dtm::num(Id::physical_block), .index = 40});
        ASSERT_NE(bytes, nullptr);
        EXPECT_EQ(*bytes, std::vector<std::uint8_t>{1});
        set(Id::phys_pa_set_unit_to_bus, CDDCommonVariant(0));
        perform(Id::read_phys_pa_set_unit_to_bus, ddCommandOperationTypeRead);
        EXPECT_EQ(host().storedValue(nameOf(Id::phys_pa_set_unit_to_bus))->getInt(), 1);
    }
}

TEST_F(SetUnitToBus, TheParameterIsReadOnlyZeroOrOne) {
    const auto var = calc<CDDVariable>(Id::phys_pa_set_unit_to_bus);
    EXPECT_EQ(var->label()->str(), "");
    EXPECT_FALSE(var->help().has_value());
    EXPECT_EQ(testsupport::enumValues(*var), (std::vector<DDLong>{0, 1}));
    // The second of the two enumerators, value 1, is described as "1".
    EXPECT_EQ(var->getTypeInfo()->enumerators().items()[1].getDescription().str(), "1");
    // Read handling true and write handling false make the parameter read-only.
    EXPECT_EQ(var->handling(ddVariableHandlingTypeRead), true);
    EXPECT_EQ(var->handling(ddVariableHandlingTypeWrite), false);
}

// Both confirmations are local choices of the one value 1; editing one runs its transfer.
TEST_F(SetUnitToBus, EachConfirmationRunsItsTransfer) {
    // Each choice is paired with the name of the post-edit method it must trigger.
    const std::pair<Id, const char*> cases[] = {
        {Id::phys_pa_set_unit_to_bus_offline, "set_unit_to_bus_offline_post_edit"},
        {Id::phys_pa_set_unit_to_bus_online, "set_unit_to_bus_online_post_edit"},
    };
    for (const auto& [choice, transfer] : cases) {
        SCOPED_TRACE(nameOf(choice));
        const auto var = calc<CDDVariable>(choice);
        EXPECT_EQ(var->label()->str(), "Set unit to bus  |de|Setze Einheit");
        EXPECT_EQ(var->help()->str(), "Set unit to bus  |de|Setze Einheit");
        EXPECT_TRUE(var->getClass()->getBit(ddVariableClassTypeLocal));
        EXPECT_EQ(testsupport::enumValues(*var), std::vector<DDLong>{1});
        EXPECT_EQ(var->getTypeInfo()->enumerators().items()[0].getDescription().str(), "confirm|de|Best\xE4tigen");
        EXPECT_FALSE(var->getTypeInfo()->defaultValue().has_value());
        EXPECT_EQ(var->handling(ddVariableHandlingTypeWrite), true);
        // Exactly one post-edit action, the matching transfer, and no pre-edit actions.
        EXPECT_EQ(names(var->actions(CDDVariable::PostEdit)->items()), std::vector<std::string>{transfer});
        EXPECT_FALSE(var->actions(CDDVariable::PreEdit));
    }
}

}  // namespace
