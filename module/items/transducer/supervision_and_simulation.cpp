// Simulation of a measured quantity, tube supervision values and the service parameters of
// the gas measurement.
#include "items/forms/forms.h"
#include "items/shared/fragments.h"
#include "items/transducer/transducer_items.h"
#include "items/shared/texts.h"

namespace dtm::items::transducer {

using namespace forms;
using namespace shared;

namespace {

// Used through cls() by the two gas items and by both sonicVelocity items, in place of kContained.
constexpr int kService = ddVariableClassTypeService;

// clang-format off
constexpr auto kSimOff = "Off  |de|Aus"sv;
// The mass and volume flow entries reuse the shared texts, so they read the same as the flow items
// elsewhere.
constexpr auto kSimMassFlow = shared::kMassFlowText;
constexpr auto kSimVolumeFlow = shared::kVolumeFlowText;
// The density and temperature texts appear in both simulation tables under the same values, 4 and
// 6.
constexpr auto kSimDensity = "Density  |de|Dichte"sv;
constexpr auto kSimTemperature = "Temperature  |de|Temperatur"sv;

// The Veredo 83 also simulates the corrected volume flow and the reference density.
constexpr EnumRow kSimulatedVeredo80[] = {
    {0, kSimOff, ""sv}, {1, kSimMassFlow, ""sv}, {2, kSimVolumeFlow, ""sv}, {4, kSimDensity, ""sv},
    {6, kSimTemperature, ""sv},
};
// This table holds the other table's values plus 3 and 5. Because the numbering is shared, a value
// means the same quantity on either variant.
constexpr EnumRow kSimulatedVeredo83[] = {
    {0, kSimOff, ""sv}, {1, kSimMassFlow, ""sv}, {2, kSimVolumeFlow, ""sv},
    {3, shared::kCorrVolumeFlowText, ""sv}, {4, kSimDensity, ""sv},
    {5, "Ref Density  |de|Normdichte"sv, ""sv}, {6, kSimTemperature, ""sv},
};
// Value 2 is the mode that rules.cpp requires, together with service access, before gas type and
// the sonic velocity items are valid.
constexpr EnumRow kGasModes[] = {
    {0, "Off|de|Aus"sv, ""sv}, {1, "Mode 1|de|Mode 1"sv, ""sv}, {2, "Mode 2|de|Mode 2"sv, ""sv},
    {3, "Ethylen|de|Ethylen"sv, ""sv},
};
// The nine gas types take values 0 to 8. Only trans1_gas_type uses them.
constexpr EnumRow kGasTypes[] = {
    {0, "Air|de|Luft"sv, ""sv}, {1, "Nitrogen|de|Stickstoff"sv, ""sv}, {2, "Argon|de|Argon"sv, ""sv},
    {3, "Helium|de|Helium"sv, ""sv}, {4, "CO2|de|CO2"sv, ""sv}, {5, "Oxygen|de|Sauerstoff"sv, ""sv},
    {6, "Methane|de|Methan"sv, ""sv}, {7, "Ammonia|de|Ammoniak"sv, ""sv}, {8, "Others|de|Andere"sv, ""sv},
};

// Simulating needs the customer or the service level.
constexpr auto kSimulationHandling = writableWhen(kUnlocked);

// Builds a readable and writable contained float with a label and help text but no default value,
// for the three tube supervision items.
constexpr auto supervisionFloat(Id id, std::string_view labelText, std::string_view helpText) {
    return std::array{item(id), label(labelText), help(helpText), cls(kContained), floatType(-1), handling(Read, Write)};
}

// Builds a service-class float with an empty constant unit, display and edit format "7.6f", and a
// range from -1e21 to 1e21. It has a label but no help text.
constexpr auto sonicVelocity(Id id, std::string_view labelText) {
    return std::array{item(id), cls(kService), label(labelText), handling(Read, Write), constantUnit(""sv),
            floatType(0), displayFormat("7.6f"sv), editFormat("7.6f"sv), minValue(v(-1e21)), maxValue(v(1e21))};
}

// The enumerator set depends on phys_measid: 4 gets the shorter table and 8 the longer one. Any
// other value matches neither If, so none of these enumerators are added. The item declares no
// handling itself; kSimulationHandling, joined right after it in kSteps, supplies it.
constexpr std::array kSimulation = {
    item(Id::trans1_simulation_measurand),
        label("Sim. measurand  |de|Sim.Messgrösse  |fr|Simulation grandeur mesurée  |it|Simulazione misura attuale"sv),
        help("Simulation measurand"sv),
        cls(kContained), enumType(1, 0), defaultValue(v(0)),
        If(Id::phys_measid, Cmp::Eq, 4), enumerators(kSimulatedVeredo80), EndIf(),
        If(Id::phys_measid, Cmp::Eq, 8), enumerators(kSimulatedVeredo83), EndIf(),
};
// The range is -99999 to 99999, shown as "10.3f". Its handling also comes from the
// kSimulationHandling joined after it. rules.cpp makes it invalid while the measurand is 0
// ("Off").
constexpr std::array kSimulatedValue = {
    item(Id::trans1_value_simulation_measurand),
        label("Value simulation measurand  |de|Wert Simulation Messgröße  |fr|Simulation valeur mesurée  |it|Valore misura simulazione"sv),
        help("Value simulation measurand"sv),
        cls(kContained), floatType(0), minValue(v(-99999)), maxValue(v(99999)), defaultValue(v(0.0)),
        displayFormat("10.3f"sv),
};
// An unsigned value the user can read and write. It has no enumerators and no default.
constexpr std::array kSupervisionMode = {
    item(Id::trans1_supervision_mode),
        label(" trans_supervision_mode"sv), help(" trans_supervision_mode_help"sv),
        cls(kContained), unsignedType(1), handling(Read, Write),
};
// Gas mode is readable only with service access in rules.cpp. Gas type additionally needs gas mode
// 2.
constexpr std::array kGas = {
    item(Id::trans1_gas_mode),
        cls(kService), label("Gas mode|de|Gasmodus"sv), handling(Read, Write),
        enumType(1, 3), enumerators(kGasModes),
    item(Id::trans1_gas_type),
        cls(kService), label("Gas type|de|Gasart"sv), handling(Read, Write),
        enumType(1, 8), enumerators(kGasTypes),
};

// kSimulationHandling follows each of the two simulation items, so each ends with the same
// writableWhen(kUnlocked) step. The supervision and gas items that follow set their own handling.
constexpr auto kSteps = join(
    kSimulation, kSimulationHandling, kSimulatedValue, kSimulationHandling,
    supervisionFloat(Id::trans1_carr_tube_temp, " trans_carr_tube_temp"sv, " trans_carr_tube_temp_help"sv),
    kSupervisionMode,
    supervisionFloat(Id::trans1_osc_amplitude, " trans_osc_amplitude"sv, " trans_osc_amplitude_help"sv),
    supervisionFloat(Id::trans1_amp_gain, " trans_amp_gain"sv, " trans_amp_gain_help"sv),
    kGas,
    sonicVelocity(Id::trans1_sonic_velocity, "Sonic velocity|de|Sonic velocity"sv),
    sonicVelocity(Id::trans1_temp_coeff_sonic_velocity, "T.coeff.son.vel.|de|T.koeff.sch.ge."sv));
// clang-format on

}  // namespace

// Binds the joined steps in the order of kSteps.
std::vector<ItemBinding> supervisionAndSimulation() { return bindSteps(kSteps); }

}  // namespace dtm::items::transducer
