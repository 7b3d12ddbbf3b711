// The service tool's configuration tree: entries, qualifications, access and the values each
// tab reads, under the device variant, access and ident-number selection they depend on.
#include <utility>

#include "built_module.h"

namespace service_tree_test {
namespace {

using dtm::Id;
using testsupport::Calls;
using testsupport::nameOf;

// One menu to calculate, the variable values to set before it, the entries it must list and the
// variables it must read while being calculated.
struct TreeCase {
    Id menu;
    // Pairs of variable and integer value, applied in order through set(); nothing resets them
    // between cases, so every case that depends on a variable sets that variable itself.
    std::vector<std::pair<Id, int>> state;
    std::vector<std::string> entries;  // read-only entries end in " (ro)"; members by the item they denote
    std::vector<std::string> reads;    // getVariableValue in order
};

// Fixture over the shared module whose helpers turn a calculated menu and the host's recorded
// calls into plain string lists, so each case compares against literal names.
class TreeTest : public testsupport::SharedModuleTest<> {
protected:
    static std::vector<std::string> entries(const CDDMenu& menu) { return testsupport::entryNames(menu); }
    static std::vector<std::string> reads() {
        std::vector<std::string> out;
        // Keeps only the detail of each recorded getVariableValue call, such as "phys_measid", so
        // that the order and count of reads are compared and not the values returned.
        for (const refhost::Call& c : callsOf("getVariableValue")) out.push_back(c.detail);
        return out;
    }
};

// Both the Tarnview tab and the Conf tab list these four configuration branches, and neither reads
// a variable to do so.
const std::vector<std::string> kBranches = {"Tab_s_QXV_QZT_Conf_Measured_var", "Tab_s_QXV_QZT_Conf_Display",
                                            "Tab_s_QXV_QZT_Conf_Basic_function", "Tab_s_QXV_QZT_Conf_Supervision"};
// The output tab lists all nine function blocks for ident numbers 1 and 7; with 0 only four of
// them (func5, func14, func6, func2) remain.
const std::vector<std::string> kNineBlocks = {"Tab_s_func5",  "Tab_s_func12", "Tab_s_func13",
                                              "Tab_s_func14", "Tab_s_func15", "Tab_s_func6",
                                              "Tab_s_func2",  "Tab_s_func3",  "Tab_s_func4"};
// Supervision entries for measid 4 with access 1; access 2 appends troubleshooting and operating
// hours after the factory reset.
const std::vector<std::string> kSupervision80 = {"phys_actual_error_code", "phys_prev_sys_cond",
                                                 "trans1_alarm_delay", "trans1_system_reset (ro)",
                                                 "phys_factory_reset (ro)"};

TEST_F(TreeTest, EntriesAndReadsUnderTheirStates) {
    constexpr auto measid = Id::phys_measid;
    constexpr auto access = Id::trans1_status_access;
    constexpr auto ident = Id::phys_ident_number;
    // Takes the first list by value and appends the second, so kSupervision80 itself stays
    // unchanged.
    auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Supervision reads access only when measid is 4; with 8 or 0 it reads only phys_measid and
    // lists the System and Version_Info sub-branches. Sys_units reads phys_measid twice for every
    // value, and with 5 it lists nothing.
    const TreeCase cases[] = {
        {Id::Tab_s_QXV_QZT_Tarnview, {}, kBranches, {}},
        {Id::Tab_s_QXV_QZT_Conf, {}, kBranches, {}},
        {Id::Tab_s_QXV_QZT_Process_values, {}, {"Tab_s_QXV_QZT_Process_values_Measured_variables"}, {}},
        {Id::Tab_s_QXV_QZT_Conf_Measured_var, {},
         {"Tab_s_QXV_QZT_Process_values_Measured_variables_Measure_values", "Tab_s_QXV_QZT_Conf_Measured_var_Sys_units"},
         {}},
        {Id::Tab_s_QXV_QZT_Conf_Display, {},
         {"Tab_s_QXV_QZT_Conf_Display_Control", "Tab_s_QXV_QZT_Conf_Display_Main_line",
          "Tab_s_QXV_QZT_Conf_Display_Add_line", "Tab_s_QXV_QZT_Conf_Display_Info_line"},
         {}},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function, {},
         {"Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp", "Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter",
          "Tab_s_QXV_QZT_Conf_Basic_function_System_parameter", "Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data"},
         {}},
        {Id::Tab_s_QXV_QZT_Conf_Supervision, {{measid, 4}, {access, 2}},
         with(kSupervision80, {"phys_troubleshooting", "phys_operating_hours"}), {"phys_measid", "trans1_status_access"}},
        {Id::Tab_s_QXV_QZT_Conf_Supervision, {{measid, 4}, {access, 1}}, kSupervision80,
         {"phys_measid", "trans1_status_access"}},
        {Id::Tab_s_QXV_QZT_Conf_Supervision, {{measid, 8}, {access, 2}},
         {"Tab_s_QXV_QZT_Conf_Supervision_System", "Tab_s_QXV_QZT_Conf_Supervision_Version_Info"}, {"phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Supervision, {{measid, 0}},
         {"Tab_s_QXV_QZT_Conf_Supervision_System", "Tab_s_QXV_QZT_Conf_Supervision_Version_Info"}, {"phys_measid"}},
        {Id::Tab_s_QXV_QZT_Process_values_Measured_variables, {},
         {"Tab_s_QXV_QZT_Process_values_Measured_variables_Basic_function"}, {}},
        {Id::Tab_s_QXV_QZT_Process_values_Measured_variables_Basic_function, {},
         {"Tab_s_QXV_QZT_Process_values_Measured_variables_Basic_function_Profibus_dp"}, {}},
        {Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units, {{measid, 4}},
         {"trans1_mass_flow_units", "trans1_volume_flow_units", "trans1_density_units", "trans1_temperature_units",
          "trans1_nominal_size_units", "trans1_pressure_unit"},
         {"phys_measid", "phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units, {{measid, 8}},
         {"Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_Einstellungen",
          "Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_Zusatzeinstell"},
         {"phys_measid", "phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units, {{measid, 5}}, {}, {"phys_measid", "phys_measid"}},
        {Id::Tab_m_QXV_Std_Matrix, {}, {}, {}},
        {Id::Tab_m_PA_Profil, {}, {}, {}},
        {Id::Tab_s_PA_Profil, {}, {"Tab_s_ident", "Tab_s_input", "Tab_s_output", "Tab_s_certificates"}, {}},
        {Id::Tab_s_input, {}, {"Tab_s_trans1"}, {}},
        {Id::Tab_s_output, {{ident, 1}}, kNineBlocks, {"phys_ident_number"}},
        {Id::Tab_s_output, {{ident, 7}}, kNineBlocks, {"phys_ident_number"}},
        {Id::Tab_s_output, {{ident, 0}}, {"Tab_s_func5", "Tab_s_func14", "Tab_s_func6", "Tab_s_func2"},
         {"phys_ident_number"}},
    };
    for (const TreeCase& c : cases) {
        // The trace names the menu and the first state value, or -1 when the case sets nothing.
        SCOPED_TRACE(name(c.menu) + " with " + std::to_string(c.state.empty() ? -1 : c.state.front().second));
        // The value is cast to DDLong, so the variant is built from an integer.
        for (auto [variable, value] : c.state) set(variable, CDDCommonVariant(static_cast<DDLong>(value)));
        auto menu = calc<CDDMenu>(c.menu);
        EXPECT_TRUE(menu->getAttributesAvailable());
        // Every tab in the table is calculated as an offline menu, whatever variable values the
        // case has set.
        EXPECT_EQ(menu->access(), ddAccessTypeOffline);
        ASSERT_NE(menu->getMenuItems(), nullptr);
        // Compared as ordered lists, so both the order of the entries and their read-only marks
        // count.
        EXPECT_EQ(entries(*menu), c.entries);
        // An empty expected list asserts that calculating the menu consulted no variable.
        EXPECT_EQ(reads(), c.reads);
    }
}

}  // namespace
}  // namespace service_tree_test
