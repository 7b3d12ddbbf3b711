// Branch pages of the standard view that stand twice, in the online tree and in the service
// tool's offline tree: same title, same entries and conditions. Each is written once here as a
// function of its twin's ids, access and read-only marks; both pages set their access after
// the last entry.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "items/menus/config_pages.h"
#include "items/menus/function_blocks.h"
#include "items/shared/config_tabs.h"

namespace dtm::items::menus {

// clang-format off
inline constexpr auto kStandardViewLabel =
    "Standard View (manufacturer specific table)  |de|Standard Ansicht (herstellerspezifische Tabelle)  "
    "|fr|Standard Affichage (fabricant spécifique)  |it|Standard Visualizza (costruttore specifico)"sv;
inline constexpr auto kProfileViewLabel = "Coriolis Flowmeter  |de|Coriolis Durchfluß-Meßeinrichtung"sv;
inline constexpr auto kBasicFunctionLabel = "Basic function  |de|Grundfunktion"sv;
inline constexpr auto kProfibusLabel = "PROFIBUS-DP/PA  |de|PROFIBUS-DP/PA  |fr|PROFIBUS-DP/PA  |it|PROFIBUS-DP/PA"sv;
inline constexpr auto kInputLabel = "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada"sv;
inline constexpr auto kOutputLabel = "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida"sv;

namespace twin {

using namespace forms;

constexpr Step marked(Step listed, std::uint8_t qualification) {
    listed.a = qualification;
    return listed;
}

// A page that only lists its lower pages.
template <std::size_t N>
constexpr std::array<Step, N + 4> branch(Id page, std::string_view title, const std::array<Id, N>& pages,
                                         enumDDAccessType pageAccess) {
    std::array<Step, N> entries{};
    for (std::size_t i = 0; i < N; ++i) entries[i] = entry(pages[i]);
    return shared::accessLastPage(page, title, entries, pageAccess);
}

constexpr auto measuredVariables(Id page, Id measureValues, Id systemUnits, enumDDAccessType a) {
    return branch(page, "Measured variables  |de|Messgrössen"sv, std::to_array({measureValues, systemUnits}), a);
}

constexpr auto userInterface(Id page, Id control, Id mainLine, Id addLine, Id infoLine, enumDDAccessType a) {
    return branch(page, kUserInterfaceLabel, std::to_array({control, mainLine, addLine, infoLine}), a);
}

constexpr auto basicFunction(Id page, Id profibus, Id processParameter, Id systemParameter, Id sensorData,
                             enumDDAccessType a) {
    return branch(page, kBasicFunctionLabel, std::to_array({profibus, processParameter, systemParameter, sensorData}), a);
}

constexpr auto displayControl(Id page, Id basicSettings, Id locking, enumDDAccessType a) {
    return branch(page, "Control  |de|Bedienung"sv, std::to_array({basicSettings, locking}), a);
}

constexpr auto infoLine(Id page, Id configuration, Id multiplex, enumDDAccessType a) {
    return branch(page, "Information line  |de|Infozeile  |fr|Ligne information  |it|Linea informazione"sv,
                  std::to_array({configuration, multiplex}), a);
}

constexpr auto processParameter(Id page, Id settings, Id emptyPipe, Id reference, Id adjustment, Id pressure,
                                enumDDAccessType a) {
    return branch(page, "Process parameter  |de|Prozessparameter"sv,
                  std::to_array({settings, emptyPipe, reference, adjustment, pressure}), a);
}

constexpr auto supervisionSystem(Id page, Id settings, Id operation, enumDDAccessType a) {
    return branch(page, "System  |de|System  |fr|Système  |it|Sistema"sv, std::to_array({settings, operation}), a);
}

constexpr auto versionInfo(Id page, Id sensor, Id amplifier, Id ioModule, enumDDAccessType a) {
    return branch(page, "Version info  |de|Version-Info"sv, std::to_array({sensor, amplifier, ioModule}), a);
}

constexpr auto profileView(Id page, Id ident, Id input, Id output, Id certificates, enumDDAccessType a) {
    return branch(page, kProfileViewLabel, std::to_array({ident, input, output, certificates}), a);
}

constexpr auto serviceAnalysis(Id page, Id application, enumDDAccessType a) {
    return branch(page, "Service + Analysis  |de|Service + Analyse  |fr|Maintenance  |it|Service / Analis"sv,
                  std::to_array({application}), a);
}

constexpr auto application(Id page, Id testPoints, Id monitoring, Id gasMeasurement, enumDDAccessType a) {
    return branch(page, "Application  |de|Anwendung"sv, std::to_array({testPoints, monitoring, gasMeasurement}), a);
}

// The offline twin shows the gas values read only.
constexpr std::array<Step, 10> gasMeasurement(Id page, std::uint8_t mark, enumDDAccessType a) {
    return {item(page), label("Gas measurement  |de|Gas Messung"sv), menuItems(),
            entry(Id::trans1_gas_mode, mark),
            entry(Id::trans1_gas_type, mark),
            entry(Id::trans1_sonic_velocity, mark),
            entry(Id::trans1_temp_coeff_sonic_velocity, mark),
            entry(Id::trans1_service_pressure_mode, mark),
            entry(Id::trans1_service_pressure, mark),
            access(a)};
}

// The 83 variant's system parameters; the offline twin shows V8H3 read only.
constexpr std::array<Step, 9> systemSettings(Id page, std::uint8_t v8h3Mark, enumDDAccessType a) {
    return {item(page), label(kConfigurationLabel), menuItems(),
            matrix("std_DevMat_V8H0"sv),
            entry(Id::trans1_measurement_mode),
            entry(Id::trans1_density_damping),
            matrix("std_DevMat_V8H1"sv),
            marked(matrix("std_DevMat_V8H3"sv), v8h3Mark),
            access(a)};
}

// The profile view's input: the offline page sets its access first, the online one last.
constexpr std::array<Step, 5> input(Id page, Id flow, shared::Twin twin) {
    const auto entries = std::to_array<Step>({entry(flow)});
    return twin == shared::Twin::Offline ? shared::offlinePage(page, kInputLabel, entries)
                                         : shared::onlinePage(page, kInputLabel, entries);
}

// The profile view's output: every block's tab under the manufacturer's ident number, the
// profile's four under the profile's.
template <Id BlockPages::*Tab>
constexpr auto output(Id page, shared::Twin twin) {
    const auto entries = shared::join(std::to_array<Step>({entry(kMassFlow.*Tab), If(shared::kManufacturerIdent)}),
                                      blockEntries<Tab, 1>(kNineBlocks), std::to_array<Step>({Else()}),
                                      blockEntries<Tab, 1>(kProfileBlocks), std::to_array<Step>({EndIf()}));
    return twin == shared::Twin::Offline ? shared::offlinePage(page, kOutputLabel, entries)
                                         : shared::onlinePage(page, kOutputLabel, entries);
}

// Only the 83 variant multiplexes its main line.
constexpr std::array<Step, 8> mainLine(Id page, Id configuration, Id multiplex, enumDDAccessType a) {
    return {item(page), label("Main line  |de|Hauptzeile  |fr|Ligne principale  |it|Linea principale"sv), menuItems(),
            entry(configuration),
            If(shared::kVariant83), entry(multiplex), EndIf(),
            access(a)};
}

// The 80 variant's second line has nothing to configure but its assignment.
constexpr std::array<Step, 10> addLine(Id page, Id configuration, Id multiplex, enumDDAccessType a) {
    return {item(page), label("Addition line  |de|Zusatzzeile  |fr|Ligne additionn.  |it|Linea addizion."sv), menuItems(),
            If(shared::kVariant83),
                entry(configuration),
                entry(multiplex),
            Else(),
                matrix("std_Zuordnung_Zeile2"sv),
            EndIf(),
            access(a)};
}

// Two tests in a row: a variant that is neither 80 nor 83 gets no entries.
constexpr std::array<Step, 16> systemUnits(Id page, Id settings, Id additional, enumDDAccessType a) {
    return {item(page), label("System units  |de|Systemeinheiten  |fr|Choix unités  |it|Unità sistema"sv), menuItems(),
            If(shared::kVariant80),
                entry(Id::trans1_mass_flow_units),
                matrix("std_DevMat_V1H1"sv),
                entry(Id::trans1_density_units),
                entry(Id::trans1_temperature_units),
                matrix("std_DevMat_V1H4"sv),
                matrix("dummy_pressure_unit"sv),
            EndIf(),
            If(shared::kVariant83),
                entry(settings),
                entry(additional),
            EndIf(),
            access(a)};
}

// The 83 variant's system parameters stand on a page of their own; the offline twin shows
// the 80 variant's V8H3 read only.
constexpr std::array<Step, 13> systemParameter(Id page, Id settings, std::uint8_t v8h3Mark, enumDDAccessType a) {
    return {item(page), label("System parameter  |de|Systemparameter"sv), menuItems(),
            If(shared::kVariant83),
                entry(settings),
            Else(),
                matrix("std_DevMat_V8H0"sv),
                entry(Id::trans1_measurement_mode),
                marked(matrix("std_DevMat_V8H3"sv), v8h3Mark),
                matrix("std_DevMat_V8H1"sv),
                entry(Id::trans1_density_damping),
            EndIf(),
            access(a)};
}

// The 80 variant shows its supervision values here, the 83 variant behind two lower pages;
// the offline twin shows the resets read only.
constexpr std::array<Step, 18> supervision(Id page, Id system, Id versionInfo, std::uint8_t resetMark,
                                           enumDDAccessType a) {
    return {item(page), label("Supervision  |de|Überwachung"sv), menuItems(),
            If(shared::kVariant80),
                matrix("std_phys_actual_error_code"sv),
                matrix("std_phys_prev_sys_cond"sv),
                matrix("std_Service_V0H3"sv),
                entry(Id::trans1_system_reset, resetMark),
                entry(Id::phys_factory_reset, resetMark),
                If(shared::kAtServiceLevel),
                    entry(Id::phys_troubleshooting),
                    matrix("std_Operating_hours"sv),
                EndIf(),
            Else(),
                entry(system),
                entry(versionInfo),
            EndIf(),
            access(a)};
}

// The second and third totalizer's pages: the 83 variant under the manufacturer's ident number.
constexpr std::array<Step, 12> profibus(Id page, Id settings, Id totalizer1, Id totalizer2, Id totalizer3,
                                        Id operatingMode, Id information, enumDDAccessType a) {
    return {item(page), label(kProfibusLabel), menuItems(),
            entry(settings),
            entry(totalizer1),
            If(shared::kVariant83Manufacturer),
                entry(totalizer2),
                entry(totalizer3),
            EndIf(),
            entry(operatingMode),
            entry(information),
            access(a)};
}

}  // namespace twin
// clang-format on

}  // namespace dtm::items::menus
