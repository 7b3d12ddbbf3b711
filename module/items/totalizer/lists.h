// Texts and lists of the totalizer family that no other block uses; every block names the same.
#pragma once

#include <span>

#include "items/shared/lists.h"

namespace dtm::items::totalizer {

using forms::EnumRow;
using namespace std::string_view_literals;

// clang-format off

// ---- Header record and standard parameters of a function block ----

inline constexpr auto kFunctionBlockParentClassHelp =
    "Parent Class: Defines the function block parent class (Input, Output,   Control etc.).  |de|Hauptklasse: Bestimmt die Hauptklasse des Function Block (Eingang,   Ausgang, Steuerung usw.).  |fr|Catégorie principale : définit la catégorie principale du bloc de   fonctions (entrée, sortie, élément de réglage, etc.).  |it|Classe principale: determina la classe principale del blocco funzionale   (ingresso, uscita, elemento di posizionamento etc)  |es|Clase principal: define la clase principal del bloque de función   (entrada, salida, control, etc.)"sv;
inline constexpr auto kFunctionBlockClassHelp =
    "Class: Defines the function block class (Analog Input, Discrete Input etc.).  |de|Klasse: Bestimmt die Klasse des Function Block (Analogeingang, Diskreter   Eingang usw.).  |fr|Catégorie : définit la catégorie principale du bloc de fonctions   (entrée analogique, entrée TOR, etc.)  |it|Classe: determina la funzione del blocco funzionale (ingresso analogico,   ingresso digitale etc.)  |es|Clase: Define la clase del bloque de función (entrada analógica,   entrada digital, etc.)."sv;
inline constexpr auto kNumParametersLabel =
    "No. of Parameters  |de|Anzahl Parameter  |fr|Nombre de paramètres  |it|Numero parametri  |es|Cantidad de parámetros"sv;
inline constexpr auto kNumParametersHelp =
    "Number of used indices (parameters) of a block including the non-implemented   optional parameters.  |de|Anzahl der benuzten Indizes eines Blocks (Blockparameter). Diese   Zahl schließt die nicht implementierten optionalen Parameter eines   Blocks mit ein.  |fr|Nombre d'indices utilisés dans un bloc (paramètres de bloc). Ne comprend   pas les paramètres implémentés en option.  |it|Numero degli indici usati di un blocco (parametro blocco). Questo   numero contiene i parametri opzionali non implementati di un blocco.  |es|Cantidad de índices utilizados de un bloque, incluidos los parámetros   opcionales no implementados."sv;
inline constexpr auto kBatchIdLabel =
    "Batch ID  |fr|Batch ID  |it|Batch ID  |es|Batch ID"sv;
inline constexpr auto kBatchIdHelp =
    "Identifies a certain batch to allow assignment of equipment-related   information (e.g. faults, alarms ...) to the batch.  |de|Batch ID: identifiziert eine bestimmte Charge, um eine Zuweisung   der gerätespezifischen Information (z. B. Fehler, Alarme,...) zu   erlauben.  |fr|Identifie un lot pour permettre l'affectation des informations spécifiques   à l'appareil (par ex. erreurs, alarmes,...).  |it|Batch ID: identifica un determinato batch, che permette la trasmissione   di informazioni specifiche del dispositivo (ad es. guasti, allarmi....).  |es|Batch ID: identifica una receta determinada que permite la asignación   de la información específica del aparato (p.ej. fallos, alarmas, ...)"sv;
inline constexpr auto kBatchUnitLabel =
    "Batch Unit  |fr|Batch Unit  |it|Batch Unit  |es|Batch Unit"sv;
inline constexpr auto kBatchUnitHelp =
    "Identifies the active Control Recipe Unit Procedure or the related   Unit (e.g. reactor, centrifuge, drier).  |de|Batch Unit: identifiziert das aktive Steuerrezeptverfahren oder die   zugeordnete Einheit (z. B. Reaktor, Zentrifuge, Trockner).  |fr|Identifie la procédure de recette de commande active ou l'entité   associée (par ex. réacteur, centrifigeuse, séchoir).  |it|Batch Unit: identifica la procedura attiva del programma di controllo   sull'unità assegnata (ad es. reattore, centrifuga, essiccatore).  |es|Batch Unit: identifica el proceso activo en la unidad de control   de la receta o la unidad correspondiente (p.ej. reactor, centrífuga,   secadora)."sv;
inline constexpr auto kBatchOperationLabel =
    "Batch Operation  |fr|Batch Operation  |it|Batch Operation  |es|Batch Operation"sv;
inline constexpr auto kBatchOperationHelp =
    "Identifies the active Control Recipe Operation.  |de|Batch Operation: identifiziert die aktive Steuerrezeptbedienung.  |fr|Identifie l'opération de recette de commande active.  |it|Batch Operation: identifica l'uso attivo del programma di controllo.  |es|Batch Operation: identifica la operación activa en el control de   la receta."sv;
inline constexpr auto kBatchPhaseLabel =
    "Batch Phase  |fr|Batch Phase  |it|Batch Phase  |es|Batch Phase"sv;
inline constexpr auto kBatchPhaseHelp =
    "Identifies the active Control Recipe Phase.  |de|Batch Phase: identifiziert die aktive Steuerrezeptphase.  |fr|Identifie la phase de recette de commande active  |it|Batch Phase: identifica la fase attiva del programma di controllo  |es|Batch Phase: identifica la fase activa en el control de la receta"sv;

// ---- Total value and status ----

inline constexpr auto kTotalValueHelp =
    "The function block parameter totalizer value contains the value of   the actual totalized value in a vendor-specific or configuration-adjusted   engineering unit.  |de|Aktueller Wert des Zählwerks. Dieser Wert hat eine Herstellerspezifische   oder Konfigurationabhängige Einheit.  |fr|Valeur courante du compteur. Cette valeur possède une unité spécifique   au constructeur ou dépendante de la configuration.  |it|Valore attuale del contatore. Questo valore ha un'unità specifica   del produttore o che dipende dalla configurazione.  |es|Valor actual del totalizador. Contiene una unidad física especificada   por el fabricante o dependiente de la configuración. "sv;
// Unlike the shared status help, the totalizers' Spanish part has no full stop.
inline constexpr auto kTotalStatusHelp =
    "Contains the following states of quality: Good, Uncertain, Bad.  |de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  |fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  |it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  |es|Contienen los siguientes mensajes de estado cualitativo: bueno, inseguro, malo"sv;

// ---- Totalizer unit and controls ----

inline constexpr auto kUnitTotLabel =
    "Unit (Totalizer)  |de|Einheit (Zählwerk)  |fr|Unité (compteur)  |it|Unità (contatore)  |es|Unidad (totalizador)"sv;
inline constexpr auto kSetTotLabel =
    "Totalizer Value  |de|Zählwerkausgang  |fr|Sortie compteur  |it|Uscita contatore  |es|Valor totalizador"sv;
inline constexpr auto kSetTotHelp =
    "Start, reset or preset the totalizer  |de|Zählwerk starten, rücksetzen oder vorladen  |fr|Démarrer, remettre à zéro ou  prérégler le comptage  |it|Avvio, reset o preimpostazione del contatore"sv;
inline constexpr auto kModeTotLabel =
    "Mode  |de|Betriebsart  |fr|Mode   |it|Modo  |es|Modo"sv;
inline constexpr auto kModeTotHelp =
    "Operating mode switch for the totalizer.  |de|Betriebsartenschalter des Zählwerks.  |fr|Sélecteur du mode d'opération du compteur.  |it|Interruttore per le modalità d'esercizio del contatore.  |es|Conmutador de modos de operación del totalizador."sv;
inline constexpr auto kFailTotLabel =
    "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  |it|Comportamento in caso di caduta  |es|Comportamiento en caso de fallo"sv;
inline constexpr auto kFailTotHelp =
    "This parameter governs the behavior of the totalizer function during   the occurrence of a bad status. RUN: Totalizer not affected by bad   status of incoming values. HOLD: Totalizer frozen during occurrence   of bad status of incoming values. MEMORY: Totalizer works based on   the last incoming value with good status during occurrence of bad status.  |de|Dieser Parameter steuert das Verhalten des Zählwerks, wenn ein Wert   mit ungültigem Status ansteht. Betrieb: Zählwerk ignoriert ungültige   Stati der Eingangswerte. Halten: Zählwerk hält Wert bei ungültigen   Stati. Sicherer Betrieb: Zählwerk arbeitet nur auf Basis gültiger   Eingangswerte.  |fr|Ce paramètre commande le comportement du compteur lorsqu'une valeur   dont l'état n'est pas valable se présente. RUN Fonctionnement : le   compteur ignore les états non valables des valeurs d'entrée. Garder   HOLD : le compteur garde la valeur dans les états non valables. MEMORY   Sécurité: le compteur ne travaille que sur la base de valeurs d'entrée   correctes.  |it|Questo parametro determina il comportamento del contatore se è presente   un valore con uno stato non valido. Funzionamento: il contatore ignora   gli stati non validi dei valori di ingresso. Mantieni: il contatore   mantiene il valore in caso di stati non validi. Funzionamento di   sicurezza: il contatore lavora solo sulla base di valori di ingresso validi.  |es|Este parámetro gobierna el comportamiento del totalizador al presentarse   un valor no válido. EJECUCIÓN: el contador ignora el status no válido   de los valores entrantes. SUSPENSIÓN: el totalizador se paraliza   mientras persiste el estado no válido de los valores entrantes. SEGURIDAD:   el contador funciona sólo a base del último valor válido de entrada   mientras persiste el estado no válido."sv;
inline constexpr auto kPresetTotLabel =
    "Preset Value  |de|Vorladewert  |fr|Valeur d'initialisation  |it|Valore di preimpostazione  |es|Valor predeterminado"sv;
inline constexpr auto kPresetTotHelp =
    "Preset of the Totalizer Value.  |de|Startwert des Zählwerkausgangs.  |fr|Valeur de démarrage de la sortie compteur  |it|Valore iniziale dell'uscita contatore  |es|Predetermina el valor a la salida del totalizador"sv;
// The control values Reset and Preset are named like the procedures that write them.
inline constexpr auto kResetLabel =
    "Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset"sv;
inline constexpr auto kPresetLabel =
    "Preset  |de|Vorladen  |fr|Initialiser  |it|Preimposta  |es|Predeterminar"sv;

// ---- Alarm records: the texts of all four records, then each record's own ----

inline constexpr auto kStateLabel =
    "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status"sv;
inline constexpr auto kTimeStampLabel =
    "Time Stamp  |de|Zeitpunkt  |fr|Moment  |it|Data e ora  |es|Fecha y hora"sv;
inline constexpr auto kTimeStampHelp =
    "The time of day when a change in limit state was detected that was   unreported.  |de|Der Zeitpunkt einer Änderung des Grenzwertstatus, der ungemeldet war.  |fr|Moment d'une modification d'un état de valeur limite qui n'a pas   été signalé.  |it|Data e ora in cui si è verificato un cambiamento non segnalato dello   stato del valore limite .  |es|La fecha y hora en que se detectó un cambio de estado límite que   no se había declarado. "sv;
inline constexpr auto kCauseLabel =
    "Cause  |de|Ursache  |fr|Cause  |it|Causa  |es|Causa"sv;
inline constexpr auto kUnacknowledgedAlarmsLabel =
    "Unacknowledged Alarms  |de|Unquittierte Alarme  |fr|Alarme non validée  |it|Allarmi non confermati  |es|Alarmas ignoradas"sv;
inline constexpr auto kUnacknowledgedWarningsLabel =
    "Unacknowledged Warnings  |de|Unquittierte Warnungen  |fr|Messages non validés  |it|Avvisi non confermati  |es|Advertencias ignoradas"sv;
inline constexpr auto kAlarmValueLabel =
    "Alarm Output Value  |de|Alarm-Ausgangswert  |fr|Valeur de sortie d'alarme  |it|Valore di uscita allarme  |es|Valor de salida de la alarma"sv;
inline constexpr auto kWarningValueLabel =
    "Warning Output Value  |de|Warn-Ausgangswert  |fr|Valeur de sortie d'avertissement  |it|Valore di uscita avviso  |es|Valor de salida de advertencia"sv;
inline constexpr auto kNoAlarmText =
    "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma"sv;
inline constexpr auto kNoWarningText =
    "No Warning  |de|Keine Warnung  |fr|Pas de message  |it|Nessun avviso  |es|No advertencia"sv;

inline constexpr auto kHiHiStateHelp =
    "Status: The status for the upper alarm.  |de|Status: Der Status für den oberen Alarmgrenzwert.  |fr|Etat : Etat de la valeur d'alarme supérieure  |it|Stato: stato per il valore limite superiore allarme  |es|Status: El status del valor límite superior de la alarma."sv;
inline constexpr auto kHiHiLimitText =
    "Upper Limit Alarm  |de|Oberer Alarmgrenzwert  |fr|Limite d'alarme supérieure  |it|Valore limite superiore allarme   |es|Valor límite superior de la alarma"sv;
inline constexpr auto kHiHiSubcodeHelp =
    "Cause: The cause of the upper alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Überschreitung.  |fr|Cause : cause du dépassement de la valeur limite d'alarme   |it|Causa del superamento verso l'alto del valore limite allarme.  |es|Causa: la causa para haberse sobrepasado el valor límite de alarma   superior."sv;
inline constexpr auto kHiHiValueHelp =
    "Alarm Output Value: The output value at the time of the upper alarm  |de|Alarm-Ausgangswert: Der Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Überschreitung  |fr|Valeur de sortie d'alarme : valeur de sortie au moment du dépassement   de la valeur limite d'alarme  |it|Valore di uscita allarme: valore di uscita al momento del superamento   verso l'alto del valore limite allarme  |es|Valor inicial de la alarma: el valor de salida en el momento de sobrepasarse   el límite superior de la alarma "sv;

inline constexpr auto kHiStateHelp =
    "Status: The status for upper warning.  |de|Status: Der Status für den oberen Warngrenzwert.  |fr|Etat : Etat de la valeur d'avertissement inférieure  |it|Stato: Stato per il valore limite superiore avviso  |es|Status: El status del valor limite superior de advertencia. "sv;
inline constexpr auto kHiLimitText =
    "Upper Limit Warning  |de|Oberer Warngrenzwert  |fr|Limite d'avertissement supérieure  |it|Valore limite superiore avviso   |es|Valor límite superior de advertencia"sv;
inline constexpr auto kHiSubcodeHelp =
    "Cause: The cause of the upper warning.  |de|Ursache: Die Ursache der Warngrenz-Überschreitung.  |fr|Cause : cause du dépassement de la valeur limite d'avertissement  |it|Causa del superamento verso l'alto del valore limite avviso.  |es|Causa: la causa para haberse sobrepasado el valor límite de advertencia superior"sv;
inline constexpr auto kHiValueHelp =
    "Warning Output Value: The output value at the time of the upper warning  |de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Überschreitung  |fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   dépassement de la valeur limite d'avertissement  |it|Valore di uscita avviso: valore di uscita al momento del superamento   verso l'alto del valore limite avviso  |es|Valor inicial de advertencia: valor de salida en el momento de sobrepasarse   el límite superior de advertencia"sv;

inline constexpr auto kLoStateHelp =
    "Status: The status for lower warning.  |de|Status: Der Status für den unteren Warngrenzwert.  |fr|Etat : Etat de la valeur d'avertissement supérieure  |it|Stato: stato per il valore limite inferiore avviso  |es|Status: El status del valor límite inferior de advertencia."sv;
inline constexpr auto kLoLimitText =
    "Lower Limit Warning  |de|Unterer Warngrenzwert  |fr|Limite d'avertissement inférieure  |it|Valore limite inferiore avviso   |es|Valor límite inferior de advertencia"sv;
inline constexpr auto kLoSubcodeHelp =
    "Cause: The cause of the lower warning.  |de|Ursache: Die Ursache der Warngrenz-Unterschreitung.  |fr|Cause : cause du non dépassement de la valeur limite d'avertissement  |it|Causa del superamento verso il basso del valore limite avviso.  |es|Causa para haber quedado por debajo del valor límite inferior de   advertencia "sv;
inline constexpr auto kLoValueHelp =
    "Warning Output Value: The output value at the time of the lower warning  |de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Unterschreitung  |fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   passage en dessous de la valeur limite d'avertissement  |it|Valore di uscita avviso: valore di uscita al momento del superamento   verso il basso del valore limite avviso  |es|Valor inicial de advertencia: valor de salida en el momento que quedar   por debajo del límite inferior de advertencia."sv;

inline constexpr auto kLoLoStateHelp =
    "Status: The status for the lower alarm.  |de|Status: Der Status für den unteren Alarmgrenzwert.  |fr|Etat : Etat de la valeur d'alarme inférieure  |it|Stato: stato per il valore limite inferiore allarme  |es|Status: el status del valor límite inferior de la alarma. "sv;
inline constexpr auto kLoLoLimitText =
    "Lower Limit Alarm  |de|Unterer Alarmgrenzwert  |fr|Limite d'alarme inférieure  |it|Valore limite inferiore allarme   |es|Valor límite inferior de la alarma"sv;
inline constexpr auto kLoLoSubcodeHelp =
    "Cause: The cause of the lower alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Unterschreitung.  |fr|Cause : cause du non dépassement de la valeur limite d'alarme  |it|Causa del superamento verso il basso del valore limite allarme.  |es|Causa: la causa para haber quedado por debajo del valor límite inferior   de alarma. "sv;
inline constexpr auto kLoLoValueHelp =
    "Alarm Output Value: The output value at the time of the lower alarm  |de|Alarm-Ausgangswert: Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Unterschreitung  |fr|Valeur de sortie d'alarme : valeur de sortie au moment du passage   en dessous de la valeur limite d'alarme  |it|Valore di uscita allarme: valore di uscita al momento del superamento   verso il basso del valore limite d'allarme  |es|Valor inicial de la alarma: valor de salida en el momento que quedar   por debajo del límite inferior de alarma. "sv;

// ---- Views ----

inline constexpr auto kAlarmSummaryTitle =
    "Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada"sv;
inline constexpr auto kActualModeTitle =
    "Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |es|Modo actual"sv;
inline constexpr auto kOutputValueTitle =
    "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida"sv;
inline constexpr auto kLoLoStateTitle =
    "Status Lower Limit Alarm  |de|Status Unterer Alarmgrenzwert  |fr|Etat Limite d'alarme inférieure  |it|Stato Valore limite inferiore allarme  |es|Status Valor límite inferior de la alarma"sv;
inline constexpr auto kLoStateTitle =
    "Status Lower Limit Warning  |de|Status Unterer Warngrenzwert  |fr|Etat Limite d'avertissement inférieure  |it|Stato Valore limite inferiore avviso  |es|Status Valor límite inferior de advertencia"sv;
inline constexpr auto kHiStateTitle =
    "Status Upper Limit Warning  |de|Status Oberer Warngrenzwert  |fr|Etat Limite d'avertissement supérieure  |it|Stato Valore limite superiore avviso  |es|Status Valor límite superior de advertencia"sv;
inline constexpr auto kHiHiStateTitle =
    "Status Upper Limit Alarm  |de|Status Oberer Alarmgrenzwert  |fr|Etat Limite d'alarme supérieure  |it|Stato Valore limite superiore allarme  |es|Status Valor límite superior de la alarma"sv;
inline constexpr auto kLoLoValueTitle =
    "Output Value Lower Alarm  |de|Ausgangswert Alarm Unten  |fr|Valeur de sortie d'alarme inférieure  |it|Valore di uscita inferiore allarme  |es|Valor de salida inferior de la alarma"sv;
inline constexpr auto kLoValueTitle =
    "Output Value Lower Warning  |de|Ausgangswert Warnung Unten  |fr|Valeur de sortie d'avertissement inférieure  |it|Valore di uscita inferiore avviso  |es|Valor de salida inferior de advertencia"sv;
inline constexpr auto kHiValueTitle =
    "Output Value Upper Warning  |de|Ausgangswert Warnung Oben  |fr|Valeur de sortie d'avertissement supérieure  |it|Valore di uscita superiore  avviso  |es|Valor de salida superior de advertencia"sv;
inline constexpr auto kHiHiValueTitle =
    "Output Value Upper Alarm  |de|Ausgangswert Alarm Oben  |fr|Valeur de sortie d'alarme supérieure  |it|Valore di uscita superiore allarme  |es|Valor de salida superior de la alarma"sv;
inline constexpr auto kHiHiAlarmTitle =
    "Upper Limit Alarm  |de|Alarmgrenze Oben  |fr|Limite d'alarme supérieure  |it|Limite allarme superiore  |es|Límite superior de alarma"sv;
inline constexpr auto kHiAlarmTitle =
    "Upper Limit Warning  |de|Warngrenze Oben  |fr|Limite d'avertissement supérieure  |it|Limite di avviso superiore  |es|Límite superior de advertencia"sv;
inline constexpr auto kLoAlarmTitle =
    "Lower Limit Warning  |de|Warngrenze Unten  |fr|Limite d'avertissement inférieure  |it|Limite di avviso inferiore  |es|Límite inferior de advertencia"sv;
inline constexpr auto kLoLoAlarmTitle =
    "Lower Limit Alarm  |de|Alarmgrenze Unten  |fr|Limite d'alarme inférieure  |it|Limite allarme inferiore  |es|Límite inferior de alarma"sv;
inline constexpr auto kTotalizerValueTitle =
    "Totalizer Value  |de|Zählwerkausgang  |fr|Sortie compteur  |it|Uscita contatore  |es|Salida totalizador"sv;
inline constexpr auto kOutputTitle =
    "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida"sv;
inline constexpr auto kInputTitle =
    "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada"sv;
inline constexpr auto kOutputSimulationTitle =
    "Simulation (Output)  |de|Simulation (Ausgang)  |fr|Simulation (Sortie)  |it|Simulazione (uscita)  |es|Simulación (salida)"sv;
inline constexpr auto kBatchInformationTitle =
    "Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  |es|Información batch"sv;
inline constexpr auto kOutputLimitsTitle =
    "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  |es|Límites de salida"sv;
inline constexpr auto kTotalizerSimulationTitle =
    "Simulation (Totalizer)  |de|Simulation (Zählwerk)  |fr|Simulation (Compteur)  |it|Simulazione (contatore)  |es|Simulación (Totalizador)"sv;

// ---- Procedures ----

// Messages shown while a procedure runs; tagged unlike the labels.
inline constexpr auto kResetMessage =
    "Reset|de|Rücksetzen|fr|Remise à zéro|it|Reset|sp|Reset"sv;
inline constexpr auto kPresetMessage =
    "Preset|de|Vorladen|fr|Initialiser|it|Preimposta|sp|Predeterminar"sv;

// ---- Lists ----

// Profile revisions: major number x 256 + minor number.
inline constexpr EnumRow kProfileRevisions[] = {
    {602, "2.90"sv, ""sv}, {603, "2.91"sv, ""sv}, {604, "2.92"sv, ""sv}, {605, "2.93"sv, ""sv},
    {606, "2.94"sv, ""sv}, {607, "2.95"sv, ""sv}, {608, "2.96"sv, ""sv}, {609, "2.97"sv, ""sv},
    {610, "2.98"sv, ""sv}, {611, "2.99"sv, ""sv}, {768, "3.0"sv, ""sv},
};

// Automatic, manual and out of service.
inline constexpr EnumRow kModes[] = {shared::kModeCodes[1], shared::kModeCodes[2], shared::kModeCodes[4]};

// The alarm sums' bits: the four limits, then the parameter modification.
inline constexpr EnumRow kAlarmSumBits[] = {
    {512, kHiHiLimitText, ""sv},
    {1024, kHiLimitText, ""sv},
    {2048, kLoLoLimitText, ""sv},
    {4096, kLoLimitText, ""sv},
    shared::kAlarmSumCodes[1],
};

// Quality codes offered while the block is in MAN: all but "not connected" and "last usable
// value (no comm.)", which only the device reports.
inline constexpr std::span<const EnumRow> kManualQualityHead = std::span(shared::kStatusQuality).first(19);
inline constexpr std::span<const EnumRow> kManualQualityMiddle = std::span(shared::kStatusQuality).subspan(20, 2);
inline constexpr std::span<const EnumRow> kManualQualityTail = std::span(shared::kStatusQuality).subspan(23, 2);

// A good quality has no limit underflow or overflow: OK and constant only.
inline constexpr std::span<const EnumRow> kLimitOk = std::span(shared::kStatusLimit).first(1);
inline constexpr std::span<const EnumRow> kLimitConstant = std::span(shared::kStatusLimit).subspan(3, 1);

inline constexpr EnumRow kSetTotValues[] = {
    {0, "Totalize  |de|Zählen  |fr|Compter  |it|Contatore"sv, ""sv},
    {1, kResetLabel, ""sv},
    {2, kPresetLabel, ""sv},
};
inline constexpr EnumRow kModeTotValues[] = {
    {0, "Pos. and neg. values  |de|Pos. und neg. Werte  |fr|Valeurs positives et négatives  |it|Valori positivi e negativi  |es|Valores pos. y neg."sv, ""sv},
    {1, "Positive values only  |de|Nur positive Werte  |fr|Uniquement valeurs positives  |it|Solo valori positivi  |es|Sólo valores positivos"sv, ""sv},
    {2, "Negative values only  |de|Nur negative Werte  |fr|Uniquement valeurs négatives  |it|Solo valori negativi  |es|Sólo valores negativos"sv, ""sv},
    {3, "Hold Count  |de|Zählstand halten  |fr|Stopper l'état du compteur  |it|Mantenere valore di conteggio  |es|Suspender conteo"sv, ""sv},
};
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
inline constexpr auto kUsTonSymbol = "ton"sv;
inline constexpr auto kUsTonHelp = " enum_tons_US_help"sv;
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
inline constexpr EnumRow kCorrectedVolumeUnits[] = {
    {1531, "Nl"sv, "Nl"sv},
    {1521, "Nm³"sv, "Nm³"sv},
    {1526, "Sm³"sv, "Sm³"sv},
    {1053, "SCF"sv, "SCF"sv},
};

// clang-format on

}  // namespace dtm::items::totalizer
