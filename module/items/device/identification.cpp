// Identification and version strings, the display's language, damping and contrast, the
// corrected volume flow unit, the fail-safe simulation and block selection, and the local
// reference variables that point the user elsewhere.
#include "items/device/device_items.h"
#include "items/forms/forms.h"
#include "items/shared/fragments.h"
#include "items/shared/texts.h"
#include "items/shared/units.h"

namespace dtm::items::device {

using namespace forms;
using namespace shared;

namespace {

// ---- Identification strings: 16 characters, one blank by default ----

struct IdentString {
    // This is the variable that the row defines; stringsFit requires it to be a registered string
    // variable.
    Id id{};
    // Both texts are passed unchanged to the label and help steps of the row's item.
    std::string_view label, help;
    bool writable = false;  // some are read only although a write command exists
};

// clang-format off
constexpr IdentString kIdentStrings[] = {
    {Id::phys_serial_num, "Serial number  |de|Seriennummer  |fr|série nombre  |it|serie numero"sv, "Series number"sv},
    {Id::phys_sensor_type, "Sensor type  |de|Sensor Type  |fr|Type de capteur  |it|Tipo sensore"sv, "Sensor type"sv},
    {Id::phys_hw_rev_sensor, "HW-Revision sensor  |de|HW-Revision Aufnehmer  |fr|HW-Revision capteur  |it|HW-Revision sensore"sv, "HW-Revision sensor"sv, true},
    {Id::phys_hw_ident_sensor, "HW-Ident. sensor  |de|HW-Ident. Sensor  |fr|HW-Ident. sensor  |it|HW-Ident. sensor"sv, "HW-Ident. sensor"sv},
    {Id::phys_prod_num_sensor, "Prod-No.sensor  |de|Prod-Nr.Sensor  |fr|No. prod. capteur  |it|No. prod. sensore"sv, "Prod-No. sensor"sv},
    {Id::phys_sw_rev_kirmel, "SW-Rev. Kirmel  |de|SW-Rev. Kirmel  |fr|SW-Revision Kirmel  |it|SW-Revision Kirmel"sv, "SW-Revision Kirmel"sv, true},
    {Id::phys_hw_rev_amp, "HW-Rev. amp.  |de|HW-Rev. Verstär.  |fr|HW-Rev. amplifier  |it|HW-Rev. amplifier"sv, "HW-Revision amplifier"sv, true},
    {Id::phys_hw_ident_amp, "HW-Ident. amplifier  |de|HW-Ident. Verst."sv, "HW-Ident. amplifier"sv, true},
    {Id::phys_sw_rev_amp, "SW-Rev. amp.  |de|SW-Rev. Verstär.  |fr|SW-Revision amplifier  |it|SW-Revision amplifier"sv, "SW-Revision amplifier"sv},
    {Id::phys_sw_ident_amp, "SW-Ident. amplifier  |de|SW-Ident. Verstär."sv, "SW-Ident. amplifier"sv, true},
    {Id::phys_prod_num_amp, "Prod-No. amplifier  |de|Prod-Nr. Verstärker  |fr|No. prod. amplifier  |it|No. prod. amplifier"sv, "Prod-No. amplifier"sv, true},
    {Id::phys_sw_rev_vontra, "SW-Rev. Vontra  |de|SW-Rev. Vontra  |fr|SW-Rev. Vontra  |it|SW-Rev. Vontra"sv, "SW-Revision Vontra"sv, true},
    {Id::phys_hw_rev_io, "HW-Revision I/O  |de|HW-Rev. A/E"sv, "HW-Revision I/O"sv, true},
    {Id::phys_hw_ident_io, "HW-Ident I/O  |de|HW-Ident A/E"sv, "HW-Ident. I/O"sv, true},
    {Id::phys_sw_rev_io, "SW-Revision I/O  |de|SW-Rev. A/E  |fr|SW-Rev. E/S  |it|SW-Rev. I/O"sv, "SW-Revision I/O"sv},
    {Id::phys_sw_ident_io, "SW-Ident. I/O  |de|SW-Ident. A/E  |fr|SW-Ident. I/O  |it|SW-Ident. I/O"sv, "SW-Ident. I/O"sv},
    {Id::phys_prod_num_io, "Prod-No. I/O  |de|Prod-Nr.  A/E  |fr|No. prod. E/S  |it|No. prod. I/O"sv, "Prod-No. I/O"sv, true},
};
// clang-format on

// Every row names a registered string variable.
constexpr bool stringsFit(std::span<const IdentString> rows) {
    // This looks up each row's id in the item table and rejects the whole table as soon as one
    // entry is not a variable or is registered with a type other than string.
    for (const IdentString& r : rows)
        if (kItems[num(r.id)].kind != ItemKind::Variable || kItems[num(r.id)].registeredType != ddVariableTypeString)
            return false;
    // An empty table also passes, because the loop has nothing to reject.
    return true;
}
// The build fails if any identification row names a non-string item, or if rows are added or
// removed without changing the expected count of 17.
static_assert(stringsFit(kIdentStrings) && std::size(kIdentStrings) == 17);

// This must equal the seven assignments made per row in identStrings, because the output array is
// sized N times this value and the cursor advances exactly this far per row.
constexpr std::size_t kIdentStringSteps = 7;

// The table is taken by array reference so that N is a compile-time constant and the result is a
// fixed-size array; for the 17 rows that is 17 * 7 = 119 steps.
template <std::size_t N>
constexpr std::array<Step, N * kIdentStringSteps> identStrings(const IdentString (&rows)[N]) {
    // The array is value-initialized so that every slot exists before the loop fills it.
    std::array<Step, N * kIdentStringSteps> out{};
    // This is the write cursor, and each row starts at row index times 7: the third row,
    // HW-Revision sensor, starts at index 14.
    std::size_t at = 0;
    for (const IdentString& r : rows) {
        out[at++] = item(r.id);
        out[at++] = label(r.label);
        out[at++] = help(r.help);
        out[at++] = cls(kContained);
        // Each string is 16 characters, as the section heading states.
        out[at++] = stringType(16);
        // The default is one blank.
        out[at++] = defaultValue(v(" "sv));
        // Writable rows such as HW-Revision sensor get read and write handling, while rows left at
        // the default such as Serial number get read only.
        out[at++] = r.writable ? handling(Read, Write) : handling(Read);
    }
    return out;
}

// clang-format off
constexpr auto kIoTypeLabel = "I/O Type  |de|I/O Typ  |fr|Type E/S  |it|Tipo I/O"sv;

// These rows belong to the I/O type variable below, whose default of 0 selects the unknown row.
constexpr EnumRow kIoTypes[] = {
    {0, "unknown  |de|unbekannt  |fr|inconnue  |it|sconosciuto"sv, ""sv},
    {1, "PROFIBUS DP"sv, ""sv},
    {2, "PROFIBUS PA"sv, ""sv},
};

// Five languages on every variant; the 83 variant adds six more before Japanese.
constexpr EnumRow kLanguages[] = {
    {0, "English"sv, ""sv}, {1, "Deutsch"sv, ""sv}, {2, "Français"sv, ""sv}, {3, "Español"sv, ""sv},
    {4, "Italiano"sv, ""sv}, {5, "Nederlands"sv, ""sv}, {6, "Dansk"sv, ""sv}, {7, "Norsk"sv, ""sv},
    {8, "Svenska"sv, ""sv}, {9, "Suomi"sv, ""sv}, {10, "Bahasa  Indonesia"sv, ""sv}, {11, "Japanese"sv, ""sv},
};

// Normal and standard volume flow units after the normal cubic metres; the Scf rows run s, min, d, h.
constexpr EnumRow kCorrectedVolumeFlowUnitsAfterNormCubicMetres[] = {
    {1532, "Nl/s"sv, " unit_1532_help"sv},
    {1533, "Nl/min"sv, " unit_1533_help"sv},
    {1534, "Nl/h"sv, " unit_1534_help"sv},
    {1535, "Nl/d"sv, " unit_1535_help"sv},
    {33024, "Sm³/s"sv, " unit_33024_help"sv},
    {33025, "Sm³/min"sv, " unit_33025_help"sv},
    {33026, "Sm³/h"sv, " unit_33026_help"sv},
    {33027, "Sm³/d"sv, " unit_33027_help"sv},
    {33028, "Scf/s"sv, " unit_33028_help"sv},
    {33029, "Scf/min"sv, " unit_33029_help"sv},
    {33030, "Scf/d"sv, " unit_33030_help"sv},
    {33031, "Scf/h"sv, " unit_33031_help"sv},
};

// The fail-safe simulation switch uses these two rows, and its default of 0 selects Off.
constexpr EnumRow kOffOn[] = {
    {0, kOffText, ""sv},
    {1, kOnText, ""sv},
};

// The codes start at 1 and there is no 0 row, which is why block selection defaults to 1.
constexpr EnumRow kFunctionBlocks[] = {
    {1, "Function Block 1 - Analog Input  |fr|Bloc fonctionnel 1 - Entrée analogique  |it|Blocco funzionale 1 - Ingresso analogico  |es|Bloque de función 1 - Entrada analógica"sv, ""sv},
    {2, "Function Block 2 - Analog Input  |fr|Bloc fonctionnel 2 - Entrée analogique  |it|Blocco funzionale 2 - Ingresso analogico  |es|Bloque de función 2 - Entrada analógica"sv, ""sv},
};

// This item has read handling only, so the I/O type can be shown but never written.
constexpr std::array kIoType = {
    item(Id::phys_io_type),
        label(kIoTypeLabel), help("I/O Type"sv), cls(kContained), enumType(1, 0), defaultValue(v(0)),
        enumerators(kIoTypes), handling(Read),
};

// Language always offers the first five rows and then appends rows by phys_measid. With 4 it
// appends only Japanese (code 11). With 8 it appends codes 5 to 11, giving 12 languages in total.
// Any other value leaves just the five. Damping accepts 0 to 100 s with a default of 1, and
// contrast accepts 10 to 100 % with a default of 50. The corrected volume flow unit lists the
// shared norm cubic metre units first, then the table above.
constexpr std::array kDisplaySettings = {
    item(Id::phys_language),
        label("Language  |de|Sprache  |fr|Langue  |it|Lingua"sv), help("Language"sv), cls(kContained),
        enumType(1, 0), defaultValue(v(0)), enumerators(std::span(kLanguages).first(5)),
        Select(Id::phys_measid),
            Case(4), enumerators(std::span(kLanguages).last(1)),
            Case(8), enumerators(std::span(kLanguages).subspan(5)),
        EndSelect(),
        handling(Read, Write),
    item(Id::phys_display_damping),
        label("Display damping  |de|Dämpfung Anzeige  |fr|Amortissement affichage  |it|Smorzamento display"sv),
        help("Display damping"sv), cls(kContained), floatType(0), defaultValue(v(1.0)), displayFormat("3.0f"sv),
        minValue(v(0.0)), maxValue(v(100.0)), constantUnit("s"sv), handling(Read, Write),
    item(Id::phys_display_contrast),
        label("Contrast LCD  |de|Kontrast LCD  |fr|Contraste LCD  |it|Contrasto LCD"sv),
        help("Contrast LCD"sv), cls(kContained), floatType(0), defaultValue(v(50.0)), displayFormat("3.0f"sv),
        minValue(v(10.0)), maxValue(v(100.0)), constantUnit("%"sv), handling(Read, Write),
    item(Id::trans1_unit_corr_vol_flow),
        label("Unit cor.vol.fl  |de|Einht.Normvol.Fl"sv), help(" trans_unit_corr_vol_flow_help"sv),
        cls(kContained), enumType(2, 0), defaultValue(v(1524)), enumerators(kNormCubicMetreUnits), enumerators(kCorrectedVolumeFlowUnitsAfterNormCubicMetres),
        handling(Read, Write),
};

// The fail-safe simulation switch has no fixed handling step; the If builds its handling instead.
// If trans1_status_access is above 0, the switch can be read and written. At 0 or below, it can
// only be read.
constexpr std::array kSimulation = {
    // Writable from customer access up.
    item(Id::trans1_simu_fail_safemode),
        label("Sim.failsafemode  |de|Sim.Fehlerverh.  |fr|Simulation mode defaut  |it|Simulazione modo fail safe"sv),
        help("Simulation fail safe mode"sv), cls(kContained), enumType(1, 0), defaultValue(v(0)),
        enumerators(kOffOn),
        resetHandlingStep(),
        If(Id::trans1_status_access, Cmp::Gt, 0), grant(Write), grant(Read),
        Else(), grant(Read),
        EndIf(),
    item(Id::trans1_block_selection),
        label("Block selection  |de|Block Auswahl  |fr|Block selection  |it|Block selection"sv),
        help("Block selection"sv), cls(kContained), enumType(1, 0), defaultValue(v(1)),
        enumerators(kFunctionBlocks), handling(Read, Write),
};

// Local variables that tell the user where a function is found instead.
constexpr auto kSelectionGsd = "see Menu View: Device, 'Selection GSD'  |de|s. Menü  'Gerät', 'Selection GSD'"sv;
// std_simulate uses this text both as its label and as its single enumerator.
constexpr auto kSeeSimulation = "see Menu Device: Simulation  |de|s. Menü Gerät: Simulation"sv;

// Each entry becomes a local variable through labelVariables. The two ident number references
// carry one enumerator with value 1 that points to the GSD selection. The I/O type reference
// carries only a label.
constexpr LabelVariable kReferences[] = {
    {.id = Id::std_phys_io_type, .label = kIoTypeLabel},
    {.id = Id::phys_ident_number_verweis, .label = kIdentNumberLabel, .help = kIdentNumberHelp,
     .enumerator = kSelectionGsd, .value = 1},
    {.id = Id::phys_ident_number_verweis_VH, .label = "V6H1   Selection GSD"sv, .help = kIdentNumberHelp,
     .enumerator = kSelectionGsd, .value = 1},
    {.id = Id::std_simulate, .label = kSeeSimulation, .enumerator = kSeeSimulation},
};
// clang-format on

constexpr auto kItems = join(identStrings(kIdentStrings), kIoType, kDisplaySettings, kSimulation,
                             labelVariables<labelVariableSteps(kReferences)>(kReferences));

}  // namespace

// Binds the steps in join order: the 17 identification strings, then the I/O type, display
// settings, simulation items and the reference variables.
std::vector<ItemBinding> identificationAndDisplay() { return bindSteps(kItems); }

}  // namespace dtm::items::device
