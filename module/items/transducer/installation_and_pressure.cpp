// How the sensor is built in (installation direction, nominal and actual diameter, with the
// procedure that turns a nominal diameter into a size) and the service pressure parameters.
#include "items/forms/forms.h"
#include "items/shared/fragments.h"
#include "items/transducer/transducer_items.h"

namespace dtm::items::transducer {

using namespace forms;
using namespace shared;

namespace {

// These are the values of trans1_nominal_size_units that the nominal diameter's Select and the
// size procedure compare against. Any other unit value matches neither, so it gets no diameter
// list and no size.
constexpr int kMillimetres = 1013;
constexpr int kInches = 1019;
constexpr int kService = ddVariableClassTypeService;

// One nominal diameter: its code, and its text and size in each length unit.
struct Diameter {
    // The enumerator value stored in trans1_nominal_diameter and tested by the size procedure. The
    // codes skip numbers (0, 1, 4, 6, …), so a row's index is not its code, and each code must
    // stay unique so that at most one when in a branch fires.
    int code;
    std::string_view millimetreText;
    // A full-bore row has the same size as its plain row. Codes 8 and 9 both give 15 mm, or 0.5
    // in.
    float millimetres;
    std::string_view inchText;
    float inches;
};

// clang-format off
constexpr Diameter kDiameters[] = {
    {0,  "DN 1"sv,      1,   "1/24\""sv,      1.0f / 24.0f},
    {1,  "DN 2"sv,      2,   "1/12\""sv,      1.0f / 12.0f},
    {4,  "DN 4"sv,      4,   "5/32\""sv,      0.15625f},
    {6,  "DN 8"sv,      8,   "5/16\""sv,      0.3125f},
    {8,  "DN 15"sv,     15,  "1/2\""sv,       0.5f},
    {9,  "DN 15 FB"sv,  15,  "1/2\" FB"sv,    0.5f},
    {11, "DN 25"sv,     25,  "1\""sv,         1},
    {12, "DN 25 FB"sv,  25,  "1\" FB"sv,      1},
    {14, "DN 40"sv,     40,  "1 1/2\""sv,     1.5f},
    {15, "DN 40 FB"sv,  40,  "1 1/2\" FB"sv,  1.5f},
    {16, "DN 50"sv,     50,  "2\""sv,         2},
    {17, "DN 50 FB"sv,  50,  "2\" FB"sv,      2},
    {19, "DN 80"sv,     80,  "3\""sv,         3},
    {20, "DN 100"sv,    100, "4\""sv,         4},
};
// clang-format on

constexpr auto diameterEnumerators(std::string_view Diameter::*text) {
    // Builds one enumerator row per table row, in table order, with the text picked through the
    // member pointer and an empty help. Its length follows kDiameters, so a new table row shows up
    // in both lists and in the procedure.
    std::array<EnumRow, std::size(kDiameters)> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = {kDiameters[i].code, kDiameters[i].*text, ""sv};
    return out;
}
// Both lists carry the same codes, so a stored diameter keeps its code when the length unit
// changes; only the text shown for it differs.
constexpr auto kMillimetreDiameters = diameterEnumerators(&Diameter::millimetreText);
constexpr auto kInchDiameters = diameterEnumerators(&Diameter::inchText);

// clang-format off
constexpr EnumRow kInstallDirections[] = {
    {0, "Normal  |de|Normal  |fr|Normal  |it|Normale"sv, ""sv},
    {1, "Inverse  |de|Invers  |fr|Inverse  |it|Inverso"sv, ""sv},
};
// One mode list is shared by trans1_pressure_mode and trans1_service_pressure_mode.
constexpr EnumRow kPressureModes[] = {
    {0, "Off  |de|Aus"sv, ""sv},
    {1, "Fix"sv, ""sv},
};
// trans1_pressure_unit defaults to 34560, the first row.
constexpr EnumRow kPressureUnits[] = {
    {34560, "BAR A"sv, ""sv},
    {1142,  "PSI A"sv, ""sv},
    {34561, "BAR G"sv, ""sv},
    {1143,  "PSI G"sv, ""sv},
};

constexpr Id kInstallDirectionSync[] = {Id::method_integer_sync__trans1_install_direction_sensor_WITH_trans1_flow_direction};
constexpr Id kNominalDiameterSync[] = {Id::method_sync__nominal_diameter__with__nominal_size};

// The nominal diameter defaults to code 11, which is "DN 25" in millimetres and "1\"" in inches.
constexpr std::array kInstallation = {
    item(Id::trans1_install_direction_sensor),
        label("Instl.dir.sensor  |de|Einbauricht.Aufn  |fr|Sens installation capteur  |it|Installazione direzione sensore"sv),
        help("Installation direction sensor"sv),
        cls(kContained), enumType(1, 0), defaultValue(v(0)), enumerators(kInstallDirections),
        actions(Actions::PostEdit, kInstallDirectionSync),
        handling(Read, Write),
    item(Id::trans1_actual_diameter),
        label(" trans_actual_diameter"sv), help(" trans_actual_diameter_help"sv),
        cls(kContained), floatType(-1), defaultValue(v(0)),
        handling(Read, Write),
    item(Id::trans1_nominal_diameter),
        label("Nominal diameter  |de|Nennweite  |fr|Diamètre nominal  |it|Diametro nominale"sv),
        help("Nominal diameter"sv),
        cls(kContained), enumType(1, 0), defaultValue(v(11)),
        // The sizes follow the length unit; another unit leaves the list empty.
        Select(Id::trans1_nominal_size_units),
            Case(kInches),      enumerators(kInchDiameters),
            Case(kMillimetres), enumerators(kMillimetreDiameters),
        EndSelect(),
};
// join places these steps after the nominal diameter, the last item of kInstallation. The
// service-level write condition and the post-edit size procedure therefore follow that item's
// steps.
constexpr auto kInstallationSteps = join(kInstallation, writableWhen(kAtServiceLevel),
                                         std::array{actions(Actions::PostEdit, kNominalDiameterSync)});

// All pressure items are of the service class. Both pressure values accept 0 to 1e21 and use a
// 5.4f format, but only trans1_pressure sets a default.
constexpr Step kPressure[] = {
    item(Id::trans1_pressure_mode),
        label("Pressure Mode  |de|Druckmodus"sv), help("Pressure Mode  |de|Druckmodus"sv),
        cls(kService), enumType(1, 1), enumerators(kPressureModes),
        handling(Read, Write),
    item(Id::trans1_service_pressure_mode),
        cls(kService), label("Pressure mode|de|Pressure mode"sv),
        handling(Read, Write),
        enumType(1, 1), enumerators(kPressureModes),
    item(Id::trans1_service_pressure),
        cls(kService), label("Pressure|de|Druck"sv),
        handling(Read, Write),
        floatType(0), displayFormat("5.4f"sv), editFormat("5.4f"sv), minValue(v(0.0)), maxValue(v(1e21)),
    item(Id::trans1_pressure),
        label("label_trans1_pressure"sv), help("label_trans1_pressure"sv),
        cls(kService), floatType(0), displayFormat("5.4f"sv), editFormat("5.4f"sv),
        minValue(v(0.0)), maxValue(v(1e21)), defaultValue(v(0.0)),
        handling(Read, Write),
    item(Id::trans1_pressure_unit),
        label("Unit Pressure  |de|Einheit Druck"sv), help("label_trans1_pressure_unit"sv),
        cls(kService), enumType(2, 0), defaultValue(v(34560)), enumerators(kPressureUnits),
        handling(Read, Write),
};
// clang-format on

// Puts the size of the chosen nominal diameter, in the chosen length unit, into the nominal
// size. A unit or code without a size puts nothing.
constexpr ProcLocal kSizeLocals[] = {{"unit"sv}, {"code"sv}};
// These index kSizeLocals in its order, so a reorder there must be matched here.
enum : int { kUnit, kCode };
constexpr ProcCondition kInMillimetres = either(test(local(kUnit), Cmp::Eq, k(kMillimetres)));
constexpr ProcCondition kInInches = either(test(local(kUnit), Cmp::Eq, k(kInches)));
// Each condition tests the code of the row with the same index, so kIsDiameter[i] pairs with
// kDiameters[i] inside sizesIn.
constexpr auto kIsDiameter = [] {
    std::array<ProcCondition, std::size(kDiameters)> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = either(test(local(kCode), Cmp::Eq, k(kDiameters[i].code)));
    return out;
}();

// One when per diameter, putting its size in the given unit.
constexpr auto sizesIn(float Diameter::*size) {
    // Each diameter takes three steps (when, put, endWhen), so 14 rows give 42 steps per unit. The
    // whens sit side by side rather than nested, and each tests only its own code.
    std::array<ProcStep, 3 * std::size(kDiameters)> out{};
    for (std::size_t i = 0; i < std::size(kDiameters); ++i) {
        out[3 * i] = when(kIsDiameter[i]);
        out[3 * i + 1] = putFloat(Id::trans1_nominal_size, real(kDiameters[i].*size));
        out[3 * i + 2] = endWhen();
    }
    return out;
}

// The procedure reads the unit and code into locals, then runs a millimetre branch and an inch
// branch. For unit 1013 and code 11, only the seventh when of the first branch fires and puts 25.
// For unit 1019 and code 4, it puts 0.15625. A code missing from the table writes nothing.
constexpr auto kSyncNominalSize = chain(
    std::array{let(kUnit, get(Id::trans1_nominal_size_units)), let(kCode, get(Id::trans1_nominal_diameter)),
               when(kInMillimetres)},
    sizesIn(&Diameter::millimetres), std::array{endWhen(), when(kInInches)}, sizesIn(&Diameter::inches),
    std::array{endWhen()});

// Binds these steps and locals to the method id that the nominal diameter's post-edit action
// names.
constexpr MethodRow kProcedures[] = {
    {.id = Id::method_sync__nominal_diameter__with__nominal_size, .steps = kSyncNominalSize, .locals = kSizeLocals},
};

}  // namespace

// The installation items, the size procedure and the pressure items are bound in that order.
std::vector<ItemBinding> installationAndPressure() {
    return concat({bindSteps(kInstallationSteps), bindMethods(kProcedures), bindSteps(kPressure)});
}

}  // namespace dtm::items::transducer
