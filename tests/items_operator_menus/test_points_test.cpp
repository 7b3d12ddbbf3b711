// The test points and monitoring values: attributes, validity by the monitoring mode, and their
// slot-addressed commands.
#include "built_module.h"

namespace {

using dtm::Id;

// Uses the shared module fixture unchanged, so all tests here share one module; each test sets the
// monitoring mode it needs.
class TestPoints : public testsupport::SharedModuleTest<> {};

TEST_F(TestPoints, Variables) {
    struct Case {
        Id id;
        std::string label;
        enumDDVariableType type;
        DDLong maxRangeNo;
        // When present, exactly one minimum and one maximum are expected, compared as doubles.
        std::optional<std::pair<double, double>> range;
        std::string unit;  // "" for none
        bool readOnly;     // else no handling call at all
    };
    const Case cases[] = {
        {Id::oscill_frequency, "Oscill. Freq.", ddVariableTypeFloat, -1, {}, "Hz", true},
        {Id::exciter_curr, "Exciter Curr.", ddVariableTypeFloat, -1, {}, "mA", true},
        {Id::carr_tube_temp, "Carr.Tube Temp", ddVariableTypeFloat, -1, {}, "", true},
        {Id::monit_mode, "Monitoring mode", ddVariableTypeEnumerated, 0, {}, "", false},
        {Id::osc_amplitude, "Osc. Amplitude", ddVariableTypeFloat, 0, std::pair{25.0, 150.0}, "", false},
        {Id::gain_amplifier, "Gain Amplifier", ddVariableTypeFloat, 0, std::pair{50.0, 150.0}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(name(c.id));
        const auto var = calc<CDDVariable>(c.id);
        ASSERT_TRUE(var->getAttributesAvailable());
        EXPECT_EQ(var->label()->str(), c.label);
        EXPECT_FALSE(var->help().has_value());
        // Only the contained class bit is set, for the three measured values and the three
        // settings alike.
        EXPECT_EQ(var->classBits().mask(), 1u << ddVariableClassTypeContained);
        const CDDType* type = var->getTypeInfo();
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->getCode(), c.type);
        // Scaling and display format are checked only for floats. The maxRangeNo is -1 for the
        // three read-only measures and 0 for the two writable floats in this table.
        if (c.type == ddVariableTypeFloat) {
            EXPECT_EQ(type->maxRangeNo(), c.maxRangeNo);
            EXPECT_EQ(type->scalingFactor(), 1.0);
            EXPECT_EQ(type->displayFormat()->str(), "%G");
        }
        if (c.range) {
            ASSERT_EQ(type->minValues().size(), 1u);
            EXPECT_EQ(type->minValues().at(0).getDouble(), c.range->first);
            EXPECT_EQ(type->maxValues().at(0).getDouble(), c.range->second);
        }
        // An absent unit is compared as "", so "" in the table stands for no unit at all.
        EXPECT_EQ(var->constantUnit().has_value() ? var->constantUnit()->str() : "", c.unit);
        // Only the three measured values have handling; they read true and write false.
        if (c.readOnly) {
            EXPECT_EQ(var->handling(ddVariableHandlingTypeRead), true);
            EXPECT_EQ(var->handling(ddVariableHandlingTypeWrite), false);
        } else {
            // No handling call: the object keeps what the host handed over.
            EXPECT_FALSE(var->handling(ddVariableHandlingTypeRead).has_value());
            EXPECT_FALSE(var->handling(ddVariableHandlingTypeWrite).has_value());
        }
        EXPECT_TRUE(host().transcript.empty());
    }
}

// The monitoring mode has exactly two enumerators, 0 "Off" and 1 "On", in that order, each with an
// empty help text.
TEST_F(TestPoints, MonitoringModeEnumeratesOffAndOn) {
    const auto var = calc<CDDVariable>(Id::monit_mode);
    std::vector<std::pair<DDLong, std::string>> rows;
    for (const CDDEnumerator& e : var->getTypeInfo()->enumerators().items()) {
        rows.emplace_back(e.getValue(), e.getDescription().str());
        EXPECT_EQ(e.getHelp().str(), "");
    }
    EXPECT_EQ(rows, (std::vector<std::pair<DDLong, std::string>>{{0, "Off"}, {1, "On"}}));
}

// Mode 2 lies outside the enumeration, and like 0 it leaves the two monitoring values invalid;
// only mode 1 makes them valid. oscill_frequency is valid in all three modes, so validity depends
// on the mode only for the values that need it.
TEST_F(TestPoints, MonitoringValuesValidOnlyWhileMonitoringIsOn) {
    for (int mode : {0, 1, 2}) {
        set(Id::monit_mode, CDDCommonVariant(DDLong{mode}));
        for (Id id : {Id::osc_amplitude, Id::gain_amplifier}) {
            CDDVariable var(def(id));
            // A fresh variable object is built from the definition for each mode, so no validity
            // carries over from the previous mode.
            EXPECT_EQ(ac().calcVariableValidity(0, &var), mode == 1) << name(id) << " " << mode;
        }
        CDDVariable always(def(Id::oscill_frequency));
        EXPECT_TRUE(ac().calcVariableValidity(0, &always));
    }
}

}  // namespace
