// The offline configuration pages from the process parameters to the sensor coefficients, the
// density-adjust pointer and mode, and the mode's and the second reference point's commands.
#include "built_module.h"
#include "command_shape.h"

namespace offline_pages_test {
namespace {

using dtm::Id;
using testsupport::Calls;
using testsupport::entryNames;
using V = std::vector<std::string>;

// Shared fixture for the offline pages; setAccess stores an access level that the page conditions
// then read, and reads() shows which variables the host was asked for.
class OfflinePages : public testsupport::SharedModuleTest<> {
protected:
    // Returns the detail of each getVariableValue call in call order; tests compare it with
    // kAccess repeated, so a read of any other variable fails them.
    static V reads() {
        V out;
        for (const refhost::Call& c : callsOf("getVariableValue")) out.push_back(c.detail);
        return out;
    }
    // Stores the level as a DDLong in trans1_status_access, the one variable the page conditions
    // are expected to read.
    static void setAccess(int level) { set(Id::trans1_status_access, CDDCommonVariant(DDLong{level})); }
};

// The variable name as it appears in the detail of a getVariableValue call.
const std::string kAccess = "trans1_status_access";

// One page at one access level: the entries the page must list and how many times building it
// reads the access.
struct PageCase {
    Id page;
    int access;    // the value trans1_status_access holds
    V entries;     // members by the item they denote; read-only entries end in " (ro)"
    int reads;     // getVariableValue calls, each for trans1_status_access
};

// clang-format off
const V kSupervisionOperation = {"phys_actual_error_code", "phys_prev_sys_cond", "trans1_simulation_measurand (ro)",
                                 "trans1_value_simulation_measurand (ro)", "trans1_simu_fail_safemode (ro)",
                                 "trans1_system_reset (ro)", "phys_factory_reset (ro)"};
// The full amplifier and I/O list that Amp_Version shows at access 2; at access 1 it shows only
// three of these.
const V kAmplifierAndIoAll = {"phys_hw_rev_amp (ro)", "phys_hw_ident_amp (ro)", "phys_sw_rev_amp (ro)",
                              "phys_sw_ident_amp (ro)", "phys_prod_num_amp (ro)", "phys_io_type (ro)",
                              "phys_hw_rev_io (ro)", "phys_hw_ident_io (ro)", "phys_sw_rev_io (ro)",
                              "phys_sw_ident_io (ro)", "phys_prod_num_io (ro)"};
// Three placeholder entries, only the last read-only; Plexo shows this list at access 1.
const V kNotImplemented3 = {"std_Not_implemented", "std_Not_implemented", "std_Not_implemented (ro)"};

// Takes a by value so the named constants stay unchanged and returns a followed by b;
// with(kSupervisionOperation, two names) gives nine entries.
auto with(V a, const V& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A page listed at several levels shows what its conditions change. Betrieb lists seven entries at
// 0, 1 and 3 and nine at 2, with one read each time. Sensor_Version at -1 lists the same as at 0,
// so a negative level gets the smallest list. Rows with 0 reads have no condition at all.
const PageCase kPageCases[] = {
    // Process parameters.
    {Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Einstellungen, 2,
     {"trans1_assign_low_flow_cutoff", "trans1_on_value_low_flow_cutoff", "trans1_off_value_low_flow_cutoff",
      "trans1_pressure_shock_surpres"}, 0},
    {Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_MSUE, 2,
     {"trans1_empty_pipe_detection", "trans1_empty_pipe_adjust_value", "trans1_full_pipe_adjust_value",
      "trans1_epd_response_time"}, 0},
    {Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Abgleich, 2,
     {"trans1_zero_point_adjust (ro)", "trans1_zero_point_qxv (ro)", "trans1_density (ro)",
      "trans1_density_ref_upper_range_value (ro)", "trans1_density_ref_lower_range_value (ro)"}, 0},
    {Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Druckkorrektur, 2,
     {"trans1_pressure_mode", "trans1_pressure"}, 0},
    {Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Ref_Parameter, 2,
     {"trans1_corr_vol_calc_mode", "trans1_exp_coeff_lin", "trans1_exp_coeff_quad", "trans1_ref_temperature",
      "trans1_fix_ref_density"}, 0},
    // Sensor data, supervision and simulation.
    {Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Einstellungen, 2,
     {"trans1_calibration_factor (ro)", "trans1_zero_point_qxv (ro)", "trans1_nominal_diameter (ro)"}, 0},
    {Id::Tab_s_QXV_QZT_Conf_Supervision_System_Einstellungen, 2, {"trans1_alarm_delay"}, 0},
    {Id::Tab_s_QXV_QZT_Conf_Simulat_System, 2,
     {"trans1_simu_fail_safemode (ro)", "trans1_simulation_measurand (ro)", "trans1_value_simulation_measurand (ro)"}, 0},
    {Id::Tab_s_QXV_QZT_Conf_Supervision_System_Betrieb, 0, kSupervisionOperation, 1},
    {Id::Tab_s_QXV_QZT_Conf_Supervision_System_Betrieb, 1, kSupervisionOperation, 1},
    {Id::Tab_s_QXV_QZT_Conf_Supervision_System_Betrieb, 3, kSupervisionOperation, 1},
    {Id::Tab_s_QXV_QZT_Conf_Supervision_System_Betrieb, 2,
     with(kSupervisionOperation, {"phys_troubleshooting (ro)", "phys_operating_hours"}), 1},
    // Sensor versions: one test for the identification and product number, another for the
    // memory module's revision, which any access above locked shows.
    {Id::Tab_s_QXV_QZT_Conf_Sensor_Version, 0, {"phys_serial_num", "phys_sensor_type", "phys_hw_rev_sensor (ro)"}, 2},
    {Id::Tab_s_QXV_QZT_Conf_Sensor_Version, 1,
     {"phys_serial_num", "phys_sensor_type", "phys_hw_rev_sensor (ro)", "phys_sw_rev_kirmel (ro)"}, 2},
    {Id::Tab_s_QXV_QZT_Conf_Sensor_Version, 2,
     {"phys_serial_num", "phys_sensor_type", "phys_hw_rev_sensor (ro)", "phys_hw_ident_sensor (ro)",
      "phys_prod_num_sensor (ro)", "phys_sw_rev_kirmel (ro)"}, 2},
    {Id::Tab_s_QXV_QZT_Conf_Sensor_Version, -1, {"phys_serial_num", "phys_sensor_type", "phys_hw_rev_sensor (ro)"}, 2},
    {Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Sensor, 1,
     {"phys_serial_num (ro)", "phys_sensor_type (ro)", "phys_sw_rev_kirmel (ro)"}, 1},
    {Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Sensor, 2,
     {"phys_serial_num (ro)", "phys_sensor_type (ro)", "phys_hw_rev_sensor (ro)", "phys_hw_ident_sensor (ro)",
      "phys_prod_num_sensor (ro)", "phys_sw_rev_kirmel (ro)"}, 1},
    // Version info of the electronics.
    {Id::Tab_s_QXV_QZT_Conf_Amp_Version, 1, {"phys_sw_rev_amp (ro)", "phys_io_type (ro)", "phys_sw_rev_io (ro)"}, 1},
    {Id::Tab_s_QXV_QZT_Conf_Amp_Version, 2, kAmplifierAndIoAll, 1},
    {Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Messverstaerker, 0,
     {"phys_sw_rev_amp (ro)", "phys_sw_rev_vontra (ro)"}, 2},
    {Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Messverstaerker, 2,
     {"phys_hw_rev_amp (ro)", "phys_hw_ident_amp (ro)", "phys_sw_rev_amp (ro)", "phys_sw_ident_amp (ro)",
      "phys_prod_num_amp (ro)", "phys_sw_rev_vontra (ro)"}, 2},
    {Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_IO_Module, 1,
     {"phys_hw_rev_io (ro)", "phys_hw_ident_io (ro)", "phys_io_type (ro)", "phys_sw_rev_io (ro)"}, 1},
    {Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_IO_Module, 2,
     {"phys_hw_rev_io (ro)", "phys_hw_ident_io (ro)", "phys_io_type (ro)", "phys_sw_rev_io (ro)",
      "phys_sw_ident_io (ro)", "phys_prod_num_io (ro)"}, 1},
    // Plexo: the revisions read-only, the hardware pair and the identification pair at service access.
    {Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Plexo, 1, kNotImplemented3, 2},
    {Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Plexo, 2,
     {"std_Not_implemented", "std_Not_implemented", "std_Not_implemented (ro)", "std_Not_implemented",
      "std_Not_implemented (ro)", "std_Not_implemented", "std_Not_implemented"}, 2},
    {Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_IO_Sub_Module1, 2,
     {"std_Not_implemented (ro)", "std_Not_implemented (ro)", "std_Not_implemented (ro)"}, 0},
    // Sensor coefficients: only the density coefficients are read-only here.
    {Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Durchfluss_Koef, 2,
     {"trans1_flow_coef_temp_KM", "trans1_flow_coef_temp_KM2", "trans1_flow_coef_temp_KT",
      "trans1_flow_coef_cal_temp_KD1", "trans1_flow_coef_cal_temp_KD2"}, 0},
    {Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Dichte_Koef, 2,
     {"trans1_dens_coef_C0 (ro)", "trans1_dens_coef_C1 (ro)", "trans1_dens_coef_C2 (ro)", "trans1_dens_coef_C3 (ro)",
      "trans1_dens_coef_C4 (ro)", "trans1_dens_coef_C5 (ro)"}, 0},
    {Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Zusatz_koef, 2,
     {"trans1_meas_tube_temp_min", "trans1_meas_tube_temp_max", "trans1_carrier_temp_min", "trans1_carrier_temp_max",
      "trans1_dens_coef_C0_ori", "trans1_dens_coef_C1_ori", "trans1_dens_coef_C2_ori", "trans1_dens_coef_C3_ori",
      "trans1_dens_coef_C4_ori", "trans1_dens_coef_C5_ori"}, 0},
};
// clang-format on

TEST_F(OfflinePages, EntriesUnderTheAccessLevel) {
    // For each row the access is set, the page is calculated, and entries and reads are compared;
    // rows reuse pages, so each row must stand alone.
    for (const PageCase& c : kPageCases) {
        // The trace names the page and the level, since one page appears at several levels.
        SCOPED_TRACE(name(c.page) + " at access " + std::to_string(c.access));
        setAccess(c.access);
        const auto menu = calc<CDDMenu>(c.page);
        EXPECT_TRUE(menu->getAttributesAvailable());
        // access() is compared directly with the enum value, which an optional holding it equals.
        EXPECT_EQ(menu->access(), ddAccessTypeOffline);
        EXPECT_FALSE(menu->help().has_value());
        ASSERT_NE(menu->getMenuItems(), nullptr);
        EXPECT_EQ(entryNames(*menu), c.entries);
        // V(n, kAccess) builds n copies of the name, e.g. reads 2 expects {kAccess, kAccess}, and
        // reads 0 expects no variable read at all.
        EXPECT_EQ(reads(), V(static_cast<std::size_t>(c.reads), kAccess));
    }
}

// Checks each page's label, then checks that it is valid without asking the host anything.
TEST_F(OfflinePages, LabelsAndValidity) {
    const std::pair<Id, std::string> cases[] = {
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Einstellungen, "Configuration  |de|Einstellungen"},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_MSUE, "EPD Parameter  |de|MS\xDC Parameter"},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Abgleich, "Adjustment  |de|Abgleich"},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Druckkorrektur, "Pressure Cor.  |de|Druckkorrektur"},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Ref_Parameter, "Ref.Parameters  |de|Ref.Parameter"},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Einstellungen, "Configuration  |de|Einstellungen"},
        {Id::Tab_s_QXV_QZT_Conf_Supervision_System_Einstellungen, "Configuration  |de|Einstellungen"},
        {Id::Tab_s_QXV_QZT_Conf_Simulat_System, "Simulat. system  |de|Simulat. System"},
        {Id::Tab_s_QXV_QZT_Conf_Supervision_System_Betrieb, "Operation  |de|Betrieb"},
        {Id::Tab_s_QXV_QZT_Conf_Sensor_Version, "Sensor version  |de|Sensor Version"},
        {Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Sensor, "Sensor  |de|Aufnehmer"},
        {Id::Tab_s_QXV_QZT_Conf_Amp_Version, "Amp. Version  |de|Verst\xE4rker Version"},
        {Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Messverstaerker, "Amplifier  |de|Messverst\xE4rker"},
        {Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Plexo, "Plexo"},
        {Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_IO_Module, "I/O Module"},
        {Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_IO_Sub_Module1, "I/O Sub Module 1"},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Durchfluss_Koef, "Flow Coef  |de|Durchfluss Koef."},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Dichte_Koef, "Dens.Coef  |de|Dichte Koef."},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Zusatz_koef, "Add.Coef  |de|Zusatz Koef."},
    };
    // Access 0 is the lowest level used, so each page must be valid and labelled even when locked.
    setAccess(0);
    for (const auto& [page, label] : cases) {
        SCOPED_TRACE(name(page));
        EXPECT_EQ(calc<CDDMenu>(page)->label()->str(), label);
        // A fresh menu from the bare definition, so the validity check does not depend on
        // attributes that calc already worked out.
        CDDMenu menu(def(page));
        // Cleared after calc so that only host calls made by the validity check remain to be
        // counted.
        host().transcript.clear();
        EXPECT_TRUE(ac().calcMenuValidity(0, &menu));
        EXPECT_TRUE(host().transcript.empty());
    }
}

// A page without a condition lists the same whatever the variant and the access level.
TEST_F(OfflinePages, UnconditionalPagesIgnoreTheDeviceState) {
    // Three of the pages that kPageCases shows with zero reads.
    const Id pages[] = {Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Abgleich,
                        Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Einstellungen,
                        Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Dichte_Koef};
    // Both measid and access go from one setting to another; the entries must not change, and
    // reads() must stay empty, so no condition of these pages reads the device.
    for (Id page : pages) {
        SCOPED_TRACE(name(page));
        set(Id::phys_measid, CDDCommonVariant(DDLong{8}));
        setAccess(2);
        const V first = entryNames(*calc<CDDMenu>(page));
        set(Id::phys_measid, CDDCommonVariant(DDLong{4}));
        setAccess(0);
        EXPECT_EQ(entryNames(*calc<CDDMenu>(page)), first);
        EXPECT_TRUE(reads().empty());
    }
}

// A member entry shows the member's texts, not the label and help of the variable it names,
// and asks the host for the collection twice and for the member once.
TEST_F(OfflinePages, MemberEntriesCarryTheMembersTexts) {
    // This page has three entries: the first and last are collection members with their own texts,
    // the middle entry is not.
    const auto menu = calc<CDDMenu>(Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Einstellungen);
    const auto& items = menu->getMenuItems()->items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].description()->str(), "K-factor  |de|K-Faktor");
    // The help is compared exactly, including its leading space.
    EXPECT_EQ(items[0].help()->str(), " trans_k_factor_help");
    // The middle entry has no description of its own.
    EXPECT_FALSE(items[1].description().has_value());
    EXPECT_EQ(items[2].description()->str(), "Nominal diameter  |de|Nennweite  |fr|Diam\xE8tre nominal  |it|Diametro nominale");
    EXPECT_EQ(items[2].help()->str(), "");
    // Each collection call comes after a getDefinitionContainer call, and each member entry runs
    // object, member, object in that order; the middle entry adds no call between them.
    EXPECT_EQ(host().transcript, (Calls{{"getDefinitionContainer", ""},
                                        {"getCollectionObject", "profil_par"},
                                        {"getDefinitionContainer", ""},
                                        {"getCollectionMember", "profil_par.trans1_calibration_factor"},
                                        {"getDefinitionContainer", ""},
                                        {"getCollectionObject", "profil_par"},
                                        {"getDefinitionContainer", ""},
                                        {"getCollectionObject", "profil_par"},
                                        {"getDefinitionContainer", ""},
                                        {"getCollectionMember", "profil_par.std_DevMat_V9H3"},
                                        {"getDefinitionContainer", ""},
                                        {"getCollectionObject", "profil_par"}}));
}

// Each test reads the access anew where it stands among the entries.
TEST_F(OfflinePages, ConditionsAreTestedWhereTheyStand) {
    // At access 2 this page lists six entries after two reads of the access, matching its reads 2
    // row in kPageCases.
    setAccess(2);
    calc<CDDMenu>(Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Messverstaerker);
    V order;
    // Only variable reads and member lookups are kept; the container and object calls between them
    // are dropped.
    for (const refhost::Call& c : host().transcript)
        if (c.op == "getVariableValue" || c.op == "getCollectionMember") order.push_back(c.detail);
    // The second read of the access comes after the first three members, so each condition is
    // evaluated when its place in the list is reached, not all up front.
    EXPECT_EQ(order, (V{kAccess, "profil_par.std_Service_V7H0", "profil_par.std_phys_hw_ident_amp",
                        "profil_par.std_Service_V7H2", kAccess, "profil_par.std_phys_sw_ident_amp",
                        "profil_par.std_phys_prod_num_amp", "profil_par.std_Service_V7H5"}));
}

// The density-adjust pointer and the mode it stands for differ in class, handling and enumerators
// but share type code and size.
TEST_F(OfflinePages, DensityAdjustPointerAndMode) {
    // Expected attributes of one variable; an unset read or write means no handling is expected at
    // all.
    struct Case {
        Id id;
        std::string label;
        unsigned classMask;
        std::optional<bool> read, write;  // unset: no handling call
        std::vector<std::pair<DDLong, std::string>> enumerators;
    };
    // The pointer is local, readable and not writable, with one enumerator of value 0; the mode is
    // contained, with no handling, and three enumerators from 0 to 2.
    const Case cases[] = {
        {Id::VerweisDichteabgleich, "Density adjust  |de|Dichteabgleich", 1u << ddVariableClassTypeLocal, true, false,
         {{0, "Not available for PROFIBUS  |de|\xDC" "ber PROFIBUS nicht verf\xFC" "gbar"}}},
        {Id::trans1_mode_dens_adjust, "Dens.Adj.Mode  |de|Mode Dichteabgleich", 1u << ddVariableClassTypeContained, {}, {},
         {{0, "Off|de|Aus"}, {1, "1-Point|de|1-Punkt"}, {2, "2-Point|de|2-Punkt"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(name(c.id));
        set(Id::phys_measid, CDDCommonVariant(DDLong{4}));
        const auto var = calc<CDDVariable>(c.id);
        EXPECT_TRUE(host().transcript.empty());
        ASSERT_TRUE(var->getAttributesAvailable());
        EXPECT_EQ(var->label()->str(), c.label);
        EXPECT_FALSE(var->help().has_value());
        EXPECT_EQ(var->classBits().mask(), c.classMask);
        EXPECT_EQ(var->handling(ddVariableHandlingTypeRead), c.read);
        EXPECT_EQ(var->handling(ddVariableHandlingTypeWrite), c.write);
        const CDDType* type = var->getTypeInfo();
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->getCode(), ddVariableTypeEnumerated);
        EXPECT_EQ(type->size(), 1);
        // The largest index is compared with the count minus one, 0 for the pointer and 2 for the
        // mode, which fits because both start at 0 and count up by 1.
        EXPECT_EQ(type->maxEnumIndex(), static_cast<DDLong>(c.enumerators.size() - 1));
        EXPECT_FALSE(type->defaultValue().has_value());
        std::vector<std::pair<DDLong, std::string>> got;
        for (const CDDEnumerator& e : type->enumerators().items()) {
            got.emplace_back(e.getValue(), e.getDescription().str());
            EXPECT_EQ(e.getHelp().str(), "");
        }
        EXPECT_EQ(got, c.enumerators);
        // Validity is asked for a freshly built variable, not the one calc filled in.
        CDDVariable fresh(def(c.id));
        EXPECT_TRUE(ac().calcVariableValidity(0, &fresh));
    }
}

// Addressed by slot and index alone; a read and its write share the index.
TEST_F(OfflinePages, ModeAndSecondReferencePointCommands) {
    // One command and the index and single variable it must carry.
    struct Case {
        Id command;
        DDLong index;
        std::string variable;
    };
    // Each read and its write use the same index: 220, 221 and 222.
    const Case cases[] = {
        {Id::read_trans1_mode_dens_adjust, 220, "trans1_mode_dens_adjust"},
        {Id::write_trans1_mode_dens_adjust, 220, "trans1_mode_dens_adjust"},
        {Id::read_trans1_density_ref_2_value, 221, "trans1_density_ref_2_value"},
        {Id::write_trans1_density_ref_2_value, 221, "trans1_density_ref_2_value"},
        {Id::read_trans1_service_testpoint_2_assign, 222, "trans1_service_testpoint_2_assign"},
        {Id::write_trans1_service_testpoint_2_assign, 222, "trans1_service_testpoint_2_assign"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(name(c.command));
        // The direction is taken from the command's name, so the read and write rows need no extra
        // field.
        const bool read = name(c.command).starts_with("read_");
        const auto command = calc<CDDCommand>(c.command, 3);
        EXPECT_TRUE(host().transcript.empty());
        ASSERT_TRUE(command->getAttributesAvailable());
        EXPECT_FALSE(command->block().has_value());
        ASSERT_NE(command->slot(), nullptr);
        // Every command here is addressed at slot 1 and has no block.
        EXPECT_EQ(command->slot()->getValue(), 1);
        ASSERT_NE(command->index(), nullptr);
        EXPECT_EQ(command->index()->getValue(), c.index);
        EXPECT_EQ(command->operation(), read ? ddCommandOperationTypeRead : ddCommandOperationTypeWrite);
        // The data item list must hold exactly one item, which refers to the variable and has mask
        // 0.
        const CDDDataItemList* filled = testsupport::filledList(*command);
        ASSERT_NE(filled, nullptr);
        ASSERT_EQ(filled->items().size(), 1u);
        const CDDDataItem& item = filled->items()[0];
        EXPECT_EQ(item.reference().definition()->getName().str(), c.variable);
        EXPECT_EQ(*item.mask(), 0);
        // What the host was told at the catalogue build: the same one variable.
        const refhost::TransactionSets& sets = host().transactionSets().at(dtm::num(c.command));
        // A read command lists the variable in its reply and leaves the request empty; a write
        // does the reverse.
        EXPECT_EQ(testsupport::names(read ? sets.reply : sets.request), V{c.variable});
        EXPECT_TRUE((read ? sets.request : sets.reply).empty());
    }
}

}  // namespace
}  // namespace offline_pages_test
