// Texts and lists of the totalizer family that no other block family uses; every totalizer
// names the same.
#pragma once

#include "items/shared/function_block.h"

namespace dtm::items::totalizer {

using forms::EnumRow;
using namespace std::string_view_literals;

// clang-format off

// ---- Total value and status ----

inline constexpr auto kTotalValueHelp =
    "The function block parameter totalizer value contains the value of   the actual totalized value in a vendor-specific or configuration-adjusted   engineering unit.  |de|Aktueller Wert des Zählwerks. Dieser Wert hat eine Herstellerspezifische   oder Konfigurationabhängige Einheit.  |fr|Valeur courante du compteur. Cette valeur possède une unité spécifique   au constructeur ou dépendante de la configuration.  |it|Valore attuale del contatore. Questo valore ha un'unità specifica   del produttore o che dipende dalla configurazione.  |es|Valor actual del totalizador. Contiene una unidad física especificada   por el fabricante o dependiente de la configuración. "sv;
using shared::kOutputStatusHelp;

// ---- Totalizer unit and controls ----

inline constexpr auto kUnitTotLabel =
    "Unit (Totalizer)  |de|Einheit (Zählwerk)  |fr|Unité (compteur)  |it|Unità (contatore)  |es|Unidad (totalizador)"sv;
// Label of the set_tot variable, whose values kSetTotValues lists as 0 Totalize, 1 Reset and 2
// Preset. Each text is an English part followed by further parts, each opened by a language tag
// such as |de|.
inline constexpr auto kSetTotLabel =
    "Totalizer Value  |de|Zählwerkausgang  |fr|Sortie compteur  |it|Uscita contatore  |es|Valor totalizador"sv;
// Help of set_tot. The reset and preset procedures write 1 or 2 to set_tot and then 0, so after
// either one the control is back at Totalize.
inline constexpr auto kSetTotHelp =
    "Start, reset or preset the totalizer  |de|Zählwerk starten, rücksetzen oder vorladen  |fr|Démarrer, remettre à zéro ou  prérégler le comptage  |it|Avvio, reset o preimpostazione del contatore"sv;
// Label of mode_tot, the variable whose values kModeTotValues lists.
inline constexpr auto kModeTotLabel =
    "Mode  |de|Betriebsart  |fr|Mode   |it|Modo  |es|Modo"sv;
// Help of mode_tot; unitAndControls gives it to mode_tot together with the label above.
inline constexpr auto kModeTotHelp =
    "Operating mode switch for the totalizer.  |de|Betriebsartenschalter des Zählwerks.  |fr|Sélecteur du mode d'opération du compteur.  |it|Interruttore per le modalità d'esercizio del contatore.  |es|Conmutador de modos de operación del totalizador."sv;
// Label of fail_tot. The RUN, HOLD and MEMORY named in the help below are codes 0, 1 and 2 of
// kFailTotValues.
inline constexpr auto kFailTotLabel =
    "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  |it|Comportamento in caso di caduta  |es|Comportamiento en caso de fallo"sv;
// Help of fail_tot. Every language part describes the three choices in the same order as
// kFailTotValues.
inline constexpr auto kFailTotHelp =
    "This parameter governs the behavior of the totalizer function during   the occurrence of a bad status. RUN: Totalizer not affected by bad   status of incoming values. HOLD: Totalizer frozen during occurrence   of bad status of incoming values. MEMORY: Totalizer works based on   the last incoming value with good status during occurrence of bad status.  |de|Dieser Parameter steuert das Verhalten des Zählwerks, wenn ein Wert   mit ungültigem Status ansteht. Betrieb: Zählwerk ignoriert ungültige   Stati der Eingangswerte. Halten: Zählwerk hält Wert bei ungültigen   Stati. Sicherer Betrieb: Zählwerk arbeitet nur auf Basis gültiger   Eingangswerte.  |fr|Ce paramètre commande le comportement du compteur lorsqu'une valeur   dont l'état n'est pas valable se présente. RUN Fonctionnement : le   compteur ignore les états non valables des valeurs d'entrée. Garder   HOLD : le compteur garde la valeur dans les états non valables. MEMORY   Sécurité: le compteur ne travaille que sur la base de valeurs d'entrée   correctes.  |it|Questo parametro determina il comportamento del contatore se è presente   un valore con uno stato non valido. Funzionamento: il contatore ignora   gli stati non validi dei valori di ingresso. Mantieni: il contatore   mantiene il valore in caso di stati non validi. Funzionamento di   sicurezza: il contatore lavora solo sulla base di valori di ingresso validi.  |es|Este parámetro gobierna el comportamiento del totalizador al presentarse   un valor no válido. EJECUCIÓN: el contador ignora el status no válido   de los valores entrantes. SUSPENSIÓN: el totalizador se paraliza   mientras persiste el estado no válido de los valores entrantes. SEGURIDAD:   el contador funciona sólo a base del último valor válido de entrada   mientras persiste el estado no válido."sv;
// Label of preset_tot, a float with default 0.0. It is one of the values kInTotalizerUnit lists,
// so it is expressed in the totalizer unit.
inline constexpr auto kPresetTotLabel =
    "Preset Value  |de|Vorladewert  |fr|Valeur d'initialisation  |it|Valore di preimpostazione  |es|Valor predeterminado"sv;
// Help of preset_tot, given to the same item as the label above.
inline constexpr auto kPresetTotHelp =
    "Preset of the Totalizer Value.  |de|Startwert des Zählwerkausgangs.  |fr|Valeur de démarrage de la sortie compteur  |it|Valore iniziale dell'uscita contatore  |es|Predetermina el valor a la salida del totalizador"sv;
// The control values Reset and Preset are named like the procedures that write them.
inline constexpr auto kResetLabel =
    "Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset"sv;
// Used twice: as the code 2 row of kSetTotValues and as the label of the preset procedure, which
// writes 2 to set_tot. Editing this text changes both.
inline constexpr auto kPresetLabel =
    "Preset  |de|Vorladen  |fr|Initialiser  |it|Preimposta  |es|Predeterminar"sv;

// ---- Views ----

inline constexpr auto kTotalizerValueTitle =
    "Totalizer Value  |de|Zählwerkausgang  |fr|Sortie compteur  |it|Uscita contatore  |es|Salida totalizador"sv;
// Same tagged form as the view title above. onlinePagesFit rejects an OnlinePages whose
// simulationTitle is empty.
inline constexpr auto kTotalizerSimulationTitle =
    "Simulation (Totalizer)  |de|Simulation (Zählwerk)  |fr|Simulation (Compteur)  |it|Simulazione (contatore)  |es|Simulación (Totalizador)"sv;

// ---- Procedures ----

// Messages shown while a procedure runs; tagged unlike the labels.
inline constexpr auto kResetMessage =
    "Reset|de|Rücksetzen|fr|Remise à zéro|it|Reset|sp|Reset"sv;
// Each message is stored in the 255-character sz local and then shown and passed to the delay
// step. procedures.cpp asserts that each is shorter than 256. size() counts UTF-8 bytes, so a
// character such as ü in Rücksetzen counts as two.
inline constexpr auto kPresetMessage =
    "Preset|de|Vorladen|fr|Initialiser|it|Preimposta|sp|Predeterminar"sv;

// ---- Lists ----

inline constexpr EnumRow kSetTotValues[] = {
    {0, "Totalize  |de|Zählen  |fr|Compter  |it|Contatore"sv, ""sv},
    {1, kResetLabel, ""sv},
    {2, kPresetLabel, ""sv},
};
// Values of mode_tot: 0 counts both signs, 1 and 2 count only one sign, and 3 holds the count.
// Unlike set_tot and fail_tot, mode_tot gets no default value in parameters.cpp.
inline constexpr EnumRow kModeTotValues[] = {
    {0, "Pos. and neg. values  |de|Pos. und neg. Werte  |fr|Valeurs positives et négatives  |it|Valori positivi e negativi  |es|Valores pos. y neg."sv, ""sv},
    {1, "Positive values only  |de|Nur positive Werte  |fr|Uniquement valeurs positives  |it|Solo valori positivi  |es|Sólo valores positivos"sv, ""sv},
    {2, "Negative values only  |de|Nur negative Werte  |fr|Uniquement valeurs négatives  |it|Solo valori negativi  |es|Sólo valores negativos"sv, ""sv},
    {3, "Hold Count  |de|Zählstand halten  |fr|Stopper l'état du compteur  |it|Mantenere valore di conteggio  |es|Suspender conteo"sv, ""sv},
};
// Values of fail_tot. parameters.cpp gives fail_tot the default 0, so a new configuration shows
// Run.
inline constexpr EnumRow kFailTotValues[] = {
    {0, "Run  |de|Betrieb  |fr|Fonctionnement  |it|Funzionamento  |es|Ejecución"sv, ""sv},
    {1, "Hold  |de|Halten  |fr|Garder  |it|Mantieni  |es|Suspensión"sv, ""sv},
    {2, "Memory  |de|Sicherer Betrieb  |fr|Sécurité  |it|Funzionamento di sicurezza  |es|Seguridad"sv, ""sv},
};

// Units of a total by the totalized quantity. The mass units end with the US ton, whose code
// each block gives itself.
inline constexpr EnumRow kMassUnitsBeforeTon[] = {
    {1089, "g"sv, " enum_grams_help"sv},
    {1088, "kg"sv, " enum_kilograms_help"sv},
    {1092, "t"sv, " enum_tons_metric_help"sv},
    {1093, "oz US"sv, " enum_ounces_US_help"sv},
    {1094, "lb"sv, " enum_pounds_help"sv},
};
// Symbol of the row that closes the mass list. unitAndControls pairs it with kUsTonHelp and the
// row's usTonCode, which is 34048 for kTotalizer2. g (1089) heads kMassUnitsBeforeTon and is the
// unit the unit procedure sets when mass flow (277) is chosen.
inline constexpr auto kUsTonSymbol = "ton"sv;
inline constexpr auto kUsTonHelp = " enum_tons_US_help"sv;
// Offered when channel_new is 273 or 0. cm³ (1036) must stay first, because the unit procedure
// writes 1036 when volume flow is chosen. The default of unit_tot, 1034 (m³), also comes from this
// list. The help texts here use |sp| for Spanish where the labels above use |es|.
inline constexpr EnumRow kVolumeUnits[] = {
    {1036, "cm³"sv, "Cubic centimeter  |de|Kubikzentimeter  |fr|centimètre cube  |sp|centímetro cúbico  |it|centimetro cubo"sv},
    {1035, "dm³"sv, "Cubic decimeter  |de|Kubikdezimeter  |fr|Décimètres cube  |sp|Decímetros cúbicos  |it|Decimetro cubo"sv},
    {1034, "m³"sv, "Cubic meter  |de|Kubikmeter  |fr|Mètres cube  |sp|Metros cúbicos  |it|Metro cubo"sv},
    {1040, "ml"sv, "Milliliters  |de|Milliliter  |fr|Millilitre  |sp|Milílitros  |it|Millilitri"sv},
    {1038, "l"sv, "Liters  |de|Liter  |fr|Litre  |sp|Litros  |it|Litri"sv},
    {1041, "hl"sv, "Hectoliters  |de|Hektoliter  |fr|Hectolitre  |sp|Hectolitros  |it|Ettolitri"sv},
    {33536, "Ml MEGA"sv, "megaliters  |de|Megaliter  |fr|Mégalitre  |sp|Megalitros  |it|Megalitri"sv},
    {33537, "cc"sv, " enum_cubic_centimeters_alt_help"sv},
    {33538, "af"sv, "Acre foot"sv},
    {1043, "cf"sv, "cubic foot"sv},
    {33539, "oz f"sv, " enum_ounces_f_help"sv},
    {1048, "US gal"sv, "US gal"sv},
    {33540, "US Mgal"sv, "US Mgal"sv},
    {1051, "US bbl NORM.FL"sv, "US bbl NORM.FL"sv},
    {33541, "US bbl BEER"sv, "US bbl BEER"sv},
    {33542, "US bbl PETROCH"sv, "US bbl PETROCH"sv},
    {33543, "US bbl TANK"sv, "US bbl TANK"sv},
    {1049, "imp. gal"sv, "imp. gal"sv},
    {33544, "imp. Mgal"sv, "imp. Mgal"sv},
    {33545, "imp. bbl BEER"sv, "imp. bbl BEER"sv},
    {33546, "imp. bbl PETROCH"sv, "imp. bbl PETROCH"sv},
};
// Offered when channel_new is 398 or 0. Nl (1531) heads the list and is the unit the unit
// procedure writes when corrected volume flow is chosen. Keep that code and this first row in
// step.
inline constexpr EnumRow kCorrectedVolumeUnits[] = {
    {1531, "Nl"sv, "Nl"sv},
    {1521, "Nm³"sv, "Nm³"sv},
    {1526, "Sm³"sv, "Sm³"sv},
    {1053, "SCF"sv, "SCF"sv},
};

// clang-format on

}  // namespace dtm::items::totalizer
