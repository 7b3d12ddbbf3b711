// Parameters that condition the flow measurement: zero return, pressure-shock suppression,
// low-flow cut-off, empty-pipe detection, electrode cleaning, damping, measuring period,
// k-factors, the maker's zero point and the alarm delay.
#include "items/forms/forms.h"
#include "items/shared/fragments.h"
#include "items/transducer/transducer_items.h"
#include "items/shared/texts.h"

namespace dtm::items::transducer {

using namespace forms;
using namespace shared;

namespace {

// clang-format off
constexpr auto kOff = "Off  |de|Aus"sv;
// Short local texts used by kOffOn, kOnOff and kEpdAdjustments. kZeroReturn and kCutoffAssignments
// use the shared kOnText and kOffText instead.
constexpr auto kOn = "On  |de|Ein"sv;
// The same label and help go on both switch-on items, so the two cannot be told apart by text.
constexpr auto kOnValueLabel = "ON-Val.LF-Cutoff  |de|Einpkt Schleichm  |fr|Valeur on débit fuite  |it|Valore ecc.t.b.por."sv;
constexpr auto kOnValueHelp = "On value low flow cut off"sv;

// Lists On (1) before Off (0). The item's default of 0 selects Off.
constexpr EnumRow kZeroReturn[] = {
    {1, shared::kOnText, ""sv},
    {0, shared::kOffText, ""sv},
};
// Values 0 to 3. The default of 1 selects mass flow. Each edit runs Meth_CR_1942 through
// kCutoffUnitsReread.
constexpr EnumRow kCutoffAssignments[] = {
    {0, shared::kOffText, ""sv},
    {1, shared::kMassFlowText, ""sv},
    {2, shared::kVolumeFlowText, ""sv},
    {3, shared::kCorrVolumeFlowText, ""sv},
};
// Used by empty-pipe detection. Its default of 0 selects Off, and kDetectionOn tests for 1.
constexpr EnumRow kOffOn[] = {{0, kOff, ""sv}, {1, kOn, ""sv}};
// Same values as kOffOn in the opposite order. It is used by the cleaning switch, whose default of
// 1 selects On.
constexpr EnumRow kOnOff[] = {{1, kOn, ""sv}, {0, kOff, ""sv}};
// Values 3 and 4 have only a German copy of the English text.
constexpr EnumRow kEpdAdjustments[] = {
    {0, kOff, ""sv},
    {1, "Empty pipe adjustment  |de|Leerrohrabgleich  |fr|Réglage tube vide  |it|Calibrazione tubo vuoto"sv, ""sv},
    {2, "Full pipe adjustment  |de|Vollrohrabgleich  |fr|Réglage tube plein  |it|Calibrazione tubo pieno"sv, ""sv},
    {3, "OED full Value  |de|OED full Value"sv, ""sv},
    {4, "OED empty Value  |de|OED empty Value"sv, ""sv},
};
// The cleaning polarity defaults to 0, Positive.
constexpr EnumRow kPolarities[] = {
    {0, "Positive  |de|Positiv  |fr|Positif  |it|Positivo  |es|Positivo"sv, ""sv},
    {1, "Negative  |de|Negativ  |fr|Négatif  |it|Negativo  |es|Negativo"sv, ""sv},
};

// Runs after each edit of the cut-off assignment.
constexpr Id kCutoffUnitsReread[] = {Id::Meth_CR_1942};
// The reverse of the low-flow cut-off sync in flow_parameters.cpp. Editing either value runs the
// method that copies it to the other.
constexpr Id kOnValueSync[] = {Id::method_float_sync__trans1_low_flow_cutoff_WITH_trans1_on_value_low_flow_cutoff};
// The reverse of kZeroPointSync in flow_parameters.cpp, which copies trans1_zero_point back to
// trans1_zero_point_qxv.
constexpr Id kZeroPointSync[] = {Id::method_float_sync__trans1_zero_point_qxv_WITH_trans1_zero_point};
// Runs only for the positive k-factor. The negative k-factor item has no sync action.
constexpr Id kPositiveKFactorSync[] = {Id::method_float_sync__trans1_calibration_factor_WITH_trans1_k_factor_positive};
// Attached after kKFactor in kSteps. Its reverse is kCalibrationFactorSync in flow_parameters.cpp.
constexpr Id kKFactorSync[] = {Id::method_float_sync__trans1_calibration_factor_WITH_trans1_k_factor};

// Both switch-on values, of any flow and of mass flow, are described alike.
constexpr auto onValue(Id id) {
    // Both switch-on items get the same action list. Editing the mass-flow variant therefore also
    // runs the sync with trans1_low_flow_cutoff.
    return std::array{item(id), label(kOnValueLabel), help(kOnValueHelp), cls(kContained), floatType(-1),
            defaultValue(v(0.0)), displayFormat(".5f"sv), handling(Read, Write),
            actions(Actions::PostEdit, kOnValueSync)};
}

// Writable only while the empty-pipe detection is on.
constexpr Condition kDetectionOn = eq(Id::trans1_empty_pipe_detection, 1);
// Used three times in kSteps, each directly after an item that has no handling of its own: the
// empty-pipe coefficient, the full-pipe coefficient and the EPD response time. Those three are
// writable only while detection is 1.
constexpr auto kWhileDetectionOn = writableWhen(kDetectionOn);

// The pressure-shock suppression ranges from 0 to 100 s. It gets both a display and an edit
// format, while the other floats here get at most a display format.
constexpr std::array kCutoff = {
    item(Id::trans1_positive_zero_return),
        label("Positive zero return  |de|Messwertunterdr.  |fr|Blocage mesure  |it|Sistema inattesa"sv),
        help("Positive zero return"sv),
        cls(kContained), enumType(1, 1), defaultValue(v(0)), enumerators(kZeroReturn),
        handling(Read, Write),
    item(Id::trans1_pressure_shock_surpres),
        label("Press.Shock.Supp.  |de|Druckst. Unterdr."sv), help(" trans_pressure_shock_surpres_help"sv),
        cls(kContained), floatType(0), defaultValue(v(0.0)), minValue(v(0.0)), maxValue(v(100.0)),
        displayFormat("5.2f"sv), editFormat("5.2f"sv), constantUnit("s"sv),
        handling(Read, Write),
    item(Id::trans1_assign_low_flow_cutoff),
        label("Assign LF-Cutoff  |de|Zuord.Schleichm.  |fr|Affectation débit fuite  |it|Ass. tag. bas. por."sv),
        help("Assign low flow cut off"sv),
        cls(kContained), enumType(1, 0), defaultValue(v(1)), enumerators(kCutoffAssignments),
        handling(Read, Write), actions(Actions::PostEdit, kCutoffUnitsReread),
};

// The default of 50 is an integer literal on a float variable. The array ends with the empty-pipe
// coefficient, which has no handling. kSteps must follow this array with kWhileDetectionOn, or the
// condition would land on a different item.
constexpr std::array kOffValue = {
    item(Id::trans1_off_value_low_flow_cutoff),
        label("OffVal.LF-Cutoff  |de|Auspkt Schleichm  |fr|Valeur off débit fuite  |it|Valore disec.t.b.p"sv),
        help("Off value low flow cut off"sv),
        cls(kContained), floatType(-1), defaultValue(v(50)),
        handling(Read, Write),
    item(Id::trans1_empty_pipe_detection),
        label("Empty pipe detection  |de|MSÜ"sv), help("Empty pipe detection"sv),
        cls(kContained), enumType(1, 0), defaultValue(v(0)), enumerators(kOffOn),
        handling(Read, Write),
    item(Id::trans1_empty_pipe_adjust_value),
        label("Empty pipe coefficient  |de|Leerrohr Wert  |fr|Coefficient tube vide  |it|Coefficiente tubo vuoto"sv),
        help("Empty pipe coefficient"sv),
        cls(kContained), floatType(-1), defaultValue(v(0.0)),
};

// Has no handling step. Its writability comes from the kWhileDetectionOn that follows it in
// kSteps.
constexpr std::array kFullPipe = {
    item(Id::trans1_full_pipe_adjust_value),
        label("Full pipe coefficient  |de|Vollrohr Abgleichwert  |fr|Coefficient tube plein  |it|Coefficiente tubo pieno"sv),
        help("Full pipe coefficient"sv),
        cls(kContained), floatType(-1), defaultValue(v(0.0)),
};

// A block parameter with one range, its own display format and a constant unit.
struct RangedFloat {
    // The item that the steps produced by rangedFloat open.
    Id id;
    std::string_view label, help;
    // Passed, in order, to defaultValue, minValue and maxValue.
    Value def, min, max;
    // format feeds displayFormat only, so these items get no editFormat. unit is a constant unit
    // text.
    std::string_view format, unit;
};

// Ten steps with floatType(0) and no handling. The caller must follow them with a handling or a
// writableWhen.
constexpr auto rangedFloat(const RangedFloat& r) {
    return std::array{item(r.id), label(r.label), help(r.help), cls(kContained), floatType(0),
                      defaultValue(r.def), minValue(r.min), maxValue(r.max), displayFormat(r.format),
                      constantUnit(r.unit)};
}
// Appends Read and Write handling, so the item is writable whatever the mode or access level.
constexpr auto writableRangedFloat(const RangedFloat& r) { return join(rangedFloat(r), std::array{handling(Read, Write)}); }

// The default of 0 selects Off.
constexpr std::array kEpdAdjustment = {
    item(Id::trans1_epd_adjustment),
        label("EPD adjustment  |de|MSÜ Abgleich  |fr|Réglage DPP  |it|Calibrazione tubo vuoto"sv), help("EPD adjustment"sv),
        cls(kContained), enumType(1, 0), defaultValue(v(0)), enumerators(kEpdAdjustments),
        handling(Read, Write),
};

// The default equals the minimum of 1 s, and the maximum is 60 s. It uses plain rangedFloat, so
// kWhileDetectionOn follows it in kSteps.
constexpr RangedFloat kResponseTime = {
    Id::trans1_epd_response_time,
    "EPD Response time  |de|MSÜ Ansprechzeit  |fr|Temps reponse DPP  |it|Tempo risponde tubo vuoto"sv,
    "EPD Response time"sv, v(1.0), v(1.0), v(60.0), "2.1f"sv, "s"sv};
// Ranges from 1 to 10 ms with a default of 2. It is always writable, unlike the response time
// before it.
constexpr RangedFloat kPeriod = {
    Id::trans1_epd_periode,
    "EPD Period  |de|MSÜ Periode  |fr|Periode DPP  |it|Periodo tubo vuoto"sv,
    "EPD Period"sv, v(2.0), v(1.0), v(10.0), "2.0f"sv, "ms"sv};

// The cleaning parameters' labels begin with their position in the device's matrix.
constexpr std::array kCleaningSwitch = {
    item(Id::trans1_ecc),
        label("V5H0   ECC  |de|V5H0   ECC  |fr|V5H0   ECC  |it|V5H0   ECC pulizia elet"sv), help("ECC"sv),
        cls(kContained), enumType(1, 0), defaultValue(v(1)), enumerators(kOnOff),
        handling(Read, Write),
};
// Each row is passed to writableRangedFloat by index in kSteps, so a new row needs its own join
// argument. The cleaning cycle ranges from 30 minutes to 10080 minutes, which is seven days.
constexpr RangedFloat kCleaningTimes[] = {
    {Id::trans1_ecc_duration,
     "V5H1   ECC Duration  |de|V5H1   ECC Reinigungsdauer  |fr|V5H1   Temps fonction ECC   |it|V5H1   Durata ciclio ECC"sv,
     "ECC  Duration"sv, v(2.0), v(0.01), v(30.0), "2.2f"sv, "s"sv},
    {Id::trans1_ecc_recovery_time,
     "V5H2   ECC Recovery time  |de|V5H2   ECC Erholzeit  |fr|V5H2   Temps recouvren. ECC  |it|V5H2   Ripristino t ECC"sv,
     "ECC Recovery time"sv, v(5.0), v(1.0), v(600.0), "3.0f"sv, "s"sv},
    {Id::trans1_ecc_cleaning_cycle,
     "V5H3   ECC Cleaning cycle  |de|V5H3   ECC Reinigungszyklus  |fr|V5H3   Cycle ECC  |it|V5H3   Cycle ECC"sv,
     "ECC Cleaning cycle"sv, v(30.0), v(30.0), v(10080.0), "5.0f"sv, "min  |de|Min.  |fr|min  |it|Minuti  |es|Min"sv},
};
// The default of 0 selects Positive.
constexpr std::array kCleaningPolarity = {
    item(Id::trans1_ecc_polarity),
        label("V5H4   ECC Polarity  |de|V5H4   ECC Polarität  |fr|V5H4   Polarité ECC  |it|V5H4   Polarità ECC"sv),
        help("ECC Polarity"sv),
        cls(kContained), enumType(1, 0), defaultValue(v(0)), enumerators(kPolarities),
        handling(Read, Write),
};
// Ranges from 0 to 100 s, with the default at the lower bound.
constexpr RangedFloat kDamping = {
    Id::trans1_system_damping, "Flow damping  |de|Durchfluss Dämpfung"sv, "System damping"sv,
    v(0.0), v(0.0), v(100.0), ".2f"sv, "s"sv};
// Integer values on a float variable.
constexpr RangedFloat kAlarmDelay = {
    Id::trans1_alarm_delay, "Alarm delay  |de|Alarm Verzöger.  |fr|Temporisation alarm  |it|Ritardo allarme"sv,
    "Alarm delay"sv, v(0), v(0), v(100), "3.0f"sv, "s"sv};

// The measuring period ranges from 0 to 1000 ms with a default of 60. Both k-factors range from
// 0.5 to 2.0. The zero point first clears its handling with resetHandlingStep, then grants by
// case. When phys_measid equals 8, only the service level gets Write. For any other value, the
// customer or service level gets Write. Read is granted in every case.
constexpr std::array kKFactors = {
    item(Id::trans1_measuring_periode),
        label("Measuring period  |de|Messperiode  |fr|Periode mesure  |it|Periodo misura"sv), help("Measuring period"sv),
        cls(kContained), floatType(0), defaultValue(v(60.0)), minValue(v(0.0)), maxValue(v(1000.0)),
        constantUnit("ms"sv),
        handling(Read, Write),
    item(Id::trans1_k_factor_positive),
        label("K-Factor pos.  |de|K-Faktor positiv  |fr|Facteur K positive  |it|K-Fattore positivo"sv),
        help("K-Factor positive"sv),
        cls(kContained), floatType(0), defaultValue(v(1.0)), minValue(v(0.5)), maxValue(v(2.0)),
        displayFormat("1.4f"sv),
        actions(Actions::PostEdit, kPositiveKFactorSync),
        handling(Read, Write),
    item(Id::trans1_k_factor_negative),
        label("K-Factor neg.  |de|K-Faktor negativ  |fr|Facteur K negative  |it|K-Fattore negativo"sv),
        help("K-Factor negative"sv),
        cls(kContained), floatType(0), defaultValue(v(1.0)), minValue(v(0.5)), maxValue(v(2.0)),
        displayFormat("1.4f"sv),
        handling(Read, Write),
    // The maker's zero point: on the Veredo 83 only the service level may change it, on the
    // other variant the customer level too.
    item(Id::trans1_zero_point_qxv),
        label("Zeropoint  |de|Nullpunkt  |fr|Zero  |it|Punto di zero"sv), help("Zero point"sv),
        cls(kContained), floatType(0), defaultValue(v(0.0)), minValue(v(-1000)), maxValue(v(1000)),
        displayFormat("4.3f"sv),
        actions(Actions::PostEdit, kZeroPointSync),
        resetHandlingStep(),
        If(Id::phys_measid, Cmp::Eq, 8),
            If(kAtServiceLevel),           grant(Write), grant(Read),
            Else(),                        grant(Read),
            EndIf(),
        Else(),
            If(kAtCustomerOrServiceLevel), grant(Write), grant(Read),
            Else(),                        grant(Read),
            EndIf(),
        EndIf(),
};

// Follows the simulation and supervision items in id order.
constexpr std::array kKFactor = {
    item(Id::trans1_k_factor),
        label("K-factor  |de|K-Faktor"sv), help(" trans_k_factor_help"sv),
        cls(kContained), floatType(-1),
};

// Order carries meaning here. Each kWhileDetectionOn and the final writableWhen and actions steps
// attach to the item just before them. So kKFactor becomes writable only at the service level, and
// it runs the calibration factor sync after each edit.
constexpr auto kSteps = join(kCutoff, onValue(Id::trans1_on_value_low_flow_cutoff),
                             onValue(Id::trans1_on_value_low_flow_cutoff_mass), kOffValue, kWhileDetectionOn,
                             kFullPipe, kWhileDetectionOn, kEpdAdjustment, rangedFloat(kResponseTime),
                             kWhileDetectionOn, writableRangedFloat(kPeriod), kCleaningSwitch,
                             writableRangedFloat(kCleaningTimes[0]), writableRangedFloat(kCleaningTimes[1]),
                             writableRangedFloat(kCleaningTimes[2]), kCleaningPolarity, writableRangedFloat(kDamping),
                             kKFactors, writableRangedFloat(kAlarmDelay), kKFactor, writableWhen(kAtServiceLevel),
                             std::array{actions(Actions::PostEdit, kKFactorSync)});
// clang-format on

}  // namespace

// All items of this file come from one joined step sequence, bound in the order listed in kSteps.
std::vector<ItemBinding> flowConditioning() { return bindSteps(kSteps); }

}  // namespace dtm::items::transducer
