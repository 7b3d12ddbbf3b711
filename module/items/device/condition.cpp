// The device's actual and previous condition, the manufacturer-specific page, the status
// variables and counters, and the troubleshooting selector.
#include "items/device/device_items.h"
#include "items/device/diagnostic_codes.h"
#include "items/forms/forms.h"
#include "items/shared/fragments.h"

namespace dtm::items::device {

using namespace forms;
using namespace shared;

namespace {

// clang-format off
constexpr auto kOverflowLabel = "Overflow  |de|Überlauf"sv;
// Shared by the three totalizer overflow counters through overflowCounter, so one edit changes the
// help text of all three.
constexpr auto kOverflowHelp = "overflows above 9,999,999  |de|Überläufe über 9.999.999"sv;

// Selector rows for phys_troubleshooting, numbered 0 to 23 without gaps; row 0 is the cancel
// choice.
constexpr EnumRow kTroubleshootingGroups[] = {
    {0, "Cancel  |de|Abbrechen"sv, ""sv},
    {1, "Measuring values  |de|Messwerte"sv, ""sv},
    {2, "System units  |de|Systemeinheiten"sv, ""sv},
    {3, "Density param.  |de|Dichte Parameter"sv, ""sv},
    {4, "Quick setup  |de|Quick setup"sv, ""sv},
    {5, "User interface  |de|Anzeige"sv, ""sv},
    {6, "Totalizer  |de|Summenzähler"sv, ""sv},
    {7, "Current Output  |de|Stromausgang"sv, ""sv},
    {8, "Puls/freq.out.  |de|Imp/freq.ausg."sv, ""sv},
    {9, "Relay output  |de|Relaisausgang"sv, ""sv},
    {10, "Status Input  |de|Statuseingang"sv, ""sv},
    {11, "Current input  |de|Stromeingang"sv, ""sv},
    {12, "Communication  |de|Kommunikation"sv, ""sv},
    {13, "Processparameter  |de|Prozessparameter"sv, ""sv},
    {14, "Systemparameter  |de|Systemparameter"sv, ""sv},
    {15, "Sensor data  |de|Aufnehmer-Daten"sv, ""sv},
    {16, "Batch Funktion  |de|Abfüllfunktion"sv, ""sv},
    {17, "Advan. diagnosis  |de|Erweit.diagnose"sv, ""sv},
    {18, "Amp parameters  |de|Amp parameters"sv, ""sv},
    {19, "Supervision  |de|Überwachung"sv, ""sv},
    {20, "Version info  |de|Version-Info"sv, ""sv},
    {21, "Service & Analysis  |de|Service & Analyse"sv, ""sv},
    {22, "Product info  |de|Produkt-Info"sv, ""sv},
    {23, "filter parameter  |de|Filterparameter"sv, ""sv},
};

// The manufacturer page is set to offline access. Of its four entries, phys_actual_error_code,
// std_DevMat_V6H2 and phys_bus_address are defined in kActualCondition below, and kCondition joins
// the page and those items into one step list.
constexpr std::array kPage = {
    item(Id::Tab_spec_parameter),
        access(ddAccessTypeOffline), label("Manufacturer Specific Parameter  |de|Herstellerspezifische Parameter"sv),
        menuItems(),
        entry(Id::phys_actual_error_code),
        entry(Id::std_DevMat_V6H2),
        entry(Id::phys_bus_address),
        entry(Id::phys_measid),
};

// The actual condition takes its rows from three code tables in this order. The previous condition
// below repeats the first and the last table but not kCodes72To79, so a code from that middle
// table can be listed for the actual condition but not for the previous one.
constexpr std::array kActualCondition = {
    item(Id::phys_actual_error_code),
        label("Act.Sys.Condition  |de|Akt.Syst.Zustand  |fr|Condition système actuel  |it|Condizioni attuale sistema"sv),
        help(kConditionOverviewHelp), cls(kDynamic, kContained), enumType(2, 0), defaultValue(v(0)),
        enumerators(kCodesTo70), enumerators(kCodes72To79), enumerators(kCodesFrom96),
        handling(Read),
    item(Id::phys_bus_address),
        label("Instrument Addresse  |de|Geräteadresse"sv), help(""sv), cls(kContained), unsignedType(1),
        defaultValue(v(0)), handling(Read),
    // Holds no device value: its one row points the user to the procedure.
    item(Id::std_DevMat_V6H2),
        label("Set Unit to Bus  |de|Set Unit to Bus  |fr|Set Unit to Bus  |it|Set Unit to Bus"sv),
        cls(kLocal), enumType(1, 0), defaultValue(v(0)),
        enumerator(0, "see Menu Device: Set Unit To Bus  |de|s. Menü Gerät: Set Unit To Bus  |fr|voir Menu Appareil: Set Unit To Bus  |it|vedere Menu Dispositivo: Set Unit To Bus"sv),
        handling(Read),
    item(Id::phys_pa_input_value),
        label("Display value  |de|Display value  |fr|Display value  |it|Display value"sv), help(""sv),
        cls(kDynamic, kContained), floatType(-1), defaultValue(v(0.0)), handling(Read),
};

// The three totalizers' overflow counters are alike in every attribute.
constexpr std::array<Step, 7> overflowCounter(Id id) {
    // Seven steps per counter: the item, its two texts, class, type, a zero default and read-only
    // handling. A step added here needs the bound in the return type raised, since more than seven
    // initializers do not compile.
    return {item(id), label(kOverflowLabel), help(kOverflowHelp), cls(kContained), unsignedType(2),
            defaultValue(v(0)), handling(Read)};
}

// Operating hours are read-only with the fixed unit h. Of the items in this file, only
// troubleshooting allows Write, and it alone carries the service class.
constexpr std::array kHoursAndTroubleshooting = {
    item(Id::phys_operating_hours),
        label("Operating hours   |de|Betriebsstundenzähler "sv),
        help("Value of engine-hour indicator for the sensor.   |de|Stand des Zähler für Betriebsstunden des Sensors "sv),
        cls(kContained), floatType(-1), handling(Read), constantUnit("h"sv),
    item(Id::phys_troubleshooting),
        label("Troubleshooting  |de|Fehlerbehebung"sv), cls(ddVariableClassTypeService), enumType(1, 0),
        defaultValue(v(0)), enumerators(kTroubleshootingGroups), handling(Read, Write),
};

// The actual condition's rows without 72, 78 and 79.
constexpr std::array kPreviousCondition = {
    item(Id::phys_prev_sys_cond),
        label("Prev.Sys.Cond.  |de|Alt.Syst.Zust."sv), help(kConditionOverviewHelp), cls(kDynamic, kContained),
        enumType(2, 0), defaultValue(v(0)), enumerators(kCodesTo70), enumerators(kCodesFrom96), handling(Read),
};

// Concatenates the groups into one constant step sequence in the order given: the page, the actual
// condition items, the input value's quality and limit status, the three overflow counters, hours
// and troubleshooting, then the previous condition.
constexpr auto kCondition = join(kPage, kActualCondition, statusQuality(Id::phys_pa_input_value_quality),
                                 statusLimit(Id::phys_pa_input_value_limit), overflowCounter(Id::TOT1_overflow),
                                 overflowCounter(Id::TOT2_overflow), overflowCounter(Id::TOT3_overflow),
                                 kHoursAndTroubleshooting, kPreviousCondition);
// clang-format on

}  // namespace

// Each call converts the same constant steps into a newly built vector of bindings.
std::vector<ItemBinding> conditionAndStatus() { return bindSteps(kCondition); }

}  // namespace dtm::items::device
