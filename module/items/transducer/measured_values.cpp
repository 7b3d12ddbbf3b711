// The output value and its status, status placeholders of the measured-value reads, bus and
// configuration state, the transducer's units, the density, the measured values and the
// corrected volume flow's parameters.
#include "items/forms/forms.h"
#include "items/shared/fragments.h"
#include "items/transducer/transducer_items.h"
#include "items/shared/texts.h"

namespace dtm::items::transducer {

using namespace forms;
using namespace shared;

namespace {

// clang-format off
constexpr EnumRow kBaudRates[] = {
    {0, "9.6 Kbaud"sv, ""sv},   {1, "19.2 Kbaud"sv, ""sv}, {2, "93.75 Kbaud"sv, ""sv}, {3, "187.5 Kbaud"sv, ""sv},
    {4, "500 Kbaud"sv, ""sv},   {5, "1.5 Mbaud"sv, ""sv},  {6, "3 Mbaud"sv, ""sv},     {7, "6 Mbaud"sv, ""sv},
    {8, "12 Mbaud"sv, ""sv},    {9, "31.25Kbaud"sv, ""sv},
};
// trans1_check_configuration starts at 0, "Not accepted".
constexpr EnumRow kConfigurationChecks[] = {
    {0, "Not accepted"sv, ""sv},
    {1, "Accepted"sv, ""sv},
};
// trans1_unit_mass defaults to 1, "kg". Each row carries a help text as well as a label.
constexpr EnumRow kMassUnits[] = {
    {0, "g"sv,     " enum_grams_help"sv},
    {1, "kg"sv,    " enum_kilograms_help"sv},
    {2, "t"sv,     " enum_tons_metric_help"sv},
    {3, "oz US"sv, " enum_ounces_US_help"sv},
    {4, "lb"sv,    " enum_pounds_help"sv},
    {5, "ton"sv,   " enum_tons_US_help"sv},
};
// trans1_unit_temperature defaults to 0, Celsius.
constexpr EnumRow kTemperatureUnits[] = {
    {0, "Celsius  |de|Celsius  |fr|Celsius  |it|Celsius"sv, ""sv},
    {1, "Kelvin  |de|Kelvin  |fr|Kelvin  |it|Kelvin"sv, ""sv},
    {2, "farenheit  |de|Farenheit  |fr|Farenheit  |it|Farenheit"sv, ""sv},
    {3, "Rankine  |de|Rankine  |fr|Rankine  |it|Rankine"sv, ""sv},
};
// The default of trans1_unit_ref_density, 34405, is the "kg/Nl" row.
constexpr EnumRow kReferenceDensityUnits[] = {
    {34404, "g/Scc"sv, ""sv}, {34405, "kg/Nl"sv, ""sv}, {34406, "kg/Nm³"sv, ""sv}, {34407, "kg/Sm³"sv, ""sv},
    {34408, "lb/Scf"sv, ""sv},
};
// The rows are listed with 1 first. trans1_corr_vol_calc_mode defaults to 0, so it starts at the
// second row, "Calc. Ref.density".
constexpr EnumRow kCorrectedVolumeModes[] = {
    {1, "Fix Ref.density  |de|Fixe Normdichte"sv, ""sv},
    {0, "Calc. Ref.density  |de|Berech. Normdichte"sv, ""sv},
};

// This method takes the density, stores the density plus and minus 10 % as the set-point bounds,
// and replaces set point 1 with the density when it is not strictly inside them. It shows no
// message, unlike method_calculate_ref_density_range.
constexpr Id kReferenceDensityRange[] = {Id::method_calculate_ref_density_range_with_value};

// Float placeholders that fill the status positions of measured-value records.
constexpr auto statusPlaceholder(Id id) {
    // A placeholder has a local class, an empty label and no default, yet it can be read and
    // written like a device value.
    return std::array{item(id), labelEmpty(), cls(kLocal), floatType(-1), handling(Read, Write)};
}

// A measured value the host reads from the device.
constexpr auto measuredValue(Id id, std::string_view labelText, std::string_view helpText,
                                            bool writable = false) {
    // Every measured value is dynamic and contained, starts at 0.0 and shows as 16.4f. It is
    // read-only unless writable is true; of the values here, only the calculated mass flow passes
    // true.
    return std::array{item(id), label(labelText), help(helpText), cls(kDynamic, kContained), floatType(-1),
            defaultValue(v(0.0)), displayFormat("16.4f"sv), writable ? handling(Read, Write) : handling(Read)};
}

// The output value has no default or display format of its own, and the host can only read it.
constexpr std::array kOutputValue = {
    item(Id::trans1_out_value),
        label("Display value  |de|Display value  |fr|Display value  |it|Display value"sv), help("AO-Display value"sv),
        cls(kDynamic, kContained), floatType(-1),
        handling(Read),
};

// The baud rate defaults to 9, which is "31.25Kbaud". It and the configuration check are
// read-only, while the units and the damping can be written.
constexpr std::array kStateAndUnits = {
    item(Id::trans1_actual_baudrate),
        label("Current Baudrate  |de|Akt.Baudrate  |fr|Vitesse bus  |it|Baudrate attuale"sv), help("Actual baudrate"sv),
        cls(kContained), enumType(1, 0), defaultValue(v(9)), enumerators(kBaudRates),
        handling(Read),
    item(Id::trans1_check_configuration),
        label("Check Config  |de|Check config"sv), help("Check Configuration"sv),
        cls(kContained), enumType(2, 0), defaultValue(v(0)), enumerators(kConfigurationChecks),
        handling(Read),
    item(Id::trans1_unit_mass),
        label("Unit mass  |de|Einheit Masse  |fr|Unité  mass  |it|Unità mass"sv), help("Unit mass"sv),
        cls(kContained), enumType(1, 0), defaultValue(v(1)), enumerators(kMassUnits),
        handling(Read, Write),
    item(Id::trans1_unit_temperature),
        label("Unit temperature  |de|Einht.Temperatur  |fr|Unité Temperature  |it|Unità Temperatura"sv), help("Temperature"sv),
        cls(kContained), enumType(1, 0), defaultValue(v(0)), enumerators(kTemperatureUnits),
        handling(Read, Write),
    item(Id::trans1_unit_ref_density),
        label("Unit ref.density  |de|Einht.Normdichte"sv), help(" trans_unit_ref_density_help"sv),
        cls(kContained), enumType(2, 0), defaultValue(v(34405)), enumerators(kReferenceDensityUnits),
        handling(Read, Write),
    item(Id::trans1_density_damping),
        label("Density damping  |de|Dämpfung Dichte"sv), help(" trans_density_damping_help"sv),
        cls(kContained), floatType(-1), defaultValue(v(0)), displayFormat(".2f"sv), constantUnit("s"sv),
        handling(Read, Write),
    // Each read of the density recalculates the band the first density set point must lie in.
    item(Id::trans1_density),
        label("Density value  |de|Dichtewert"sv), help("Density"sv),
        cls(kDynamic, kContained), floatType(-1), defaultValue(v(1.0)), displayFormat("11.5f"sv),
        actions(Actions::PostRead, kReferenceDensityRange),
        handling(Read),
};

// The device id is shown as four hex digits with leading zeros. A stored 4660, for example, shows
// as 1234.
constexpr std::array kIdentification = {
    // The amplifier's software revision as a number; no command or menu names it.
    item(Id::phys_sw_rev_amp_As_Integer),
        labelEmpty(), cls(kLocal), integerType(4), defaultValue(v(10201)),
    // Shown in hexadecimal, edited in decimal.
    item(Id::trans1_device_id),
        label("Device ID  |de|Geräte ID  |fr|Ident. appareil  |it|Identif.apparecchi"sv), help("Device id"sv),
        cls(kContained), unsignedType(2), defaultValue(v(0)), displayFormat("04X"sv),
        handling(Read),
};

// The expansion coefficients show "e-3" and "e-6" as their constant units. The reference
// temperature defaults to 20.0. The zero-point adjust is a local start-or-abort that begins at 1.
constexpr std::array kCorrectedVolume = {
    item(Id::trans1_corr_vol_calc_mode),
        label("corr.vol.calc.mode  |de|Normvol.Berechng"sv), help(" trans_corr_vol_calc_mode_help"sv),
        cls(kContained), enumType(1, 0), defaultValue(v(0)), enumerators(kCorrectedVolumeModes),
        handling(Read, Write),
    item(Id::trans1_exp_coeff_lin),
        label("exp.coef.lin  |de|Ausd.Koeff.lin."sv), help(" trans_exp_coeff_lin_help"sv),
        cls(kContained), floatType(-1), constantUnit("e-3"sv),
        handling(Read, Write),
    item(Id::trans1_exp_coeff_quad),
        label("exp.coef.sqr  |de|Ausd.Koeff.quadr."sv), help(" trans_exp_coeff_quad_help"sv),
        cls(kContained), floatType(-1), constantUnit("e-6"sv),
        handling(Read, Write),
    item(Id::trans1_ref_temperature),
        label("Ref.temperature  |de|Bezugstemperatur"sv), help(" trans_ref_temperature_help"sv),
        cls(kContained), floatType(-1), displayFormat("16.4f"sv), defaultValue(v(20.0)),
        handling(Read, Write),
    // The operator's start or abandon of a zero-point adjustment.
    item(Id::local_trans1_zero_point_adjust),
        label("Zeropoint adjust  |de|Nullpunkt abgl."sv), help(" trans_zeropoint_adjust_help"sv),
        cls(kLocal), enumType(1, 0), defaultValue(v(1)), enumerators(kStartOrAbort),
        handling(Read, Write),
};

// The stream holds the three status placeholders first, then the output value with its quality and
// limit status, then the bus, configuration and unit items.
constexpr auto kStatusAndOutput = join(
    statusPlaceholder(Id::never_used), statusPlaceholder(Id::used_for_density_1),
    statusPlaceholder(Id::used_for_density_2), kOutputValue,
    statusQuality(Id::trans1_out_value_status_quality), statusLimit(Id::trans1_out_value_status_limit),
    kStateAndUnits);

// The identification comes first, then the six measured values, then the corrected volume flow's
// parameters.
constexpr auto kMeasured = join(
    kIdentification,
    measuredValue(Id::trans1_calc_mass_flow,
        "V0H1   Calculated mass flow  |de|V0H1   Berechneter Massefluss  |fr|V0H1   Débit masse calc.  |sp|V0H1   Caudal másico  |it|V0H1   Portata massa calc."sv,
        "Calculated mass flow.  |de|Zeigt den berechneten Massedurchfluss.  |fr|indique le débit massique calculé.  |sp|indica el flujo de masa computado.  |it|Mostra la portata di massa calcolata."sv,
        true),
    measuredValue(Id::trans1_mass_flow_value, "Mass Flow  |de|Massefluss"sv, " trans_mass_flow_value_help"sv),
    measuredValue(Id::trans1_volume_flow_value, "Volume Flow  |de|Volumenfluss"sv, " trans_volume_flow_value_help"sv),
    measuredValue(Id::trans1_corr_vol_flow_value, shared::kCorrVolumeFlowText, " trans_corr_vol_flow_value_help"sv),
    measuredValue(Id::trans1_ref_density_value, "Ref.density  |de|Normdichte"sv, " trans_ref_density_value_help"sv),
    measuredValue(Id::trans1_temperature_value, "Temperature  |de|Temperatur"sv, " trans_temperature_value_help"sv),
    kCorrectedVolume);
// clang-format on

}  // namespace

// The status and output block is bound before the measured block, each from its own joined step
// stream.
std::vector<ItemBinding> measuredValues() { return concat({bindSteps(kStatusAndOutput), bindSteps(kMeasured)}); }

}  // namespace dtm::items::transducer
