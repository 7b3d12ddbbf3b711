// The operator's view, alarm, display, diagnosis, simulation, reset, access-code and
// system-reset menus, the main tables, and the view-bar procedures.
#include "items/analog_input/block12.h"
#include "items/analog_input/block13.h"
#include "items/analog_input/block14.h"
#include "items/analog_input/block15.h"
#include "items/analog_input/block5.h"
#include "items/analog_input/block6.h"
#include "items/device/operator_menus.h"
#include "items/forms/forms.h"
#include "items/menus/twin_pages.h"
#include "items/shared/fragments.h"
#include "items/totalizer/totalizer.h"
#include "items/shared/texts.h"

namespace dtm::items {

using namespace forms;
using shared::join;

namespace {

// The menus each function block contributes to the per-block menus, taken from the blocks'
// instance rows, in the order the menus list them: analog inputs 5, 12, 13, 14, 15, 6, then
// totalizers 1, 2, 3.
struct BlockMenus {
    // One Id for each kind of per-block menu. blockEntries selects one of these fields through a
    // pointer to member. A new kind therefore needs a field here, a matching read in menusOf and
    // then its own member pointer.
    Id alarm, display, diagnosis, simulation;
};
// Reads the four menu ids from a block's instance row. Row is left as a template parameter so the
// analog-input rows and the totalizer rows can both be passed in, provided their id member has
// fields with these four names.
template <class Row>
constexpr BlockMenus menusOf(const Row& row) {
    // The order of the initialisers must match the field order of BlockMenus, because this is
    // aggregate initialisation.
    return {row.id.OnlineWindow_S_alarm, row.id.Page_display, row.id.Page_diagnosis, row.id.OnlineDialog_simulation};
}
// A set's numbers are indexes into this table. Indexes 0 to 5 are analog inputs 5, 12, 13, 14, 15
// and 6, and 6 to 8 are the three totalizer rows. Reordering the table changes which menus every
// set lists.
constexpr BlockMenus kBlocks[] = {
    menusOf(analog_input::kBlock5),  menusOf(analog_input::kBlock12), menusOf(analog_input::kBlock13),
    menusOf(analog_input::kBlock14), menusOf(analog_input::kBlock15), menusOf(analog_input::kBlock6),
    menusOf(totalizer::kTotalizer2), menusOf(totalizer::kTotalizer3), menusOf(totalizer::kTotalizer4),
};
// The block sets: all nine (83 variant), the five of the 80 variant, and the four offered
// under the profile-specific ident number.
constexpr std::array<int, 9> kAll = {0, 1, 2, 3, 4, 5, 6, 7, 8};
// With the order of kBlocks this picks analog inputs 5, 12, 14 and 6 and the first totalizer row.
// The display and diagnosis menus list kAll under kVariant83Manufacturer, this set under
// kVariant80Manufacturer and kProfile under kProfileIdent. The simulation menu uses the same three
// tests with the 80 variant's first.
constexpr std::array<int, 5> kVariant80 = {0, 1, 3, 5, 6};
// Picks analog inputs 5, 14 and 6 and the first totalizer row, which is kVariant80 without analog
// input 12. The alarm menu lists this set in its Else branch, whenever kManufacturerIdent fails,
// and lists all nine otherwise.
constexpr std::array<int, 4> kProfile = {0, 3, 5, 6};

// Turns an index set into menu entries in the set's order, each reading the menu named by Field.
// For example, blockEntries<&BlockMenus::alarm>(kProfile) yields four entries: the alarm windows
// of analog inputs 5, 14 and 6 and of the first totalizer row. Indexes must stay within 0 to 8.
// The results are built in constant expressions, so an index past the end of kBlocks stops
// compilation.
template <Id BlockMenus::*Field, std::size_t N>
constexpr std::array<Step, N> blockEntries(const std::array<int, N>& set) {
    // Every slot is overwritten by the loop, so the value-initialised content never reaches the
    // result. Step must still be default-constructible in a constant expression for this line to
    // compile.
    std::array<Step, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = entry(kBlocks[set[i]].*Field);
    return out;
}

using shared::kAtServiceLevel;
using shared::kManufacturerIdent;
using shared::kProfileIdent;
using shared::kVariant80Manufacturer;
using shared::kVariant83;
using shared::kVariant83Manufacturer;

// Three independent tests, at most one of which holds: the 83 variant's blocks, the 80
// variant's, and the profile's four.
template <Id BlockMenus::*Field>
constexpr auto kBlockSets83First = join(
    std::to_array<Step>({If(kVariant83Manufacturer)}), blockEntries<Field>(kAll),
    std::to_array<Step>({EndIf(), If(kVariant80Manufacturer)}), blockEntries<Field>(kVariant80),
    std::to_array<Step>({EndIf(), If(kProfileIdent)}), blockEntries<Field>(kProfile), std::to_array<Step>({EndIf()}));

// Labels used more than once below. kView labels both view menus, and Menu_M_View lists no
// entries.
constexpr auto kView = "View  |de|Ansicht  |fr|Affichage  |it|Visualizza  |es|Ver"sv;
// Labels Menu_S_Alarm and Menu_M_Alarm. Only the first lists the per-block alarm windows, and the
// second lists nothing.
constexpr auto kAlarmStates =
    "Alarm States  |de|Alarmstatus  |fr|Etat d'alarme  |it|Stato dell'allarme  |es|Estado de la alarma"sv;
// Labels the plain and the bar volume-flow display items. The bar variant also shows the lower and
// upper range values of the first analog input, read-only.
constexpr auto kVolumeFlow = shared::kVolumeFlowText;
// Every language part repeats the English text. It labels the online AO display page and the
// offline AO group, and both show the output value's status limit.
constexpr auto kAoDisplay = "AO-Display value  |de|AO-Display value  |fr|AO-Display value  |it|AO-Display value"sv;
// Labels the online simulation dialog and the offline simulation page. Both list the same three
// entries: measurand, its simulated value and the fail-safe mode.
constexpr auto kDeviceSimulation = "Device Simulation  |de|Geräte Simulation"sv;
// Labels three nested levels: the dialog lists the page, and the page lists the access status and
// the group. The group holds the local code fields and the two code-entry items.
constexpr auto kAccessCode = "Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso"sv;
// Labels the online system-reset dialog and its page. The page lists the transducer's system reset
// and the physical block's factory reset.
constexpr auto kSystemReset = "System reset  |de|System Reset  |fr|Remise à zéro système  |it|Reset sistema"sv;

// clang-format off
constexpr auto kMenus = join(
    std::to_array<Step>({
    item(Id::Menu_S_View), access(ddAccessTypeOffline), label(kView), menuItems(),
        entry(Id::OnlineWindow_display), entry(Id::OnlineWindow_yt), entry(Id::Menu_S_Alarm),
        entry(Id::OnlineWindow_diagnosis), entry(Id::SEPARATOR), entry(Id::std_Funktionsleiste),
        entry(Id::std_Statuszeile), entry(Id::SEPARATOR), entry(Id::std_Update),
    item(Id::Menu_M_View), access(ddAccessTypeOffline), label(kView), menuItems(),
    // The alarm menu leaves the access as the host hands the menu over.
    item(Id::Menu_S_Alarm), label(kAlarmStates), menuItems(), If(kManufacturerIdent)}),
    blockEntries<&BlockMenus::alarm>(kAll), std::to_array<Step>({Else()}),
    blockEntries<&BlockMenus::alarm>(kProfile), std::to_array<Step>({EndIf(),
    item(Id::Menu_M_Alarm), access(ddAccessTypeOffline), label(kAlarmStates), menuItems(),

    item(Id::OnlineWindow_display), access(ddAccessTypeOffline),
        label("Display  |de|Meßwertanzeige  |fr|Affichage des valeurs de mesure  |it|Visualizza valori di misura/processo  |es|Visualizar valores medidos"sv),
        menuItems(), entry(Id::Page_display_trans1), entry(Id::Page_display_ao)}),
    kBlockSets83First<&BlockMenus::display>,
    std::to_array<Step>({
    item(Id::Val_volume_flow_display), access(ddAccessTypeOffline), label(kVolumeFlow), menuItems(),
        entry(Id::trans1_volume_flow_value),
    item(Id::Val_mass_flow_display), access(ddAccessTypeOffline),
        label(shared::kMassFlowText), menuItems(),
        entry(Id::trans1_mass_flow_value),
    item(Id::BarVal_volume_flow_display), access(ddAccessTypeOffline), label(kVolumeFlow), menuItems(),
        entry(Id::trans1_volume_flow_value), readOnly(Id::func1_AI_pv_lower_range_value),
        readOnly(Id::func1_AI_pv_upper_range_value),
    // The bar is never valid; its range items stand under a test no variant meets.
    item(Id::BarVal_mass_flow_display), access(ddAccessTypeOffline),
        label("Calc. mass flow  |de|Berechn.Massefl.  |fr|Débit masse calc.  |sp|Caudal másico  |it|Portata massa calc."sv),
        menuItems(), entry(Id::trans1_calc_mass_flow),
        If(Id::phys_measid, Cmp::Eq, 2), readOnly(Id::func5_AI_pv_lower_range_value),
        readOnly(Id::func5_AI_pv_upper_range_value), EndIf(),
    item(Id::Page_display_ao), access(ddAccessTypeOnline), label(kAoDisplay), menuItems(),
        entry(Id::trans1_out_value), entry(Id::trans1_out_value_status_limit),
    item(Id::Group_display_ao), access(ddAccessTypeOffline), label(kAoDisplay), menuItems(),
        entry(Id::SEPARATOR), entry(Id::trans1_out_value_status_limit),

    item(Id::OnlineWindow_diagnosis),
        label("Device Status  |de|Gerätezustand  |fr|Etat de l'appareil  |it|Stato del dispositivo  |es|Estado del aparato"sv),
        menuItems(), entry(Id::Page_diagnosis_general), entry(Id::Page_diagnosis_phys_block)}),
    kBlockSets83First<&BlockMenus::diagnosis>,
    std::to_array<Step>({access(ddAccessTypeOnline),
    item(Id::OnlineDialog_qxv_simulation), label(kDeviceSimulation), menuItems(),
        entry(Id::trans1_simulation_measurand), entry(Id::trans1_value_simulation_measurand),
        entry(Id::trans1_simu_fail_safemode),
        access(ddAccessTypeOnline),
    item(Id::Page_qxv_simulation), access(ddAccessTypeOffline), label(kDeviceSimulation), menuItems(),
        entry(Id::trans1_simulation_measurand), entry(Id::trans1_value_simulation_measurand),
        entry(Id::trans1_simu_fail_safemode),
    // Here the 80 variant's test comes first.
    item(Id::Menu_S_simulation), access(ddAccessTypeOffline),
        label("Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulación"sv), menuItems(),
        If(kVariant80Manufacturer)}), blockEntries<&BlockMenus::simulation>(kVariant80),
    std::to_array<Step>({EndIf(), If(kVariant83Manufacturer)}), blockEntries<&BlockMenus::simulation>(kAll),
    std::to_array<Step>({EndIf(), If(kProfileIdent)}), blockEntries<&BlockMenus::simulation>(kProfile),
    std::to_array<Step>({EndIf(), entry(Id::OnlineDialog_qxv_simulation),
    item(Id::Menu_S_reset_func),
        label("Totalizer reset  |de|Zähler rücksetzen  |fr|Remise à zéro compteur  |it|Reset contatore  |es|Reset totalizador"sv),
        menuItems(), entry(Id::OnlineDialog_reset_func2),
        If(kVariant83Manufacturer), entry(Id::OnlineDialog_reset_func3), entry(Id::OnlineDialog_reset_func4), EndIf(),
        access(ddAccessTypeOnline),

    item(Id::OnlineDialog_access_code), label(kAccessCode), access(ddAccessTypeOffline), menuItems(),
        entry(Id::Page_access_code),
    item(Id::Page_access_code), access(ddAccessTypeOffline), label(kAccessCode), menuItems(),
        entry(Id::trans1_status_access), entry(Id::Group_access_code),
    item(Id::Group_access_code), access(ddAccessTypeOffline), label(kAccessCode), menuItems(),
        entry(Id::local_access_code), entry(Id::local_define_private_code), entry(Id::SEPARATOR),
        entry(Id::enter_access_code), entry(Id::enter_private_code),
    item(Id::debug_code), access(ddAccessTypeOffline), label("debug codeeingabe"sv), menuItems(),
        entry(Id::trans1_access_code), entry(Id::trans1_define_private_code),
    item(Id::Menu_Procedures), access(ddAccessTypeOffline),
        label("Calibrating procedures  |de|Abgleichprozeduren  |fr|Procédures de calibrage  |it|Procedure di calibratura"sv),
        menuItems(), entry(Id::meth_set_unit_to_bus),
    item(Id::OnlineDialog_phys_troubleshooting), access(ddAccessTypeOffline),
        label("Troubleshooting  |de|Fehlerbehebung"sv), menuItems(), entry(Id::phys_troubleshooting),
    item(Id::OnlineDialog_system_reset), label(kSystemReset), menuItems(), entry(Id::Page_system_reset),
        access(ddAccessTypeOnline),
    item(Id::Page_system_reset), label(kSystemReset), menuItems(), entry(Id::trans1_system_reset),
        entry(Id::phys_factory_reset),
        access(ddAccessTypeOnline),

    // The main tables carry the device's product designation as it stands.
    item(Id::Table_Main_Specialist), access(ddAccessTypeOffline), labelOfValue(Id::phys_device_id), menuItems(),
        entry(Id::Tab_s_QXV_Std_Matrix), entry(Id::Tab_s_PA_Profil),
    item(Id::Table_Main_Maintenance), access(ddAccessTypeOffline), labelOfValue(Id::phys_device_id), menuItems(),
        entry(Id::Tab_m_QXV_Std_Matrix), entry(Id::Tab_m_PA_Profil),
    item(Id::Tab_s_QXV_Std_Matrix),
        label(menus::kStandardViewLabel),
        menuItems(),
        If(kVariant83),
            entry(Id::Tab_s_QXV_QZT_Conf_Measured_var), entry(Id::Tab_s_QXV_QZT_Conf_Display),
            entry(Id::Tab_s_QXV_QZT_Conf_Basic_function), entry(Id::Tab_s_QXV_QZT_Conf_Supervision),
        Else(),
            entry(Id::Tab_s_QXV_QZT_Process_values_Measured_variables_Measure_values),
            entry(Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units),
            entry(Id::Tab_s_QXV_QZT_Conf_Display_Control_Betrieb),
            entry(Id::Tab_s_QXV_QZT_Conf_Display_Control_Anzeige),
            entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Summenzaehler),
            entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Kommunikation),
            entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Prozessparameter),
            entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_System_parameter),
            entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data),
            entry(Id::Tab_s_QXV_QZT_Conf_Supervision),
            entry(Id::Tab_s_QXV_QZT_Conf_Simulat_System),
            entry(Id::Tab_s_QXV_QZT_Conf_Sensor_Version),
            entry(Id::Tab_s_QXV_QZT_Conf_Amp_Version),
        EndIf(),
        If(kAtServiceLevel), entry(Id::Tab_s_QXV_QZT_Conf_Service_Analyse), EndIf(),
        access(ddAccessTypeOffline),
    }),
    menus::twin::serviceAnalysis(Id::Tab_s_QXV_QZT_Conf_Service_Analyse, Id::Tab_s_QXV_QZT_Conf_Aplication,
                                 ddAccessTypeOffline),
    menus::twin::application(Id::Tab_s_QXV_QZT_Conf_Aplication, Id::Tab_s_QXV_QZT_TESTPOINTS,
                             Id::Tab_s_QXV_QZT_MONITORING, Id::Tab_s_QXV_QZT_Gas_Measurement, ddAccessTypeOffline));
// clang-format on

// The sensor electronics' test points (read only) and monitoring values, addressed by slot.
constexpr EnumRow kOffOn[] = {{0, "Off"sv}, {1, "On"sv}};
// The oscillation frequency, exciter current and carrier-tube temperature are read-only floats,
// and only the first two carry a fixed unit. Monitoring mode is an enumeration whose values 0 and
// 1 show as Off and On. The oscillation amplitude is limited to 25 to 150, and the amplifier gain
// to 50 to 150.
constexpr auto kTestPoints = std::to_array<Step>({
    item(Id::oscill_frequency), label("Oscill. Freq."sv), cls(shared::kContained), floatType(-1),
        handling(Read), constantUnit("Hz"sv),
    item(Id::exciter_curr), label("Exciter Curr."sv), cls(shared::kContained), floatType(-1),
        constantUnit("mA"sv), handling(Read),
    item(Id::carr_tube_temp), label("Carr.Tube Temp"sv), cls(shared::kContained), floatType(-1), handling(Read),
    // The monitoring values keep the handling the host hands over.
    item(Id::monit_mode), label("Monitoring mode"sv), cls(shared::kContained), enumType(1, 1), enumerators(kOffOn),
    item(Id::osc_amplitude), label("Osc. Amplitude"sv), cls(shared::kContained), floatType(0),
        minValue(v(25.0)), maxValue(v(150.0)),
    item(Id::gain_amplifier), label("Gain Amplifier"sv), cls(shared::kContained), floatType(0),
        minValue(v(50.0)), maxValue(v(150.0)),
});

// The host's view commands: the module only opens and closes the run.
constexpr MethodRow kViewBar[] = {
    {.id = Id::std_Funktionsleiste,
     .label = "&Toolbar  |de|&Funktionsleiste  |fr|Barre d'o&utils  |it|&Barra degli strumenti  |es|Barra de &herramientas"sv},
    {.id = Id::std_Statuszeile,
     .label = "&Status Bar  |de|&Statuszeile  |fr|Ba&rre d'état  |it|Barra di st&ato  |es|Barra de &estado"sv},
    {.id = Id::std_Update,
     .label = "&Update\tF5  |de|A&ktualisieren\tF5  |fr|A&ctualiser\tF5  |it|&Aggiorna\tF5  |es|A&ctualizar\tF5"sv},
};

}  // namespace

// Returns the menu bindings, then the test-point and monitoring items, then the view-bar
// procedures, appended in that order.
std::vector<ItemBinding> operatorViews() {
    auto out = bindSteps(kMenus);
    // Bound separately from kMenus because these steps describe value items, not menus, and are
    // appended after every menu binding.
    auto values = bindSteps(kTestPoints);
    out.insert(out.end(), values.begin(), values.end());
    // The view-bar rows carry only an id and a label, so their procedures have no steps of their
    // own.
    auto procedures = bindMethods(kViewBar);
    out.insert(out.end(), procedures.begin(), procedures.end());
    return out;
}

}  // namespace dtm::items
