// The local display's lines: the main line with its multiplex set and line 2, and the
// additional and information lines, each with an assignment, a 100 % value, a format and
// (except the main line) a display mode.
#include "items/device/device_items.h"
#include "items/forms/forms.h"
#include "items/shared/fragments.h"
#include "items/shared/texts.h"

namespace dtm::items::device {

using namespace forms;
using namespace shared;

namespace {

// clang-format off

// ---- Row texts of the assignments; a code means different quantities in different lists ----
constexpr auto kOff = kOffText;
constexpr auto kMassFlow = kMassFlowText;
constexpr auto kMassFlowPercent = "Mass flow in %  |de|Massefluss in %  |fr|Débit masse en %  |it|Portata massa %"sv;
constexpr auto kVolumeFlow = kVolumeFlowText;
constexpr auto kVolumeFlowPercent = "Volume flow %  |de|Volumenfluss in %  |fr|Débit volumétrique en %  |it|Portata volumetrica %"sv;
constexpr auto kCorrVolumeFlow = kCorrVolumeFlowText;
constexpr auto kCorrVolumeFlowPercent = "cor. volume flow %  |de|Normvolumenfluss in %"sv;
constexpr auto kDensity = "Density  |de|Dichte"sv;
constexpr auto kRefDensity = "Ref Density  |de|Normdichte"sv;
constexpr auto kTemperature = "Temperature  |de|Temperatur"sv;
constexpr auto kCondition = "Operation/System Condition  |de|Betriebs-/Systemzustand  |fr|Condition/fonct. système  |it|Condizioni oper./sistema"sv;
constexpr auto kFlowDirection = "Display flow direction  |de|Anzeige Durchflussrichtung  |fr|Sens d'écoulement  |it|Direzione flusso"sv;
constexpr auto kMassBarGraph = "Mass flow bargraph %  |de|Masse Durchfluss Bargraph in %  |fr|Débit masse bargraph %  |it|Portata massa bargraph %"sv;
constexpr auto kVolumeBarGraph = "Volume flow bargraph%  |de|Volumenfluss Bargraph in %  |fr|Volume flux bargraph%  |it|Volume flusso bargraph%"sv;
constexpr auto kCorrVolumeBarGraph = "Cor. Volume flow bargraph%  |de|Normvolumenfluss Bargraph in %"sv;
constexpr auto kAi1 = "AI1-Out value"sv;
constexpr auto kAi2 = "AI2-Out value"sv;
constexpr auto kAi3 = "AI3-Out value"sv;
constexpr auto kAi4 = "AI4-Out value"sv;
constexpr auto kAoDisplay = "AO-Display value"sv;
constexpr auto kTot1 = "TOT1-Out value"sv;
constexpr auto kTagName = "TAG name PB  |de|Messstellen-Bezeichnung PB  |fr|Nom repere PB  |it|Nome TAG PB"sv;

// The 80 variant's main line: flows, density and temperature, then the block outputs.
constexpr EnumRow kVariant80Rows[] = {
    {0, kOff, ""sv}, {1, kMassFlow, ""sv}, {2, kMassFlowPercent, ""sv}, {3, kVolumeFlow, ""sv},
    {4, kVolumeFlowPercent, ""sv}, {5, kDensity, ""sv}, {6, kTemperature, ""sv},
    {15, kAi1, ""sv}, {16, kAi2, ""sv}, {17, kAi3, ""sv}, {18, kAi4, ""sv}, {25, kAoDisplay, ""sv}, {26, kTot1, ""sv},
};
// Line 2 inserts its own codes 9 to 12 into the 80 list and ends with the tag at 32.
constexpr EnumRow kLine2Extras[] = {
    {9, kCondition, ""sv}, {10, kFlowDirection, ""sv}, {11, kMassBarGraph, ""sv}, {12, kVolumeBarGraph, ""sv},
};
constexpr EnumRow kLine2Tag[] = {{32, kTagName, ""sv}};

// The 83 variant's quantities (0 to 9) and block outputs (32 to 45).
constexpr EnumRow kVariant83Rows[] = {
    {0, kOff, ""sv}, {1, kMassFlow, ""sv}, {2, kMassFlowPercent, ""sv}, {3, kVolumeFlow, ""sv},
    {4, kVolumeFlowPercent, ""sv}, {5, kCorrVolumeFlow, ""sv}, {6, kCorrVolumeFlowPercent, ""sv},
    {7, kDensity, ""sv}, {8, kRefDensity, ""sv}, {9, kTemperature, ""sv},
    {32, kAi1, ""sv}, {33, kAi2, ""sv}, {34, kAi3, ""sv}, {35, kAi4, ""sv}, {36, "AI5-Out value"sv, ""sv},
    {37, "AI6-Out value"sv, ""sv}, {42, kAoDisplay, ""sv}, {43, kTot1, ""sv}, {44, "TOT2-Out value"sv, ""sv},
    {45, "TOT3-Out value"sv, ""sv},
};
constexpr auto kVariant83Quantities = std::span(kVariant83Rows).first(10);
constexpr auto kVariant83Outputs = std::span(kVariant83Rows).subspan(10);

// The multiplex main line while the profile-specific ident number is chosen.
constexpr EnumRow kIdent0Rows[] = {
    {0, kOff, ""sv}, {1, kVolumeFlow, ""sv}, {2, kMassFlow, ""sv}, {3, kVolumeFlowPercent, ""sv},
    {4, kMassFlowPercent, ""sv}, {22, kAi1, ""sv}, {23, kAi2, ""sv}, {33, kTot1, ""sv},
};

// The additional and information lines add the bar graphs and the tag to the 83 list; the
// information line also the condition and the flow direction.
constexpr EnumRow kBarGraphRows[] = {
    {10, kMassBarGraph, ""sv}, {11, kVolumeBarGraph, ""sv}, {12, kCorrVolumeBarGraph, ""sv},
};
constexpr EnumRow kInfoLineExtras[] = {{24, kCondition, ""sv}, {26, kFlowDirection, ""sv}};
constexpr EnumRow kLineTag[] = {{49, kTagName, ""sv}};

constexpr EnumRow kFormats[] = {
    {0, "XXXXX."sv, ""sv}, {1, "XXXX.X"sv, ""sv}, {2, "XXX.XX"sv, ""sv}, {3, "XX.XXX"sv, ""sv}, {4, "X.XXXX"sv, ""sv},
};
constexpr EnumRow kDisplayModes[] = {
    {0, "Standard  |de|Standard  |fr|Standard  |it|Standard"sv, ""sv},
    {1, "Symmetrical  |de|Symmetrisch  |fr|Symmetrique  |it|Simmetrico"sv, ""sv},
};

constexpr auto kLine1Label = "Assign line 1  |de|Zuordnung Zeile 1  |fr|Affectation ligne 1  |it|Assegnazione linea 1"sv;
constexpr auto kLine2Label = "Assign line 2  |de|Zuordnung Zeile 2  |fr|Affectation ligne 2  |it|Assegnazione linea 2"sv;
constexpr auto kLine3Label = "Assign line 3  |de|Zuordnung Zeile 3  |fr|Affectation ligne 3  |it|Assegnazione linea 3"sv;
constexpr auto kPercentLabel = "100%-value  |de|100%-Wert  |fr|Valeur 100%  |it|Valore 100%"sv;
constexpr auto kPercentHelp = "100%-value"sv;
constexpr auto kFormatLabel = "Format  |de|Format  |fr|Format  |it|Formato"sv;
// German only, for the additional and the information line alike.
constexpr auto kLineFormatHelp =
    "|de|In dieser Funktion legen Sie die maximale Anzahl der Nachkommastellen   des Anzeigewerts der Zusatzzeile fest."sv;

// ---- The forms ----

// The value standing for 100 %: no default, no range and no handling of its own; its unit
// comes from the line's unit relation.
constexpr std::array<Step, 5> percentValue(Id id, std::string_view percentLabel) {
    return {item(id), label(percentLabel), help(kPercentHelp), cls(kContained), floatType(-1)};
}

constexpr std::array<Step, 8> format(Id id, std::string_view formatHelp) {
    return {item(id), label(kFormatLabel), help(formatHelp), cls(kContained), enumType(1, 0), defaultValue(v(4)),
            enumerators(kFormats), handling(Read, Write)};
}

constexpr std::array<Step, 8> displayMode(Id id) {
    return {item(id), label("Display mode  |de|Anzeigemodus  |fr|Mode affichage  |it|Modo display"sv),
            help("Display mode"sv), cls(kContained), enumType(1, 0), defaultValue(v(0)), enumerators(kDisplayModes),
            handling(Read, Write)};
}

// An additional or information line: one instance of the four settings.
struct DisplayLine {
    Id assign, percent, format, mode;
    std::string_view assignLabel, assignHelp;
    int assignDefault;
    std::string_view percentLabel;
    std::span<const EnumRow> extras;  // the rows only the information line has
};

constexpr auto displayLine(const DisplayLine& l) {
    const std::array assign = {
        item(l.assign), label(l.assignLabel), help(l.assignHelp), cls(kContained), enumType(1, 0),
        defaultValue(v(l.assignDefault)), enumerators(kVariant83Quantities), enumerators(kBarGraphRows),
        enumerators(l.extras), enumerators(kVariant83Outputs), enumerators(kLineTag), handling(Read, Write)};
    return join(assign, percentValue(l.percent, l.percentLabel), format(l.format, kLineFormatHelp),
                displayMode(l.mode));
}

constexpr auto kAdditionalPercentLabel = "100%-value-volume  |de|100%-Wert-Volumen"sv;

constexpr DisplayLine kAdditionalLine = {
    .assign = Id::phys_hmi_assign_line_add, .percent = Id::phys_hmi_100pc_value_add,
    .format = Id::phys_hmi_format_add, .mode = Id::phys_hmi_display_mode_add,
    .assignLabel = kLine2Label, .assignHelp = "Assign line 2"sv, .assignDefault = 43,
    .percentLabel = kAdditionalPercentLabel, .extras = {}};
constexpr DisplayLine kAdditionalMultiplex = {
    .assign = Id::phys_hmi_mult_assign_line_add, .percent = Id::phys_hmi_mult_100pc_value_add,
    .format = Id::phys_hmi_mult_format_add, .mode = Id::phys_hmi_mult_display_mode_add,
    .assignLabel = kLine2Label, .assignHelp = "Assign line 2"sv, .assignDefault = 0,
    .percentLabel = kAdditionalPercentLabel, .extras = {}};
constexpr DisplayLine kInfoLine = {
    .assign = Id::phys_hmi_assign_line_info, .percent = Id::phys_hmi_100pc_value_info,
    .format = Id::phys_hmi_format_info, .mode = Id::phys_hmi_display_mode_info,
    .assignLabel = kLine3Label, .assignHelp = "Assign line 3"sv, .assignDefault = 24,
    .percentLabel = kPercentLabel, .extras = kInfoLineExtras};
constexpr DisplayLine kInfoMultiplex = {
    .assign = Id::phys_hmi_mult_assign_line_info, .percent = Id::phys_hmi_mult_100pc_value_info,
    .format = Id::phys_hmi_mult_format_info, .mode = Id::phys_hmi_mult_display_mode_info,
    .assignLabel = kLine3Label, .assignHelp = "Assign line 3"sv, .assignDefault = 0,
    .percentLabel = kPercentLabel, .extras = kInfoLineExtras};

// Each line's four ids are variables of that line and set: names with the line's suffix, the
// multiplex set's with "_mult_", and the assignment, 100 % value, format and mode in that order.
constexpr bool idFits(Id id, std::string_view setting, std::string_view suffix, bool multiplex) {
    const std::string_view name = kItems[num(id)].name;
    return kItems[num(id)].kind == ItemKind::Variable && name.ends_with(suffix) &&
           name.find(setting) != std::string_view::npos && (name.find("_mult_") != std::string_view::npos) == multiplex;
}
constexpr bool lineFits(const DisplayLine& l, std::string_view suffix, bool multiplex) {
    return idFits(l.assign, "assign_line", suffix, multiplex) && idFits(l.percent, "100pc_value", suffix, multiplex) &&
           idFits(l.format, "format", suffix, multiplex) && idFits(l.mode, "display_mode", suffix, multiplex);
}
static_assert(lineFits(kAdditionalLine, "_add", false) && lineFits(kAdditionalMultiplex, "_add", true) &&
              lineFits(kInfoLine, "_info", false) && lineFits(kInfoMultiplex, "_info", true));

// ---- The main line, its multiplex set and line 2 ----

constexpr std::array kMainAssignment = {
    // The rows follow the device variant; an unknown variant offers none.
    item(Id::phys_hmi_assign_line),
        label(kLine1Label), help("Assign line 1"sv), cls(kContained), enumType(1, 0), defaultValue(v(1)),
        Select(Id::phys_measid),
            Case(4), enumerators(kVariant80Rows),
            Case(8), enumerators(kVariant83Rows),
        EndSelect(),
        handling(Read, Write),
};

// The mass flow's 100 % value cannot be transferred; its one row says so.
constexpr std::array kMassFlowPlaceholder = {
    item(Id::phys_hmi_100pc_value_for_massflow),
        label("100%-value-mass  |de|100%-Wert-Masse"sv), help(kPercentHelp), cls(kLocal), enumType(1, 0),
        defaultValue(v(1)), enumerator(1, shared::kNotAvailableOverProfibus),
        handling(Read),
};

constexpr std::array kLine2Assignment = {
    item(Id::phys_hmi_assign_line_2),
        label(kLine2Label), help("Assign line 2"sv), cls(kContained), enumType(1, 0), defaultValue(v(0)),
        enumerators(std::span(kVariant80Rows).first(7)), enumerators(kLine2Extras),
        enumerators(std::span(kVariant80Rows).subspan(7)), enumerators(kLine2Tag),
        handling(Read, Write),
};

constexpr std::array kMultiplexAssignment = {
    item(Id::phys_hmi_mult_assign_line),
        label(kLine1Label), help("Assign line 1"sv), cls(kContained), enumType(1, 0), defaultValue(v(0)),
        If(Id::phys_ident_number, Cmp::Eq, 0), enumerators(kIdent0Rows),
        Else(), enumerators(kVariant83Rows),
        EndIf(),
        handling(Read, Write),
};

constexpr auto kLines = join(
    kMainAssignment, percentValue(Id::phys_hmi_100pc_value, kPercentLabel), kMassFlowPlaceholder,
    format(Id::phys_hmi_format, "Format"sv), kLine2Assignment,
    kMultiplexAssignment, percentValue(Id::phys_hmi_mult_100pc_value, kPercentLabel),
    format(Id::phys_hmi_mult_format, "Format"sv),
    displayLine(kAdditionalLine), displayLine(kAdditionalMultiplex), displayLine(kInfoLine),
    displayLine(kInfoMultiplex));
// clang-format on

}  // namespace

std::vector<ItemBinding> displayLines() { return bindSteps(kLines); }

}  // namespace dtm::items::device
