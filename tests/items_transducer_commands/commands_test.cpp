// The transducer block's read and write commands: each command's addressing, operation and
// transaction 0 with its data items and masks, as the host receives them.
#include <gtest/gtest.h>

#include <set>

#include "built_module.h"
#include "command_shape.h"

namespace {

using testsupport::Calls;
using testsupport::Id;
using testsupport::nameOf;

// R and W carry the library's read and write operation values, so a row's op can be cast back to
// enumDDCommandOperationType and compared with the calculated command's operation.
enum Op { R = ddCommandOperationTypeRead, W = ddCommandOperationTypeWrite };
// Every row uses TB except read_trans1_out_value, which addresses PB, and the two density4 rows,
// which use the slot form.
constexpr Id TB = Id::transducer_block_1;
constexpr Id PB = Id::physical_block;

// One expected data item. The constructor is not explicit, so a bare Id in the table becomes an
// Item with mask 0, and a braced pair such as {Id::trans1_volume_flow_status_quality, 0xFC} sets
// both fields.
struct Item {
    Id variable;
    // Masks in the table: 0 for whole values; 0xFC (the upper six bits of a byte) paired with 0x03
    // (its two low bits) on status parts; 0xFF on trans1_unit_mass; and -1 on trans1_density in
    // the write and on trans1_calc_mass_flow.
    DDLong mask = 0;
    Item(Id v, DDLong m = 0) : variable(v), mask(m) {}
};

// One table row and one test instance: a command and the addressing, operation and data items that
// its calculation must produce.
struct Expected {
    Id command;
    Op op;
    // The test branches on this field. With a block it expects no slot; with Id{} it expects no
    // block and checks slot instead.
    Id block;  // none in the slot form
    // Read only in the slot form; block-form rows hold 0 here, and the test does not compare it.
    DDLong slot;
    // Indexes may repeat across commands: 9 is used by six commands, 11 by flow direction and
    // sensor install direction, and 142 by unit mass and corrected volume flow. Uniqueness is
    // checked on the command alone.
    DDLong index;
    // Order matters: calculated item i is compared with entry i. The same Id may appear twice, as
    // never_used does in the value reads.
    std::vector<Item> items;  // a read's reply, a write's request
};

// GoogleTest calls this overload to print an Expected parameter in failure output, so a failing
// instance shows its command name rather than the struct's raw bytes.
void PrintTo(const Expected& e, std::ostream* os) { *os << nameOf(e.command); }

// clang-format off
const std::vector<Expected> kCommands = {
    {Id::read_trans1_blk, R, TB, 0, 0, {Id::trans1_blk_reserve, Id::trans1_blk_object, Id::trans1_blk_parent_class,
        Id::trans1_blk_class, Id::trans1_blk_dd_reference, Id::trans1_blk_dd_rev, Id::trans1_blk_profile,
        Id::trans1_blk_profile_rev, Id::trans1_blk_execution_time, Id::trans1_blk_highest_rel_offset,
        Id::trans1_blk_index_view_1, Id::trans1_blk_num_view_lists}},
    {Id::read_trans1_st_rev, R, TB, 0, 1, {Id::trans1_st_rev}},
    {Id::read_trans1_tag_desc, R, TB, 0, 2, {Id::trans1_tag_desc}},
    {Id::write_trans1_tag_desc, W, TB, 0, 2, {Id::trans1_tag_desc}},
    {Id::read_trans1_strategy, R, TB, 0, 3, {Id::trans1_strategy}},
    {Id::write_trans1_strategy, W, TB, 0, 3, {Id::trans1_strategy}},
    {Id::read_trans1_alert_key, R, TB, 0, 4, {Id::trans1_alert_key}},
    {Id::write_trans1_alert_key, W, TB, 0, 4, {Id::trans1_alert_key}},
    {Id::read_trans1_target_mode, R, TB, 0, 5, {Id::trans1_target_mode}},
    {Id::write_trans1_target_mode, W, TB, 0, 5, {Id::trans1_target_mode}},
    {Id::read_trans1_mode, R, TB, 0, 6, {Id::trans1_actual_mode, Id::trans1_permitted_mode, Id::trans1_normal_mode}},
    {Id::read_trans1_alarm, R, TB, 0, 7, {Id::trans1_current_state_alarm_sum, Id::trans1_unacknowledged_state_alarm_sum,
        Id::trans1_unreported_state_alarm_sum, Id::trans1_disabled_state_alarm_sum}},
    {Id::read_trans1_density_units, R, TB, 0, 26, {Id::trans1_density_units}},
    {Id::write_trans1_density_units, W, TB, 0, 26, {Id::trans1_density_units}},
    {Id::read_trans1_mass_flow_hi_limit, R, TB, 0, 24, {Id::trans1_mass_flow_hi_limit}},
    {Id::read_trans1_mass_flow_lo_limit, R, TB, 0, 23, {Id::trans1_mass_flow_lo_limit}},
    {Id::write_trans1_mass_flow_hi_limit, W, TB, 0, 24, {Id::trans1_mass_flow_hi_limit}},
    {Id::write_trans1_mass_flow_lo_limit, W, TB, 0, 23, {Id::trans1_mass_flow_lo_limit}},
    {Id::read_trans1_density_hi_limit, R, TB, 0, 28, {Id::trans1_density_hi_limit}},
    {Id::read_trans1_density_lo_limit, R, TB, 0, 27, {Id::trans1_density_lo_limit}},
    {Id::write_trans1_density_hi_limit, W, TB, 0, 28, {Id::trans1_density_hi_limit}},
    {Id::write_trans1_density_lo_limit, W, TB, 0, 27, {Id::trans1_density_lo_limit}},
    {Id::read_trans1_temperature_hi_limit, R, TB, 0, 32, {Id::trans1_temperature_hi_limit}},
    {Id::read_trans1_temperature_lo_limit, R, TB, 0, 31, {Id::trans1_temperature_lo_limit}},
    {Id::write_trans1_temperature_hi_limit, W, TB, 0, 32, {Id::trans1_temperature_hi_limit}},
    {Id::write_trans1_temperature_lo_limit, W, TB, 0, 31, {Id::trans1_temperature_lo_limit}},
    {Id::read_trans1_calibration_factor, R, TB, 0, 8, {Id::trans1_calibration_factor}},
    {Id::write_trans1_calibration_factor, W, TB, 0, 8, {Id::trans1_calibration_factor}},
    {Id::read_trans1_low_flow_cutoff, R, TB, 0, 9, {Id::trans1_low_flow_cutoff}},
    {Id::write_trans1_low_flow_cutoff, W, TB, 0, 9, {Id::trans1_low_flow_cutoff}},
    {Id::read_trans1_measurement_mode, R, TB, 0, 10, {Id::trans1_measurement_mode}},
    {Id::write_trans1_measurement_mode, W, TB, 0, 10, {Id::trans1_measurement_mode}},
    {Id::read_trans1_flow_direction, R, TB, 0, 11, {Id::trans1_flow_direction}},
    {Id::write_trans1_flow_direction, W, TB, 0, 11, {Id::trans1_flow_direction}},
    {Id::read_trans1_zero_point, R, TB, 0, 12, {Id::trans1_zero_point}},
    {Id::write_trans1_zero_point, W, TB, 0, 12, {Id::trans1_zero_point}},
    {Id::read_trans1_zero_point_adjust, R, TB, 0, 13, {Id::trans1_zero_point_adjust}},
    {Id::write_trans1_zero_point_adjust, W, TB, 0, 13, {Id::trans1_zero_point_adjust}},
    {Id::read_trans1_zero_point_units, R, TB, 0, 14, {Id::trans1_zero_point_units}},
    {Id::write_trans1_zero_point_units, W, TB, 0, 14, {Id::trans1_zero_point_units}},
    {Id::read_trans1_nominal_size, R, TB, 0, 15, {Id::trans1_nominal_size}},
    {Id::read_trans1_nominal_size_units, R, TB, 0, 16, {Id::trans1_nominal_size_units}},
    {Id::read_trans1_volume_flow, R, TB, 0, 53, {Id::trans1_volume_flow_value,
        {Id::trans1_volume_flow_status_quality, 0xFC}, {Id::trans1_volume_flow_status_limit, 0x03}}},
    {Id::read_trans1_volume_flow_units, R, TB, 0, 54, {Id::trans1_volume_flow_units}},
    {Id::write_trans1_volume_flow_units, W, TB, 0, 54, {Id::trans1_volume_flow_units}},
    {Id::read_trans1_volume_flow_lower_limit, R, TB, 0, 19, {Id::trans1_volume_flow_lower_limit}},
    {Id::read_trans1_volume_flow_upper_limit, R, TB, 0, 20, {Id::trans1_volume_flow_upper_limit}},
    {Id::read_trans1_temperature_units, R, TB, 0, 30, {Id::trans1_temperature_units}},
    {Id::write_trans1_temperature_units, W, TB, 0, 30, {Id::trans1_temperature_units}},
    {Id::read_trans1_mass_flow_units, R, TB, 0, 22, {Id::trans1_mass_flow_units}},
    {Id::write_trans1_mass_flow_units, W, TB, 0, 22, {Id::trans1_mass_flow_units}},
    {Id::write_trans1_nominal_size, W, TB, 0, 15, {Id::trans1_nominal_size}},
    {Id::read_trans1_sampling_freq_value, R, TB, 0, 41, {Id::trans1_sampling_freq_value,
        {Id::trans1_sampling_freq_status_quality, 0xFC}, {Id::trans1_sampling_freq_status_limit, 0x03}}},
    {Id::read_trans1_sampling_freq_units, R, TB, 0, 42, {Id::trans1_sampling_freq_units}},
    {Id::write_trans1_sampling_freq_units, W, TB, 0, 42, {Id::trans1_sampling_freq_units}},
    {Id::write_trans1_nominal_size_units, W, TB, 0, 16, {Id::trans1_nominal_size_units}},
    {Id::read_trans1_access_code, R, TB, 0, 57, {Id::trans1_access_code}},
    {Id::write_trans1_access_code, W, TB, 0, 57, {Id::trans1_access_code}},
    {Id::read_trans1_define_private_code, R, TB, 0, 58, {Id::trans1_define_private_code}},
    {Id::write_trans1_define_private_code, W, TB, 0, 58, {Id::trans1_define_private_code}},
    {Id::read_trans1_status_access, R, TB, 0, 59, {Id::trans1_status_access}},
    {Id::read_trans1_system_reset, R, TB, 0, 61, {Id::trans1_system_reset_device}},
    {Id::write_trans1_system_reset, W, TB, 0, 61, {Id::trans1_system_reset_device}},
    {Id::read_trans1_install_direction_sensor, R, TB, 0, 11, {Id::trans1_install_direction_sensor}},
    {Id::write_trans1_install_direction_sensor, W, TB, 0, 11, {Id::trans1_install_direction_sensor}},
    {Id::read_trans1_nominal_diameter, R, TB, 0, 84, {Id::trans1_nominal_diameter}},
    {Id::write_trans1_nominal_diameter, W, TB, 0, 84, {Id::trans1_nominal_diameter}},
    {Id::read_trans1_positive_zero_return, R, TB, 0, 65, {Id::trans1_positive_zero_return}},
    {Id::write_trans1_positive_zero_return, W, TB, 0, 65, {Id::trans1_positive_zero_return}},
    {Id::write_trans1_assign_low_flow_cutoff, W, TB, 0, 71, {Id::trans1_assign_low_flow_cutoff}},
    {Id::read_trans1_on_value_low_flow_cutoff, R, TB, 0, 9, {Id::trans1_on_value_low_flow_cutoff}},
    {Id::read_trans1_on_value_low_flow_cutoff_mass, R, TB, 0, 9, {Id::trans1_on_value_low_flow_cutoff_mass}},
    {Id::write_trans1_on_value_low_flow_cutoff, W, TB, 0, 9, {Id::trans1_on_value_low_flow_cutoff}},
    {Id::write_trans1_on_value_low_flow_cutoff_mass, W, TB, 0, 9, {Id::trans1_on_value_low_flow_cutoff_mass}},
    {Id::read_trans1_off_value_low_flow_cutoff, R, TB, 0, 72, {Id::trans1_off_value_low_flow_cutoff}},
    {Id::write_trans1_off_value_low_flow_cutoff, W, TB, 0, 72, {Id::trans1_off_value_low_flow_cutoff}},
    {Id::read_trans1_pressure_shock_surpres, R, TB, 0, 62, {Id::trans1_pressure_shock_surpres}},
    {Id::write_trans1_pressure_shock_surpres, W, TB, 0, 62, {Id::trans1_pressure_shock_surpres}},
    {Id::read_trans1_empty_pipe_detection, R, TB, 0, 73, {Id::trans1_empty_pipe_detection}},
    {Id::write_trans1_empty_pipe_detection, W, TB, 0, 73, {Id::trans1_empty_pipe_detection}},
    {Id::read_trans1_empty_pipe_adjust_value, R, TB, 0, 74, {Id::trans1_empty_pipe_adjust_value}},
    {Id::write_trans1_empty_pipe_adjust_value, W, TB, 0, 74, {Id::trans1_empty_pipe_adjust_value}},
    {Id::read_trans1_full_pipe_adjust_value, R, TB, 0, 75, {Id::trans1_full_pipe_adjust_value}},
    {Id::write_trans1_full_pipe_adjust_value, W, TB, 0, 75, {Id::trans1_full_pipe_adjust_value}},
    {Id::read_trans1_epd_response_time, R, TB, 0, 76, {Id::trans1_epd_response_time}},
    {Id::write_trans1_epd_response_time, W, TB, 0, 76, {Id::trans1_epd_response_time}},
    {Id::read_trans1_epd_periode, R, TB, 0, 68, {Id::trans1_epd_periode}},
    {Id::write_trans1_epd_periode, W, TB, 0, 68, {Id::trans1_epd_periode}},
    {Id::read_trans1_epd_adjustment, R, TB, 0, 69, {Id::trans1_epd_adjustment}},
    {Id::write_trans1_epd_adjustment, W, TB, 0, 69, {Id::trans1_epd_adjustment}},
    {Id::read_trans1_ecc, R, TB, 0, 70, {Id::trans1_ecc}},
    {Id::write_trans1_ecc, W, TB, 0, 70, {Id::trans1_ecc}},
    {Id::read_trans1_ecc_duration, R, TB, 0, 71, {Id::trans1_ecc_duration}},
    {Id::write_trans1_ecc_duration, W, TB, 0, 71, {Id::trans1_ecc_duration}},
    {Id::read_trans1_ecc_recovery_time, R, TB, 0, 72, {Id::trans1_ecc_recovery_time}},
    {Id::write_trans1_ecc_recovery_time, W, TB, 0, 72, {Id::trans1_ecc_recovery_time}},
    {Id::read_trans1_ecc_cleaning_cycle, R, TB, 0, 73, {Id::trans1_ecc_cleaning_cycle}},
    {Id::write_trans1_ecc_cleaning_cycle, W, TB, 0, 73, {Id::trans1_ecc_cleaning_cycle}},
    {Id::read_trans1_ecc_polarity, R, TB, 0, 74, {Id::trans1_ecc_polarity}},
    {Id::write_trans1_ecc_polarity, W, TB, 0, 74, {Id::trans1_ecc_polarity}},
    {Id::read_trans1_shot_time, R, TB, 0, 75, {Id::trans1_shot_time}},
    {Id::write_trans1_shot_time, W, TB, 0, 75, {Id::trans1_shot_time}},
    {Id::read_trans1_system_damping, R, TB, 0, 64, {Id::trans1_system_damping}},
    {Id::write_trans1_system_damping, W, TB, 0, 64, {Id::trans1_system_damping}},
    {Id::read_trans1_measuring_periode, R, TB, 0, 78, {Id::trans1_measuring_periode}},
    {Id::write_trans1_measuring_periode, W, TB, 0, 78, {Id::trans1_measuring_periode}},
    {Id::read_trans1_k_factor_positive, R, TB, 0, 79, {Id::trans1_k_factor_positive}},
    {Id::write_trans1_k_factor_positive, W, TB, 0, 79, {Id::trans1_k_factor_positive}},
    {Id::read_trans1_k_factor_negative, R, TB, 0, 80, {Id::trans1_k_factor_negative}},
    {Id::write_trans1_k_factor_negative, W, TB, 0, 80, {Id::trans1_k_factor_negative}},
    {Id::read_trans1_zero_point_qxv, R, TB, 0, 12, {Id::trans1_zero_point_qxv}},
    {Id::write_trans1_zero_point_qxv, W, TB, 0, 12, {Id::trans1_zero_point_qxv}},
    {Id::read_trans1_alarm_delay, R, TB, 0, 60, {Id::trans1_alarm_delay}},
    {Id::write_trans1_alarm_delay, W, TB, 0, 60, {Id::trans1_alarm_delay}},
    {Id::read_trans1_simulation_measurand, R, TB, 0, 81, {Id::trans1_simulation_measurand}},
    {Id::write_trans1_simulation_measurand, W, TB, 0, 81, {Id::trans1_simulation_measurand}},
    {Id::read_trans1_value_simulation_measurand, R, TB, 0, 82, {Id::trans1_value_simulation_measurand}},
    {Id::write_trans1_value_simulation_measurand, W, TB, 0, 82, {Id::trans1_value_simulation_measurand}},
    {Id::read_trans1_simu_fail_safemode, R, TB, 0, 83, {Id::trans1_simu_fail_safemode}},
    {Id::write_trans1_simu_fail_safemode, W, TB, 0, 83, {Id::trans1_simu_fail_safemode}},
    {Id::read_trans1_block_selection, R, TB, 0, 111, {Id::trans1_block_selection}},
    {Id::write_trans1_block_selection, W, TB, 0, 111, {Id::trans1_block_selection}},
    {Id::read_trans1_out_value, R, PB, 0, 41, {Id::trans1_out_value, {Id::trans1_out_value_status_quality, 0xFC},
        {Id::trans1_out_value_status_limit, 0x03}}},
    {Id::read_trans1_actual_baudrate, R, TB, 0, 68, {Id::trans1_actual_baudrate}},
    {Id::read_trans1_check_configuration, R, TB, 0, 69, {Id::trans1_check_configuration}},
    {Id::read_trans1_device_id, R, TB, 0, 70, {Id::trans1_device_id}},
    {Id::read_trans1_unit_mass, R, TB, 0, 142, {{Id::trans1_unit_mass, 0xFF}}},
    {Id::write_trans1_unit_mass, W, TB, 0, 142, {{Id::trans1_unit_mass, 0xFF}}},
    {Id::read_trans1_unit_temperature, R, TB, 0, 143, {Id::trans1_unit_temperature}},
    {Id::write_trans1_unit_temperature, W, TB, 0, 143, {Id::trans1_unit_temperature}},
    {Id::read_trans1_unit_ref_density, R, TB, 0, 147, {Id::trans1_unit_ref_density}},
    {Id::write_trans1_unit_ref_density, W, TB, 0, 147, {Id::trans1_unit_ref_density}},
    {Id::read_trans1_density_damping, R, TB, 0, 63, {Id::trans1_density_damping}},
    {Id::write_trans1_density_damping, W, TB, 0, 63, {Id::trans1_density_damping}},
    {Id::read_trans1_density, R, TB, 0, 25, {Id::trans1_density, {Id::used_for_density_1, 0xFC},
        {Id::used_for_density_2, 0x03}}},
    {Id::write_trans1_density, W, TB, 0, 25, {{Id::trans1_density, -1}, {Id::used_for_density_1, 0xFC},
        {Id::used_for_density_2, 0x03}}},
    {Id::read_trans1_calc_mass_flow, R, TB, 0, 165, {{Id::trans1_calc_mass_flow, -1}}},
    {Id::read_trans1_mass_flow_value, R, TB, 0, 21, {Id::trans1_mass_flow_value, {Id::never_used, 0xFC},
        {Id::never_used, 0x03}}},
    {Id::read_trans1_volume_flow_value, R, TB, 0, 53, {Id::trans1_volume_flow_value, {Id::never_used, 0xFC},
        {Id::never_used, 0x03}}},
    {Id::read_corr_vol_flow_value, R, TB, 0, 142, {Id::trans1_corr_vol_flow_value, {Id::never_used, 0xFC},
        {Id::never_used, 0x03}}},
    {Id::read_trans1_ref_density_value, R, TB, 0, 146, {Id::trans1_ref_density_value, {Id::never_used, 0xFC},
        {Id::never_used, 0x03}}},
    {Id::read_trans1_temperature_value, R, TB, 0, 29, {Id::trans1_temperature_value, {Id::never_used, 0xFC},
        {Id::never_used, 0x03}}},
    {Id::read_trans1_corr_vol_calc_mode, R, TB, 0, 137, {Id::trans1_corr_vol_calc_mode}},
    {Id::write_trans1_corr_vol_calc_mode, W, TB, 0, 137, {Id::trans1_corr_vol_calc_mode}},
    {Id::read_trans1_exp_coeff_lin, R, TB, 0, 139, {Id::trans1_exp_coeff_lin}},
    {Id::write_trans1_exp_coeff_lin, W, TB, 0, 139, {Id::trans1_exp_coeff_lin}},
    {Id::read_trans1_exp_coeff_quad, R, TB, 0, 140, {Id::trans1_exp_coeff_quad}},
    {Id::write_trans1_exp_coeff_quad, W, TB, 0, 140, {Id::trans1_exp_coeff_quad}},
    {Id::read_trans1_ref_temperature, R, TB, 0, 141, {Id::trans1_ref_temperature}},
    {Id::write_trans1_ref_temperature, W, TB, 0, 141, {Id::trans1_ref_temperature}},
    {Id::read_trans1_density_ref_value, R, TB, 0, 77, {Id::trans1_density_ref_value}},
    {Id::write_trans1_density_ref_value, W, TB, 0, 77, {Id::trans1_density_ref_value}},
    {Id::read_trans1_service_testpoint_assign, R, TB, 0, 78, {Id::trans1_service_testpoint_assign}},
    {Id::write_trans1_service_testpoint_assign, W, TB, 0, 78, {Id::trans1_service_testpoint_assign}},
    {Id::read_trans1_density_adjust_assign, R, TB, 0, 79, {Id::trans1_density_adjust_assign}},
    {Id::write_trans1_density_adjust_assign, W, TB, 0, 79, {Id::trans1_density_adjust_assign}},
    {Id::read_trans1_restore_origin, R, TB, 0, 80, {Id::trans1_restore_origin}},
    {Id::write_trans1_restore_origin, W, TB, 0, 80, {Id::trans1_restore_origin}},
    {Id::read_trans1_flow_coef_temp_KM, R, TB, 0, 94, {Id::trans1_flow_coef_temp_KM}},
    {Id::read_trans1_flow_coef_temp_KM2, R, TB, 0, 95, {Id::trans1_flow_coef_temp_KM2}},
    {Id::read_trans1_flow_coef_temp_KT, R, TB, 0, 96, {Id::trans1_flow_coef_temp_KT}},
    {Id::read_trans1_flow_coef_cal_temp_KD1, R, TB, 0, 97, {Id::trans1_flow_coef_cal_temp_KD1}},
    {Id::read_trans1_flow_coef_cal_temp_KD2, R, TB, 0, 98, {Id::trans1_flow_coef_cal_temp_KD2}},
    {Id::read_trans1_dens_coef_C0, R, TB, 0, 99, {Id::trans1_dens_coef_C0}},
    {Id::write_trans1_dens_coef_C0, W, TB, 0, 99, {Id::trans1_dens_coef_C0}},
    {Id::read_trans1_dens_coef_C1, R, TB, 0, 100, {Id::trans1_dens_coef_C1}},
    {Id::write_trans1_dens_coef_C1, W, TB, 0, 100, {Id::trans1_dens_coef_C1}},
    {Id::read_trans1_dens_coef_C2, R, TB, 0, 101, {Id::trans1_dens_coef_C2}},
    {Id::write_trans1_dens_coef_C2, W, TB, 0, 101, {Id::trans1_dens_coef_C2}},
    {Id::read_trans1_dens_coef_C3, R, TB, 0, 102, {Id::trans1_dens_coef_C3}},
    {Id::write_trans1_dens_coef_C3, W, TB, 0, 102, {Id::trans1_dens_coef_C3}},
    {Id::read_trans1_dens_coef_C4, R, TB, 0, 103, {Id::trans1_dens_coef_C4}},
    {Id::write_trans1_dens_coef_C4, W, TB, 0, 103, {Id::trans1_dens_coef_C4}},
    {Id::read_trans1_dens_coef_C5, R, TB, 0, 104, {Id::trans1_dens_coef_C5}},
    {Id::write_trans1_dens_coef_C5, W, TB, 0, 104, {Id::trans1_dens_coef_C5}},
    {Id::read_trans1_dens_coef_C0_ori, R, TB, 0, 115, {Id::trans1_dens_coef_C0_ori}},
    {Id::read_trans1_dens_coef_C1_ori, R, TB, 0, 116, {Id::trans1_dens_coef_C1_ori}},
    {Id::read_trans1_dens_coef_C2_ori, R, TB, 0, 117, {Id::trans1_dens_coef_C2_ori}},
    {Id::read_trans1_dens_coef_C3_ori, R, TB, 0, 118, {Id::trans1_dens_coef_C3_ori}},
    {Id::read_trans1_dens_coef_C4_ori, R, TB, 0, 119, {Id::trans1_dens_coef_C4_ori}},
    {Id::read_trans1_dens_coef_C5_ori, R, TB, 0, 120, {Id::trans1_dens_coef_C5_ori}},
    {Id::read_trans1_meas_tube_temp_min, R, TB, 0, 90, {Id::trans1_meas_tube_temp_min}},
    {Id::read_trans1_meas_tube_temp_max, R, TB, 0, 91, {Id::trans1_meas_tube_temp_max}},
    {Id::read_trans1_carrier_temp_min, R, TB, 0, 92, {Id::trans1_carrier_temp_min}},
    {Id::read_trans1_carrier_temp_max, R, TB, 0, 93, {Id::trans1_carrier_temp_max}},
    {Id::read_trans1_unit_corr_vol_flow, R, TB, 0, 143, {Id::trans1_unit_corr_vol_flow}},
    {Id::write_trans1_unit_corr_vol_flow, W, TB, 0, 143, {Id::trans1_unit_corr_vol_flow}},
    {Id::read_trans1_carr_tube_temp, R, TB, 0, 114, {Id::trans1_carr_tube_temp}},
    {Id::write_trans1_carr_tube_temp, W, TB, 0, 114, {Id::trans1_carr_tube_temp}},
    {Id::read_trans1_supervision_mode, R, TB, 0, 107, {Id::trans1_supervision_mode}},
    {Id::write_trans1_supervision_mode, W, TB, 0, 107, {Id::trans1_supervision_mode}},
    {Id::read_trans1_osc_amplitude, R, TB, 0, 108, {Id::trans1_osc_amplitude}},
    {Id::write_trans1_osc_amplitude, W, TB, 0, 108, {Id::trans1_osc_amplitude}},
    {Id::read_trans1_amp_gain, R, TB, 0, 109, {Id::trans1_amp_gain}},
    {Id::write_trans1_amp_gain, W, TB, 0, 109, {Id::trans1_amp_gain}},
    {Id::read_trans1_gas_mode, R, TB, 0, 110, {Id::trans1_gas_mode}},
    {Id::write_trans1_gas_mode, W, TB, 0, 110, {Id::trans1_gas_mode}},
    {Id::read_trans1_gas_type, R, TB, 0, 111, {Id::trans1_gas_type}},
    {Id::write_trans1_gas_type, W, TB, 0, 111, {Id::trans1_gas_type}},
    {Id::read_trans1_sonic_velocity, R, TB, 0, 112, {Id::trans1_sonic_velocity}},
    {Id::write_trans1_sonic_velocity, W, TB, 0, 112, {Id::trans1_sonic_velocity}},
    {Id::read_trans1_temp_coeff_sonic_velocity, R, TB, 0, 113, {Id::trans1_temp_coeff_sonic_velocity}},
    {Id::write_trans1_temp_coeff_sonic_velocity, W, TB, 0, 113, {Id::trans1_temp_coeff_sonic_velocity}},
    {Id::read_trans1_k_factor, R, TB, 0, 8, {Id::trans1_k_factor}},
    {Id::write_trans1_k_factor, W, TB, 0, 8, {Id::trans1_k_factor}},
    {Id::read_trans1_actual_diameter, R, TB, 0, 166, {Id::trans1_actual_diameter}},
    {Id::write_trans1_actual_diameter, W, TB, 0, 166, {Id::trans1_actual_diameter}},
    {Id::read_density4_text_unit_density, R, {}, 4, 51, {Id::density4_text_unit_density}},
    {Id::write_density4_text_unit_density, W, {}, 4, 51, {Id::density4_text_unit_density}},
    {Id::read_trans1_fix_ref_density, R, TB, 0, 138, {Id::trans1_fix_ref_density}},
    {Id::write_trans1_fix_ref_density, W, TB, 0, 138, {Id::trans1_fix_ref_density}},
    {Id::read_trans1_service_pressure_mode, R, TB, 0, 124, {Id::trans1_service_pressure_mode}},
    {Id::write_trans1_service_pressure_mode, W, TB, 0, 124, {Id::trans1_service_pressure_mode}},
    {Id::read_trans1_pressure_mode, R, TB, 0, 121, {Id::trans1_pressure_mode}},
    {Id::write_trans1_pressure_mode, W, TB, 0, 121, {Id::trans1_pressure_mode}},
    {Id::read_trans1_pressure, R, TB, 0, 122, {Id::trans1_pressure}},
    {Id::write_trans1_pressure, W, TB, 0, 122, {Id::trans1_pressure}},
    {Id::read_trans1_service_pressure, R, TB, 0, 125, {Id::trans1_service_pressure}},
    {Id::write_trans1_service_pressure, W, TB, 0, 125, {Id::trans1_service_pressure}},
    {Id::read_trans1_pressure_unit, R, TB, 0, 123, {Id::trans1_pressure_unit}},
    {Id::write_trans1_pressure_unit, W, TB, 0, 123, {Id::trans1_pressure_unit}},
};
// clang-format on

class TransducerCommands : public testsupport::SharedModuleTest<>, public testing::WithParamInterface<Expected> {};

// For one table row, calculates the command and checks its addressing, its operation, and each
// data item of the list that testsupport::filledList returns.
TEST_P(TransducerCommands, AddressingAndDataItems) {
    const Expected& e = GetParam();
    const auto command = calc<CDDCommand>(e.command);
    // Attributes must be available before block, slot and index are read; if they are not, the
    // test stops here.
    ASSERT_TRUE(command->getAttributesAvailable());
    // Id{} is the value-initialized Id, which marks a slot-form row in the table.
    if (e.block != Id{}) {
        // In the block form the command must name a block, compared by id through dtm::num, and
        // must carry no slot.
        ASSERT_TRUE(command->block());
        EXPECT_EQ(command->block()->getID(), dtm::num(e.block));
        EXPECT_EQ(command->slot(), nullptr);
        // The block object comes fresh from the host's container for every calculation.
        EXPECT_EQ(host().transcript, (Calls{{"getDefinitionContainer", ""}, {"getBlockObject", nameOf(e.block)}}));
    } else {
        // In the slot form there is no block, the slot's value must equal e.slot, and the host
        // transcript stays empty.
        EXPECT_FALSE(command->block());
        ASSERT_NE(command->slot(), nullptr);
        EXPECT_EQ(command->slot()->getValue(), e.slot);
        EXPECT_EQ(host().transcript, Calls{});  // the slot form asks the host for nothing
    }
    // Both forms carry an index; the fatal check stops the test before a null index is
    // dereferenced.
    ASSERT_NE(command->index(), nullptr);
    EXPECT_EQ(command->index()->getValue(), e.index);
    // This comparison holds only while R and W keep the library's operation values.
    EXPECT_EQ(command->operation(), static_cast<enumDDCommandOperationType>(e.op));

    const CDDDataItemList* list = testsupport::filledList(*command);
    // A null list stops the test before the dereference on the next line.
    ASSERT_NE(list, nullptr);
    const CDDDataItemList& filled = *list;
    // Sizes must match before the loop indexes both lists, so an extra or missing calculated item
    // fails here rather than reading out of range.
    ASSERT_EQ(filled.items().size(), e.items.size());
    for (std::size_t i = 0; i < e.items.size(); ++i) {
        // Each failure inside the loop names the position of its data item.
        SCOPED_TRACE("data item " + std::to_string(i));
        const CDDDataItem& item = filled.items()[i];
        // Every data item must be a reference, never a constant; the constant-value check below
        // confirms the second half of this.
        EXPECT_EQ(item.kind(), ddDataItemTypeReference);
        // Stops before getID is called on an item with no definition.
        ASSERT_TRUE(item.reference().definition());
        // The definition's id must equal the expected variable's number, compared through dtm::num
        // as the block is.
        EXPECT_EQ(item.reference().definition()->getID(), dtm::num(e.items[i].variable));
        // Items listed as a bare Id expect mask 0; the other values come from the braced pairs in
        // the table.
        EXPECT_EQ(item.mask(), e.items[i].mask);
        EXPECT_FALSE(item.constantValue());
    }
}

// Creates one test per kCommands row, named by nameOf of its command. GoogleTest rejects duplicate
// instance names, and EveryCommandOnce checks the same uniqueness directly on the table.
INSTANTIATE_TEST_SUITE_P(Transducer, TransducerCommands, testing::ValuesIn(kCommands),
                         [](const auto& info) { return nameOf(info.param.command); });

// The table above holds each command once, 221 in all.
TEST(TransducerCommandList, EveryCommandOnce) {
    // The set drops repeated commands, so its size equals the table size only when no command
    // appears twice.
    std::set<Id> commands;
    for (const Expected& e : kCommands) commands.insert(e.command);
    EXPECT_EQ(commands.size(), kCommands.size());
    // The fixed count fails whenever a row is added or dropped without this number changing with
    // it.
    EXPECT_EQ(kCommands.size(), 221u);
}

// Repeated calculations give equal commands.
TEST_F(TransducerCommands, CalculatedTwiceTheSame) {
    // The same command is calculated twice within one test, and the two results are compared field
    // by field rather than as objects.
    const auto first = calc<CDDCommand>(Id::read_trans1_volume_flow);
    const auto second = calc<CDDCommand>(Id::read_trans1_volume_flow);
    // Reads transaction 0's reply items as pairs of definition id and mask. Each mask is
    // dereferenced, so every reply item of this read must carry one; the table expects 0, 0xFC and
    // 0x03 here.
    const auto items = [](const CDDCommand& c) {
        std::vector<std::pair<DDLong, DDLong>> out;
        for (const CDDDataItem& i : c.getTransactionSet()->items()[0].getReply()->items())
            out.emplace_back(i.reference().definition()->getID(), *i.mask());
        return out;
    };
    // Equal vectors mean the same definitions with the same masks, in the same order.
    EXPECT_EQ(items(*first), items(*second));
    // Both calculations must address the same block and the same index.
    EXPECT_EQ(first->block()->getID(), second->block()->getID());
    EXPECT_EQ(first->index()->getValue(), second->index()->getValue());
}

}  // namespace
