// The transducer's configuration, adjustment and access variables, menus and density unit,
// calculated through the frame under the device states their attributes follow.
#include <optional>

#include "../items_transducer/transducer_fixture.h"
#include "test_names.h"

namespace transducer_config {
namespace {

using dtm::Id;
using Kind = CDDCommonVariant::Kind;
using testsupport::Calls;
using testsupport::readsOf;
using testsupport::enumValues;

// Fixture for the variable tests, built on the transducer module fixture.
class ConfigTest : public transducer_test::ModuleTest {
protected:
    // Reads the write handling, counting an unset handling as not writable.
    static bool writable(const CDDVariable& v) { return v.handling(ddVariableHandlingTypeWrite).value_or(false); }
};

// ---- Every variable against its registration ----

std::vector<Id> configurationVariables() {
    // Collects every id in 219 to 347 and 596 to 600 whose item kind is Variable; other kinds in
    // those ranges are skipped.
    std::vector<Id> out;
    for (auto [from, to] : {std::pair{219, 347}, std::pair{596, 600}})
        for (DDLong id = from; id <= to; ++id)
            if (dtm::itemKind(id) == dtm::ItemKind::Variable) out.push_back(static_cast<Id>(id));
    return out;
}

TEST_F(ConfigTest, BuiltTypeAndClassAreTheRegisteredOnes) {
    const std::vector<Id> ids = configurationVariables();
    // The two ranges must hold exactly 121 variables.
    EXPECT_EQ(ids.size(), 121u);
    for (Id id : ids) {
        SCOPED_TRACE(name(id));
        auto var = variable(id);
        ASSERT_TRUE(var->getAttributesAvailable());
        ASSERT_NE(var->getTypeInfo(), nullptr);
        const dtm::ItemRow& row = dtm::itemRow(id);
        // Type code and class mask are compared with the registration row of the same id.
        EXPECT_EQ(var->getTypeInfo()->getCode(), row.registeredType);
        EXPECT_EQ(var->classBits().mask(), row.classMask);
        EXPECT_TRUE(var->label().has_value());
    }
}

// ---- Write permission by access level and device state ----

using State = std::vector<std::pair<Id, CDDCommonVariant>>;

// The item and the device state it is calculated under; several cases share an item, so a
// case prints, and is named, with both.
void describe(Id id, const State& state, std::ostream* os) {
    *os << testsupport::nameOf(id);
    // The first pair is preceded by " when ", each later one by ", ", e.g. "x when a=1, b=2"; an
    // empty state prints the name alone.
    for (std::size_t i = 0; i < state.size(); ++i)
        *os << (i ? ", " : " when ") << testsupport::nameOf(state[i].first) << "=" << state[i].second.getString().str();
}

struct WriteCase {
    // The variable whose handling is calculated.
    Id id;
    // Host values set before calculating, in order.
    State state;
    // The expected write handling.
    bool writable;
    std::vector<Id> reads;  // in order
};

// Prints the item together with its state, since several cases share an item.
void PrintTo(const WriteCase& c, std::ostream* os) { describe(c.id, c.state, os); }

// The access level: 0, 1 and 2 appear in the cases.
constexpr Id kAccess = Id::trans1_status_access;
// The device variant, read by the conditions that depend on it.
constexpr Id kVariant = Id::phys_measid;

// clang-format off
const WriteCase kWriteCases[] = {
    // Customer or service level; the second comparison reads the level again.
    {Id::local_define_private_code, {{kAccess, 0}}, false, {kAccess, kAccess}},
    {Id::local_define_private_code, {{kAccess, 1}}, true,  {kAccess}},
    {Id::local_define_private_code, {{kAccess, 2}}, true,  {kAccess, kAccess}},
    // Service level only.
    {Id::trans1_nominal_diameter, {{kAccess, 1}, {Id::trans1_nominal_size_units, 1013}}, false,
     {Id::trans1_nominal_size_units, kAccess}},
    {Id::trans1_nominal_diameter, {{kAccess, 2}, {Id::trans1_nominal_size_units, 1013}}, true,
     {Id::trans1_nominal_size_units, kAccess}},
    {Id::trans1_k_factor,     {{kAccess, 1}}, false, {kAccess}},
    {Id::trans1_k_factor,     {{kAccess, 2}}, true,  {kAccess}},
    {Id::trans1_dens_coef_C0, {{kAccess, 0}}, false, {kAccess}},
    {Id::trans1_dens_coef_C3, {{kAccess, 1}}, false, {kAccess}},
    {Id::trans1_dens_coef_C5, {{kAccess, 2}}, true,  {kAccess}},
    // Any level above locked.
    {Id::trans1_value_simulation_measurand, {{kAccess, 0}}, false, {kAccess}},
    {Id::trans1_value_simulation_measurand, {{kAccess, 1}}, true,  {kAccess}},
    {Id::trans1_simulation_measurand, {{kAccess, 2}, {kVariant, 8}}, true, {kVariant, kVariant, kAccess}},
    // The maker's zero point: service level on the Veredo 83, customer level elsewhere.
    {Id::trans1_zero_point_qxv, {{kVariant, 8}, {kAccess, 0}}, false, {kVariant, kAccess}},
    {Id::trans1_zero_point_qxv, {{kVariant, 8}, {kAccess, 1}}, false, {kVariant, kAccess}},
    {Id::trans1_zero_point_qxv, {{kVariant, 8}, {kAccess, 2}}, true,  {kVariant, kAccess}},
    {Id::trans1_zero_point_qxv, {{kVariant, 4}, {kAccess, 0}}, false, {kVariant, kAccess, kAccess}},
    {Id::trans1_zero_point_qxv, {{kVariant, 4}, {kAccess, 1}}, true,  {kVariant, kAccess}},
    {Id::trans1_zero_point_qxv, {{kVariant, 4}, {kAccess, 2}}, true,  {kVariant, kAccess, kAccess}},
    {Id::trans1_zero_point_qxv, {{kVariant, 6}, {kAccess, 1}}, true,  {kVariant, kAccess}},
    // While the empty-pipe detection is on.
    {Id::trans1_empty_pipe_adjust_value, {{Id::trans1_empty_pipe_detection, 1}}, true,  {Id::trans1_empty_pipe_detection}},
    {Id::trans1_full_pipe_adjust_value,  {{Id::trans1_empty_pipe_detection, 0}}, false, {Id::trans1_empty_pipe_detection}},
    {Id::trans1_epd_response_time,       {{Id::trans1_empty_pipe_detection, 2}}, false, {Id::trans1_empty_pipe_detection}},
    {Id::trans1_epd_response_time,       {{Id::trans1_empty_pipe_detection, 1}}, true,  {Id::trans1_empty_pipe_detection}},
    // While the corrected volume flow uses a fixed reference density.
    {Id::trans1_fix_ref_density, {{Id::trans1_corr_vol_calc_mode, 0}}, false, {Id::trans1_corr_vol_calc_mode}},
    {Id::trans1_fix_ref_density, {{Id::trans1_corr_vol_calc_mode, 1}}, true,  {Id::trans1_corr_vol_calc_mode}},
    // Constant handling, whatever the level.
    {Id::trans1_system_reset,         {{kAccess, 0}}, true,  {kAccess}},
    {Id::trans1_status_access,        {{kAccess, 2}}, false, {}},
    {Id::trans1_status_access_BACKUP, {{kAccess, 2}}, false, {}},
    {Id::trans1_dens_coef_C0_ori,     {{kAccess, 2}}, false, {}},
    {Id::trans1_calc_mass_flow,       {},             true,  {}},
    {Id::trans1_mass_flow_value,      {},             false, {}},
    {Id::trans1_density,              {},             false, {}},
};
// clang-format on

class WritePermission : public ConfigTest, public ::testing::WithParamInterface<WriteCase> {};

// Sets the state, calculates in context 5 and checks that reading is always allowed, writing
// follows the state, and the reads happen in exactly the listed order, each condition asking the
// host anew. For the zero point at variant 4, levels 0 and 2 read the level twice while level 1
// matches on the first read.
TEST_P(WritePermission, FollowsTheStateReadAnew) {
    const WriteCase& c = GetParam();
    for (const auto& [variable, value] : c.state) set(variable, value);
    auto var = variable(c.id, 5);
    EXPECT_EQ(var->handling(ddVariableHandlingTypeRead), true);
    EXPECT_EQ(writable(*var), c.writable);
    EXPECT_EQ(host().transcript, readsOf(c.reads, 5));
}

// One instance per row of kWriteCases, named with item and state.
INSTANTIATE_TEST_SUITE_P(Config, WritePermission, ::testing::ValuesIn(kWriteCases), testsupport::printedName);

// Variables that leave the handling as the host had it, or set no write right at all.
TEST_F(ConfigTest, PlacesWithoutHandlingLeaveItUnset) {
    // Neither read nor write handling is set here, so both stay empty rather than false.
    for (Id id : {Id::trans1_density_ref_upper_range_value, Id::trans1_density_ref_lower_range_value,
                  Id::phys_sw_rev_amp_As_Integer}) {
        SCOPED_TRACE(name(id));
        auto var = variable(id);
        EXPECT_FALSE(var->handling(ddVariableHandlingTypeRead).has_value());
        EXPECT_FALSE(var->handling(ddVariableHandlingTypeWrite).has_value());
    }
}

// ---- Enumerations under conditions ----

struct EnumCase {
    // The enumerated variable under test.
    Id id;
    // Host values set before calculating.
    State state;
    // The enumerator values expected, in their listed order.
    std::vector<DDLong> values;
    // The host reads expected, in order; an empty list means the enumeration is constant.
    std::vector<Id> reads;
};

void PrintTo(const EnumCase& c, std::ostream* os) { describe(c.id, c.state, os); }

constexpr Id kUnits = Id::trans1_nominal_size_units;
// The 14 diameter codes offered under either length unit; 2 and 21 are not among them, matching
// the codes for which no size is put.
const std::vector<DDLong> kDiameterCodes = {0, 1, 4, 6, 8, 9, 11, 12, 14, 15, 16, 17, 19, 20};

// clang-format off
const EnumCase kEnumCases[] = {
    {Id::trans1_system_reset,        {{kAccess, 0}}, {0, 1},       {kAccess}},
    {Id::trans1_system_reset,        {{kAccess, 1}}, {0, 1},       {kAccess}},
    {Id::trans1_system_reset,        {{kAccess, 2}}, {0, 1, 2, 3}, {kAccess}},
    {Id::trans1_system_reset_device, {{kAccess, 2}}, {0, 1, 2, 3}, {kAccess}},
    {Id::select_Totalizer, {{kVariant, 4}}, {1},       {kVariant}},
    {Id::select_Totalizer, {{kVariant, 8}}, {1, 2, 3}, {kVariant}},
    // Both variants are compared, each with a read of its own.
    {Id::trans1_simulation_measurand, {{kAccess, 0}, {kVariant, 4}}, {0, 1, 2, 4, 6},       {kVariant, kVariant, kAccess}},
    {Id::trans1_simulation_measurand, {{kAccess, 0}, {kVariant, 8}}, {0, 1, 2, 3, 4, 5, 6}, {kVariant, kVariant, kAccess}},
    {Id::trans1_simulation_measurand, {{kAccess, 0}, {kVariant, 1}}, {},                    {kVariant, kVariant, kAccess}},
    // The unit is read once and compared with inches first.
    {Id::trans1_nominal_diameter, {{kAccess, 0}, {kUnits, 1013}}, kDiameterCodes, {kUnits, kAccess}},
    {Id::trans1_nominal_diameter, {{kAccess, 0}, {kUnits, 1019}}, kDiameterCodes, {kUnits, kAccess}},
    {Id::trans1_nominal_diameter, {{kAccess, 0}, {kUnits, 1018}}, {},             {kUnits, kAccess}},
    {Id::trans1_status_access,      {}, {0, 1, 2},          {}},
    {Id::trans1_positive_zero_return, {}, {1, 0},          {}},
    {Id::trans1_ecc,                {}, {1, 0},             {}},
    {Id::trans1_empty_pipe_detection, {}, {0, 1},          {}},
    {Id::trans1_corr_vol_calc_mode, {}, {1, 0},             {}},
    {Id::local_trans1_service_testpoint_2_assign, {}, {0},  {}},
    {Id::trans1_restore_origin,     {}, {1, 0},             {}},
    {Id::trans1_pressure_unit,      {}, {34560, 1142, 34561, 1143}, {}},
    {Id::trans1_out_value_status_quality, {},
     {32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18, 19, 20, 21, 22, 23, 0, 1, 2, 3, 4, 5, 6, 7}, {}},
    {Id::trans1_actual_baudrate,    {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {}},
    {Id::trans1_gas_type,           {}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {}},
    {Id::std_Zuordnung_Zeile2,      {}, {},                 {}},
};
// clang-format on

class Enumerations : public ConfigTest, public ::testing::WithParamInterface<EnumCase> {};

// The values must match in order, e.g. {1, 0} rather than {0, 1}. Without a state no read happens;
// with variant 1 the measurand list is empty yet both variant comparisons still read.
TEST_P(Enumerations, OfferWhatTheStateAllows) {
    const EnumCase& c = GetParam();
    for (const auto& [variable, value] : c.state) set(variable, value);
    auto var = variable(c.id);
    // enumValues gives the enumerators' values in their built order.
    EXPECT_EQ(enumValues(*var), c.values);
    EXPECT_EQ(host().transcript, readsOf(c.reads));
}

INSTANTIATE_TEST_SUITE_P(Config, Enumerations, ::testing::ValuesIn(kEnumCases), testsupport::printedName);

// Under either unit the same 14 codes remain and only their texts change, with default 11 both
// times.
TEST_F(ConfigTest, NominalDiameterTextsFollowTheLengthUnit) {
    struct Case {
        int unit;
        std::string first, default11, last;
    };
    for (const Case& c : {Case{1013, "DN 1", "DN 25", "DN 100"}, Case{1019, "1/24\"", "1\"", "4\""}}) {
        set(Id::trans1_nominal_size_units, c.unit);
        auto var = variable(Id::trans1_nominal_diameter);
        // The enumerator list as built for the unit set just above.
        const auto& e = var->getTypeInfo()->enumerators().items();
        ASSERT_EQ(e.size(), 14u);
        EXPECT_EQ(e.front().getDescription().str(), c.first);
        // Index 6 is the seventh code of kDiameterCodes: 0, 1, 4, 6, 8, 9, 11, hence 11.
        EXPECT_EQ(e[6].getValue(), 11);
        EXPECT_EQ(e[6].getDescription().str(), c.default11);
        EXPECT_EQ(e.back().getDescription().str(), c.last);
        EXPECT_EQ(var->getTypeInfo()->defaultValue()->getInt(), 11);
    }
}

// The level and its backup are built from the same texts and values: initial value 0, no default
// and the same enumerator texts, here checked at level 2.
TEST_F(ConfigTest, StatusAccessAndItsBackupAreBuiltAlike) {
    set(Id::trans1_status_access, 2);
    auto level = variable(Id::trans1_status_access);
    auto backup = variable(Id::trans1_status_access_BACKUP);
    for (const CDDVariable* v : {level.get(), backup.get()}) {
        EXPECT_EQ(v->label()->str(), "Status access  |de|Zustand Zugriff  |fr|Accès état fonction  |it|Stato accesso");
        EXPECT_EQ(v->help()->str(), "Status access");
        EXPECT_EQ(v->getTypeInfo()->initialValue()->getInt(), 0);
        EXPECT_FALSE(v->getTypeInfo()->defaultValue().has_value());
        EXPECT_EQ(v->getTypeInfo()->enumerators().items()[1].getDescription().str(),
                  "Access customer  |de|Zugriff Kunde  |fr|Accès client  |it|Accesso cliente");
    }
}

// ---- Defaults and limits ----

TEST_F(ConfigTest, FactoryPrivateCodeFollowsTheVariant) {
    // Variant 4 gives 80, variants 8 and 0 both give 83, each after one read of the variant.
    for (auto [variant, code] : {std::pair{4, 80}, std::pair{8, 83}, std::pair{0, 83}}) {
        set(Id::phys_measid, variant);
        auto var = variable(Id::trans1_define_private_code);
        ASSERT_TRUE(var->getTypeInfo()->defaultValue().has_value());
        // The default must be an Int, not merely a number equal to the code.
        EXPECT_EQ(var->getTypeInfo()->defaultValue()->kind(), Kind::Int);
        EXPECT_EQ(var->getTypeInfo()->defaultValue()->getInt(), code);
        EXPECT_EQ(host().transcript, readsOf({Id::phys_measid}));
    }
}

struct DefaultCase {
    // The variable whose default is checked.
    Id id;
    // The kind the default literal must keep.
    Kind kind;  // Empty: no default
    // The default's number, unused when there is no default.
    double value = 0;
};

// An Int and a Double default with the same number are told apart, e.g. the on value of the
// low-flow cutoff is Double 0 while its off value is Int 50.
TEST_F(ConfigTest, DefaultsKeepTheKindOfTheirLiteral) {
    // clang-format off
    const DefaultCase cases[] = {
        {Id::std_adjustment_enum, Kind::Int, 0},             {Id::std_Zuordnung_Zeile2, Kind::Empty},
        {Id::menutree_selection, Kind::Int, 2},              {Id::select_Totalizer, Kind::Int, 1},
        {Id::trans1_actual_diameter, Kind::Int, 0},          {Id::trans1_nominal_diameter, Kind::Int, 11},
        {Id::trans1_assign_low_flow_cutoff, Kind::Int, 1},   {Id::trans1_on_value_low_flow_cutoff, Kind::Double, 0},
        {Id::trans1_off_value_low_flow_cutoff, Kind::Int, 50}, {Id::trans1_ecc, Kind::Int, 1},
        {Id::trans1_ecc_cleaning_cycle, Kind::Double, 30},   {Id::trans1_measuring_periode, Kind::Double, 60},
        {Id::trans1_zero_point_qxv, Kind::Double, 0},        {Id::trans1_alarm_delay, Kind::Int, 0},
        {Id::trans1_k_factor, Kind::Empty},                  {Id::trans1_value_simulation_measurand, Kind::Double, 0},
        {Id::trans1_carr_tube_temp, Kind::Empty},            {Id::trans1_gas_mode, Kind::Empty},
        {Id::trans1_sonic_velocity, Kind::Empty},            {Id::trans1_out_value_status_quality, Kind::Int, 0},
        {Id::trans1_out_value_status_limit, Kind::Empty},    {Id::trans1_actual_baudrate, Kind::Int, 9},
        {Id::trans1_unit_ref_density, Kind::Int, 34405},     {Id::trans1_density_damping, Kind::Int, 0},
        {Id::trans1_density, Kind::Double, 1},               {Id::trans1_density_ref_value, Kind::Double, 1},
        {Id::phys_sw_rev_amp_As_Integer, Kind::Int, 10201},  {Id::trans1_ref_temperature, Kind::Double, 20},
        {Id::trans1_exp_coeff_lin, Kind::Empty},             {Id::local_trans1_zero_point_adjust, Kind::Int, 1},
        {Id::local_trans1_service_testpoint_2_assign, Kind::Int, 0}, {Id::trans1_restore_origin, Kind::Int, 1},
        {Id::trans1_flow_coef_temp_KM, Kind::Empty},         {Id::trans1_pressure_mode, Kind::Empty},
        {Id::trans1_service_pressure, Kind::Empty},          {Id::trans1_pressure, Kind::Double, 0},
        {Id::trans1_pressure_unit, Kind::Int, 34560},
    };
    // clang-format on
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE(name(c.id));
        const auto var = variable(c.id);
        const auto& value = var->getTypeInfo()->defaultValue();
        if (c.kind == Kind::Empty) {
            // A variable without a default has nothing more to compare.
            EXPECT_FALSE(value.has_value());
            continue;
        }
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(value->kind(), c.kind);
        // getDouble serves both kinds, so one number column covers Int and Double defaults.
        EXPECT_DOUBLE_EQ(value->getDouble(), c.value);
    }
}

struct RangeCase {
    // The variable whose constant range is checked.
    Id id;
    // The kind both limits must keep, e.g. Int for the zero point but Double for the ECC duration.
    Kind kind;
    // The expected lower and upper limits.
    double min, max;
};

// Each listed variable has one constant range, with both limits of the kind their literal has.
TEST_F(ConfigTest, ConstantRangesKeepTheKindOfTheirLiteral) {
    const RangeCase cases[] = {
        {Id::trans1_pressure_shock_surpres, Kind::Double, 0, 100},
        {Id::trans1_ecc_duration, Kind::Double, 0.01, 30},
        {Id::trans1_zero_point_qxv, Kind::Int, -1000, 1000},
        {Id::trans1_alarm_delay, Kind::Int, 0, 100},
        {Id::trans1_value_simulation_measurand, Kind::Int, -99999, 99999},
        {Id::trans1_sonic_velocity, Kind::Double, -1e21, 1e21},
        {Id::trans1_pressure, Kind::Double, 0, 1e21},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(name(c.id));
        const auto var = variable(c.id);
        const CDDType& t = *var->getTypeInfo();
        EXPECT_EQ(t.maxRangeNo(), 0);
        // Asserted first, so the at(0) lookups below find an entry.
        ASSERT_EQ(t.minValues().count(0), 1u);
        EXPECT_EQ(t.minValues().at(0).kind(), c.kind);
        EXPECT_DOUBLE_EQ(t.minValues().at(0).getDouble(), c.min);
        EXPECT_EQ(t.maxValues().at(0).kind(), c.kind);
        EXPECT_DOUBLE_EQ(t.maxValues().at(0).getDouble(), c.max);
    }
}

// With a density of 1000 the first set point's range is 900 to 1100, ten percent either side.
TEST_F(ConfigTest, FirstSetPointLiesWithinTenPercentOfTheDensityNow) {
    set(Id::trans1_density, CDDCommonVariant(1000.0f));
    // Calculated in context 3, which the reads must carry.
    auto var = variable(Id::trans1_density_ref_value, 3);
    const CDDType& t = *var->getTypeInfo();
    EXPECT_DOUBLE_EQ(t.maxValues().at(0).getDouble(), 1000.0 * 1.1);
    EXPECT_DOUBLE_EQ(t.minValues().at(0).getDouble(), 1000.0 * 0.9);
    // The default is a Double even though the density was stored as a float.
    EXPECT_EQ(t.defaultValue()->kind(), Kind::Double);
    // Maximum first, each limit with a read of its own.
    EXPECT_EQ(host().transcript, readsOf({Id::trans1_density, Id::trans1_density}, 3));
}

// The second set point's range scales the stored band, not the density: 1100 * 1.1 = 1210 above
// and 900 * 0.9 = 810 below, while its default is the density itself.
TEST_F(ConfigTest, SecondSetPointFollowsTheStoredBandAndDefaultsToTheDensity) {
    set(Id::trans1_density_ref_upper_range_value, CDDCommonVariant(1100.0f));
    set(Id::trans1_density_ref_lower_range_value, CDDCommonVariant(900.0f));
    set(Id::trans1_density, CDDCommonVariant(1000.5f));
    auto var = variable(Id::trans1_density_ref_2_value);
    const CDDType& t = *var->getTypeInfo();
    EXPECT_DOUBLE_EQ(t.maxValues().at(0).getDouble(), 1100.0 * 1.1);
    EXPECT_DOUBLE_EQ(t.minValues().at(0).getDouble(), 900.0 * 0.9);
    // The density's value as the host answered it, kind included.
    ASSERT_TRUE(t.defaultValue().has_value());
    EXPECT_EQ(*t.defaultValue(), CDDCommonVariant(1000.5f));
    // The kind is compared separately from the value.
    EXPECT_EQ(t.defaultValue()->kind(), CDDCommonVariant(1000.5f).kind());
    // The band's limits are read before the density, one read each.
    EXPECT_EQ(host().transcript, readsOf({Id::trans1_density_ref_upper_range_value,
                                          Id::trans1_density_ref_lower_range_value, Id::trans1_density}));
}

// ---- Formats, units and action lists ----

struct PresentationCase {
    // The variable whose presentation is checked.
    Id id;
    // Expected display and edit formats, compared as the exact strings.
    std::string display, edit;
    // The constant unit; an empty optional means no unit at all, while "" means a unit whose text
    // is empty.
    std::optional<std::string> unit;
};

// E.g. the sonic velocity has an empty unit present, while the density has none.
TEST_F(ConfigTest, FormatsAndUnitsAsShown) {
    // clang-format off
    const PresentationCase cases[] = {
        {Id::trans1_pressure_shock_surpres, "5.2f", "5.2f", "s"},
        {Id::trans1_on_value_low_flow_cutoff_mass, ".5f", "%G", std::nullopt},
        {Id::trans1_ecc_cleaning_cycle, "5.0f", "%G", "min  |de|Min.  |fr|min  |it|Minuti  |es|Min"},
        {Id::trans1_measuring_periode, "%G", "%G", "ms"},
        {Id::trans1_value_simulation_measurand, "10.3f", "%G", std::nullopt},
        {Id::trans1_sonic_velocity, "7.6f", "7.6f", ""},
        {Id::trans1_supervision_mode, "%u", "%u", std::nullopt},
        {Id::trans1_device_id, "04X", "%u", std::nullopt},
        {Id::trans1_density, "11.5f", "%G", std::nullopt},
        {Id::trans1_exp_coeff_quad, "%G", "%G", "e-6"},
        {Id::trans1_service_pressure, "5.4f", "5.4f", std::nullopt},
        {Id::trans1_dens_coef_C0, "%G", "%G", std::nullopt},
        {Id::trans1_dens_coef_C4, "%G", "%G", "e15"},
        {Id::trans1_dens_coef_C0_ori, "%G", "%G", ""},
        {Id::trans1_flow_coef_cal_temp_KD2, "%G", "%G", "e-9"},
        {Id::trans1_density_ref_upper_range_value, "16.4f", "%G", std::nullopt},
    };
    // clang-format on
    for (const PresentationCase& c : cases) {
        SCOPED_TRACE(name(c.id));
        const auto var = variable(c.id);
        EXPECT_EQ(var->getTypeInfo()->displayFormat()->str(), c.display);
        EXPECT_EQ(var->getTypeInfo()->editFormat()->str(), c.edit);
        // Presence is compared first, so the dereference below only runs when a unit exists.
        ASSERT_EQ(var->constantUnit().has_value(), c.unit.has_value());
        if (c.unit) { EXPECT_EQ(var->constantUnit()->str(), *c.unit); }
    }
}

// The variable whose action list is checked.
struct ActionCase {
    // Which of the variable's action lists is looked up.
    Id id;
    // The only procedure that list may name.
    CDDVariable::ActionKind kind;
    // The procedure named in that list.
    Id method;
};

// Each listed variable's action list names exactly one procedure; the variables of the second loop
// have no list of any of the five kinds.
TEST_F(ConfigTest, ActionListsNameTheirProcedure) {
    // clang-format off
    const ActionCase cases[] = {
        {Id::local_access_code, CDDVariable::PostEdit, Id::enter_access_code},
        {Id::local_define_private_code, CDDVariable::PostEdit, Id::enter_private_code},
        {Id::trans1_system_reset, CDDVariable::PostEdit, Id::trans1_system_reset_post_edit},
        {Id::trans1_install_direction_sensor, CDDVariable::PostEdit,
         Id::method_integer_sync__trans1_install_direction_sensor_WITH_trans1_flow_direction},
        {Id::trans1_nominal_diameter, CDDVariable::PostEdit, Id::method_sync__nominal_diameter__with__nominal_size},
        {Id::trans1_assign_low_flow_cutoff, CDDVariable::PostEdit, Id::Meth_CR_1942},
        {Id::trans1_on_value_low_flow_cutoff_mass, CDDVariable::PostEdit,
         Id::method_float_sync__trans1_low_flow_cutoff_WITH_trans1_on_value_low_flow_cutoff},
        {Id::trans1_zero_point_qxv, CDDVariable::PostEdit, Id::method_float_sync__trans1_zero_point_qxv_WITH_trans1_zero_point},
        {Id::trans1_k_factor, CDDVariable::PostEdit, Id::method_float_sync__trans1_calibration_factor_WITH_trans1_k_factor},
        {Id::trans1_density, CDDVariable::PostRead, Id::method_calculate_ref_density_range_with_value},
        {Id::trans1_service_testpoint_assign, CDDVariable::PostWrite, Id::method_read_trans1_service_testpoint_assign},
        {Id::trans1_service_testpoint_2_assign, CDDVariable::PreWrite,
         Id::method_integer_sync__trans1_service_testpoint_2_assign_WITH_local_trans1_service_testpoint_2_assign},
        {Id::trans1_restore_origin, CDDVariable::PostWrite, Id::method_read_trans1_restore_origin},
    };
    // clang-format on
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(name(c.id));
        const auto var = variable(c.id);
        // Asserted non-null before its items are read.
        ASSERT_NE(var->actions(c.kind), nullptr);
        EXPECT_EQ(testsupport::names(var->actions(c.kind)->items()), std::vector<std::string>{name(c.method)});
    }
    for (Id id : {Id::trans1_system_reset_device, Id::local_trans1_restore_origin, Id::trans1_off_value_low_flow_cutoff}) {
        const auto var = variable(id);
        for (auto kind : {CDDVariable::PreEdit, CDDVariable::PostEdit, CDDVariable::PostRead, CDDVariable::PreWrite,
                          CDDVariable::PostWrite})
            EXPECT_EQ(var->actions(kind), nullptr) << name(id);
    }
}

// Placeholder texts are kept verbatim, including empty labels and the leading space in "
// std_not_implemented".
TEST_F(ConfigTest, PlaceholderTextsStandAsTheyAre) {
    auto adjust = variable(Id::std_menu_device_adjust);
    EXPECT_EQ(adjust->label()->str(), "");
    EXPECT_FALSE(adjust->help().has_value());
    EXPECT_EQ(adjust->getTypeInfo()->enumerators().items()[0].getDescription().str(),
              "see Menu Device: Adjust  |de|s. Menü Gerät: Abgleich");
    auto notImplemented = variable(Id::std_Not_implemented);
    EXPECT_EQ(notImplemented->label()->str(), " std_not_implemented");
    auto gas = variable(Id::trans1_gas_type);
    EXPECT_EQ(gas->label()->str(), "Gas type|de|Gasart");
    EXPECT_FALSE(gas->help().has_value());
    // The gas type's class mask is the service bit alone.
    EXPECT_EQ(gas->classBits().mask(), 1u << ddVariableClassTypeService);
    auto placeholder = variable(Id::never_used);
    EXPECT_EQ(placeholder->label()->str(), "");
    EXPECT_FALSE(placeholder->help().has_value());
    auto factory = variable(Id::trans1_dens_coef_C2_ori);
    EXPECT_EQ(factory->help()->str(), "");
}

// ---- Value menus and the density unit ----

TEST_F(ConfigTest, CorrectedValuesAreListedOnlyOnTheVeredo83) {
    struct Case {
        Id menu, value;
    };
    for (const Case& c : {Case{Id::Val_corr_vol_flow_value, Id::trans1_corr_vol_flow_value},
                          Case{Id::Val_ref_density_value, Id::trans1_ref_density_value}}) {
        for (auto [variant, listed] : {std::pair{8, true}, std::pair{4, false}, std::pair{3, false}}) {
            set(Id::phys_measid, variant);
            auto menu = calc<CDDMenu>(c.menu, 2);
            const auto& items = menu->getMenuItems()->items();
            // Asserted, so items[0] exists when the value is listed.
            ASSERT_EQ(items.size(), listed ? 1u : 0u) << name(c.menu) << " " << variant;
            if (listed) { EXPECT_EQ(items[0].definition()->getName().str(), name(c.value)); }
            EXPECT_TRUE(menu->label().has_value());
            EXPECT_EQ(menu->access(), ddAccessTypeOffline);
            EXPECT_EQ(host().transcript, readsOf({Id::phys_measid}, 2));
        }
    }
}

// Constant menus read nothing from the host and list their items in order; the volume flow group
// lists the two status items, not the value itself.
TEST_F(ConfigTest, ConstantMenusListTheirValues) {
    struct Case {
        Id menu;
        std::string label;
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        // The volume flow's status, not the value itself.
        {Id::Group_display_volume_flow, "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica",
         {"trans1_volume_flow_status_quality", "trans1_volume_flow_status_limit"}},
        {Id::Val_density_display, "Density value  |de|Dichtewert", {"trans1_density"}},
        {Id::Val_temperature_display, "Temperature  |de|Temperatur", {"trans1_temperature_value"}},
    };
    for (const Case& c : cases) {
        auto menu = calc<CDDMenu>(c.menu);
        std::vector<std::string> listed;
        // Collects the names of the listed items in menu order.
        for (const CDDMenuItem& i : menu->getMenuItems()->items()) listed.push_back(i.definition()->getName().str());
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(menu->label()->str(), c.label);
        EXPECT_FALSE(menu->help().has_value());
        EXPECT_EQ(menu->access(), ddAccessTypeOffline);
        EXPECT_TRUE(host().transcript.empty());
    }
}

// Calculates every menu, method and unit in 219 to 347 and 596 to 609; the upper range reaches
// further than the variables' 596 to 600. Exactly 22 items must be calculated.
TEST_F(ConfigTest, EveryOtherItemIsCalculated) {
    int calculated = 0;
    for (auto [from, to] : {std::pair{219, 347}, std::pair{596, 609}})
        for (DDLong id = from; id <= to; ++id) {
            const Id item = static_cast<Id>(id);
            std::unique_ptr<CDDObject> object;
            switch (dtm::itemKind(id)) {
            case dtm::ItemKind::Menu: object = calc<CDDMenu>(item); break;
            case dtm::ItemKind::Method: object = calc<CDDMethod>(item); break;
            case dtm::ItemKind::Unit: object = calc<CDDUnit>(item); break;
            // Variables and every other kind are skipped and not counted.
            default: continue;
            }
            EXPECT_TRUE(object->getAttributesAvailable()) << name(item);
            ++calculated;
        }
    EXPECT_EQ(calculated, 5 + 16 + 1);
}

// The density unit's reread list holds six density values; trans1_density_ref_2_value is not among
// them.
TEST_F(ConfigTest, DensityUnitRereadsEveryDensityButTheSecondSetPoint) {
    auto relation = calc<CDDUnit>(Id::TB_UNIT_DENSITY);
    ASSERT_TRUE(relation->unit().has_value());
    EXPECT_EQ(relation->unit()->getName().str(), "trans1_density_units");
    // Compared in order as names.
    EXPECT_EQ(testsupport::names(relation->getReread()->items()),
              (std::vector<std::string>{"trans1_density", "trans1_empty_pipe_adjust_value",
                                        "trans1_full_pipe_adjust_value", "trans1_density_ref_value",
                                        "trans1_density_ref_upper_range_value",
                                        "trans1_density_ref_lower_range_value"}));
}

}  // namespace
}  // namespace transducer_config

namespace transducer_config {
namespace {

// A host that records each read but answers it with no value object: every comparison fails.
struct NoValueHost : refhost::ReferenceHost {
    // The base call still records the read; the object it returns is deleted here because nobody
    // else receives it, and nullptr is answered in its place.
    CDDCommonVariant* getVariableValue(DDLong context, const CDDDefinition& variable) override {
        delete ReferenceHost::getVariableValue(context, variable);
        return nullptr;
    }
};

// The shared module fixture, run with this host instead of the usual one.
class WithoutValues : public testsupport::SharedModuleTest<NoValueHost> {};

// Without values every condition ends in its failing branch: read true, write false, empty
// enumerations. Select_Totalizer keeps the one value it has at variant 4, the system reset keeps
// its two values, and the private code's default falls to 83, as for variants 8 and 0.
TEST_F(WithoutValues, ConditionsFailSafe) {
    for (Id id : {Id::trans1_zero_point_qxv, Id::local_define_private_code, Id::trans1_simulation_measurand,
                  Id::trans1_nominal_diameter, Id::trans1_empty_pipe_adjust_value, Id::trans1_fix_ref_density}) {
        auto var = calc<CDDVariable>(id);
        EXPECT_EQ(var->handling(ddVariableHandlingTypeRead), true) << name(id);
        EXPECT_EQ(var->handling(ddVariableHandlingTypeWrite), false) << name(id);
        EXPECT_TRUE(var->getTypeInfo()->enumerators().items().empty()) << name(id);
    }
    auto totalizer = calc<CDDVariable>(Id::select_Totalizer);
    EXPECT_EQ(totalizer->getTypeInfo()->enumerators().items().size(), 1u);
    auto reset = calc<CDDVariable>(Id::trans1_system_reset);
    EXPECT_EQ(reset->getTypeInfo()->enumerators().items().size(), 2u);
    auto code = calc<CDDVariable>(Id::trans1_define_private_code);
    EXPECT_EQ(code->getTypeInfo()->defaultValue()->getInt(), 83);
    // Values computed from an unknown density stay empty.
    auto setPoint = calc<CDDVariable>(Id::trans1_density_ref_2_value);
    // Both the default and the upper limit come out Empty rather than a number.
    EXPECT_EQ(setPoint->getTypeInfo()->defaultValue()->kind(), Kind::Empty);
    EXPECT_EQ(setPoint->getTypeInfo()->maxValues().at(0).kind(), Kind::Empty);
}

}  // namespace
}  // namespace transducer_config
