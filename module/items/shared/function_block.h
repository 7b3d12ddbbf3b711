// Texts and lists that every function block shows (the analog input blocks and the totalizers):
// header record, batch information, alarm records and the views over them.
#pragma once

#include <string_view>

#include "items/shared/standard_block.h"

namespace dtm::items::shared {

using namespace std::string_view_literals;

// clang-format off

// The help of a function block's output status, quality and limit alike. Unlike the transducer's
// status help, its Spanish part reads "Contienen" and has no full stop.
inline constexpr auto kOutputStatusHelp =
    "Contains the following states of quality: Good, Uncertain, Bad.  |de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  |fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  |it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  |es|Contienen los siguientes mensajes de estado cualitativo: bueno, inseguro, malo"sv;
// A title text in the layout every constant here uses: the English part comes first with no
// marker, then each further part opens with two spaces and a |xx| marker naming its language. The
// sv suffix makes it a std::string_view over a literal, so it stays valid for the whole program
// and can sit in constexpr tables.
inline constexpr auto kOutputValueTitle =
    "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida"sv;
// A title text whose German, French, Italian and Spanish parts name a grouped or summed alarm, the
// same wording the alarm sum texts in lists.h use.
inline constexpr auto kAlarmSummaryTitle =
    "Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada"sv;
// The only enumerator, under value 2, of the block object variable that functionBlockHeaderMembers
// builds. Its German part keeps the English term.
inline constexpr auto kFunctionBlockObject =
    "Function Block  |de|Function Block  |fr|Bloc fonctionnel  |it|Blocco funzionale  |es|Bloque de función"sv;
// A title text paired with kOutputTitle below. Each language part of both texts is a single word.
inline constexpr auto kInputTitle =
    "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada"sv;
// The counterpart of kInputTitle, in the same five-part layout.
inline constexpr auto kOutputTitle =
    "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida"sv;
// The help that goes with kParentClassLabel. The label is shared in lists.h, while function blocks
// take this help from here.
inline constexpr auto kFunctionBlockParentClassHelp =
    "Parent Class: Defines the function block parent class (Input, Output,   Control etc.).  |de|Hauptklasse: Bestimmt die Hauptklasse des Function Block (Eingang,   Ausgang, Steuerung usw.).  |fr|Catégorie principale : définit la catégorie principale du bloc de   fonctions (entrée, sortie, élément de réglage, etc.).  |it|Classe principale: determina la classe principale del blocco funzionale   (ingresso, uscita, elemento di posizionamento etc)  |es|Clase principal: define la clase principal del bloque de función   (entrada, salida, control, etc.)"sv;
// The help that goes with kClassLabel from lists.h. Its examples name input classes such as Analog
// Input and Discrete Input.
inline constexpr auto kFunctionBlockClassHelp =
    "Class: Defines the function block class (Analog Input, Discrete Input etc.).  |de|Klasse: Bestimmt die Klasse des Function Block (Analogeingang, Diskreter   Eingang usw.).  |fr|Catégorie : définit la catégorie principale du bloc de fonctions   (entrée analogique, entrée TOR, etc.)  |it|Classe: determina la funzione del blocco funzionale (ingresso analogico,   ingresso digitale etc.)  |es|Clase: Define la clase del bloque de función (entrada analógica,   entrada digital, etc.)."sv;
// The text of bit 512 (1 << 9) in kFunctionBlockAlarmSumBits and of state 1 in kHiHiAlarmRecord.
// The alarm sum and the hi-hi record therefore show the same words.
inline constexpr auto kUpperLimitAlarm =
    "Upper Limit Alarm  |de|Oberer Alarmgrenzwert  |fr|Limite d'alarme supérieure  |it|Valore limite superiore allarme   |es|Valor límite superior de la alarma"sv;
// The text of bit 1024 (1 << 10) in the alarm sum list and of state 1 in kHiAlarmRecord.
inline constexpr auto kUpperLimitWarning =
    "Upper Limit Warning  |de|Oberer Warngrenzwert  |fr|Limite d'avertissement supérieure  |it|Valore limite superiore avviso   |es|Valor límite superior de advertencia"sv;
// The text of bit 4096 (1 << 12) in the alarm sum list and of state 1 in kLoAlarmRecord. The list
// gives 2048 to the lower alarm and 4096 to this lower warning, the reverse of the order in which
// the two are declared here.
inline constexpr auto kLowerLimitWarning =
    "Lower Limit Warning  |de|Unterer Warngrenzwert  |fr|Limite d'avertissement inférieure  |it|Valore limite inferiore avviso   |es|Valor límite inferior de advertencia"sv;
// The text of bit 2048 (1 << 11) in the alarm sum list and of state 1 in kLoLoAlarmRecord.
inline constexpr auto kLowerLimitAlarm =
    "Lower Limit Alarm  |de|Unterer Alarmgrenzwert  |fr|Limite d'alarme inférieure  |it|Valore limite inferiore allarme   |es|Valor límite inferior de la alarma"sv;
// Its English and French match kUpperLimitAlarm, but its German, Italian and Spanish wording
// differs. Swapping the two constants would change those translations.
inline constexpr auto kHiHiLimLabel =
    "Upper Limit Alarm  |de|Alarmgrenze Oben  |fr|Limite d'alarme supérieure  |it|Limite allarme superiore  |es|Límite superior de alarma"sv;
// The warning counterpart of kHiHiLimLabel. Its English matches kUpperLimitWarning, but its German
// reads Warngrenze Oben instead of Oberer Warngrenzwert.
inline constexpr auto kHiLimLabel =
    "Upper Limit Warning  |de|Warngrenze Oben  |fr|Limite d'avertissement supérieure  |it|Limite di avviso superiore  |es|Límite superior de advertencia"sv;
// Its English matches kLowerLimitWarning, while its German, Italian and Spanish wording differs
// from that constant.
inline constexpr auto kLoLimLabel =
    "Lower Limit Warning  |de|Warngrenze Unten  |fr|Limite d'avertissement inférieure  |it|Limite di avviso inferiore  |es|Límite inferior de advertencia"sv;
// Its English matches kLowerLimitAlarm, while its German, Italian and Spanish wording differs from
// that constant.
inline constexpr auto kLoLoLimLabel =
    "Lower Limit Alarm  |de|Alarmgrenze Unten  |fr|Limite d'alarme inférieure  |it|Limite allarme inferiore  |es|Límite inferior de alarma"sv;
// Unlike most texts here, the batch labels carry no |de| part, and they repeat the English term in
// French, Italian and Spanish.
inline constexpr auto kBatchIdLabel =
    "Batch ID  |fr|Batch ID  |it|Batch ID  |es|Batch ID"sv;
// Same layout as kBatchIdLabel: four parts, no German part.
inline constexpr auto kBatchUnitLabel =
    "Batch Unit  |fr|Batch Unit  |it|Batch Unit  |es|Batch Unit"sv;
// Same four-part layout as the other batch labels.
inline constexpr auto kBatchOperationLabel =
    "Batch Operation  |fr|Batch Operation  |it|Batch Operation  |es|Batch Operation"sv;
// Same four-part layout as the other batch labels.
inline constexpr auto kBatchPhaseLabel =
    "Batch Phase  |fr|Batch Phase  |it|Batch Phase  |es|Batch Phase"sv;
// The help for kBatchIdLabel. Unlike its label, it does have a German part. The German, Italian
// and Spanish parts begin by repeating the label name, which the English part does not.
inline constexpr auto kBatchIdHelp =
    "Identifies a certain batch to allow assignment of equipment-related   information (e.g. faults, alarms ...) to the batch.  |de|Batch ID: identifiziert eine bestimmte Charge, um eine Zuweisung   der gerätespezifischen Information (z. B. Fehler, Alarme,...) zu   erlauben.  |fr|Identifie un lot pour permettre l'affectation des informations spécifiques   à l'appareil (par ex. erreurs, alarmes,...).  |it|Batch ID: identifica un determinato batch, che permette la trasmissione   di informazioni specifiche del dispositivo (ad es. guasti, allarmi....).  |es|Batch ID: identifica una receta determinada que permite la asignación   de la información específica del aparato (p.ej. fallos, alarmas, ...)"sv;
// The help for kBatchUnitLabel. It has five parts although its label has four.
inline constexpr auto kBatchUnitHelp =
    "Identifies the active Control Recipe Unit Procedure or the related   Unit (e.g. reactor, centrifuge, drier).  |de|Batch Unit: identifiziert das aktive Steuerrezeptverfahren oder die   zugeordnete Einheit (z. B. Reaktor, Zentrifuge, Trockner).  |fr|Identifie la procédure de recette de commande active ou l'entité   associée (par ex. réacteur, centrifigeuse, séchoir).  |it|Batch Unit: identifica la procedura attiva del programma di controllo   sull'unità assegnata (ad es. reattore, centrifuga, essiccatore).  |es|Batch Unit: identifica el proceso activo en la unidad de control   de la receta o la unidad correspondiente (p.ej. reactor, centrífuga,   secadora)."sv;
// The help for kBatchOperationLabel, in the same five-part layout as the other batch helps.
inline constexpr auto kBatchOperationHelp =
    "Identifies the active Control Recipe Operation.  |de|Batch Operation: identifiziert die aktive Steuerrezeptbedienung.  |fr|Identifie l'opération de recette de commande active.  |it|Batch Operation: identifica l'uso attivo del programma di controllo.  |es|Batch Operation: identifica la operación activa en el control de   la receta."sv;
// The help for kBatchPhaseLabel. Its French, Italian and Spanish parts end without a full stop,
// while the English and German parts have one.
inline constexpr auto kBatchPhaseHelp =
    "Identifies the active Control Recipe Phase.  |de|Batch Phase: identifiziert die aktive Steuerrezeptphase.  |fr|Identifie la phase de recette de commande active  |it|Batch Phase: identifica la fase attiva del programma di controllo  |es|Batch Phase: identifica la fase activa en el control de la receta"sv;
// The first of four status member texts, each formed from Status plus the limit name. They run
// hi-hi, hi, lo, lo-lo, the same order in which functionBlockAlarmRecords joins the records.
inline constexpr auto kHiHiStateMember =
    "Status Upper Limit Alarm  |de|Status Oberer Alarmgrenzwert  |fr|Etat Limite d'alarme supérieure  |it|Stato Valore limite superiore allarme  |es|Status Valor límite superior de la alarma"sv;
// The status member text for the upper warning, between the hi-hi and lo texts.
inline constexpr auto kHiStateMember =
    "Status Upper Limit Warning  |de|Status Oberer Warngrenzwert  |fr|Etat Limite d'avertissement supérieure  |it|Stato Valore limite superiore avviso  |es|Status Valor límite superior de advertencia"sv;
// The status member text for the lower warning.
inline constexpr auto kLoStateMember =
    "Status Lower Limit Warning  |de|Status Unterer Warngrenzwert  |fr|Etat Limite d'avertissement inférieure  |it|Stato Valore limite inferiore avviso  |es|Status Valor límite inferior de advertencia"sv;
// The status member text for the lower alarm, last of the four.
inline constexpr auto kLoLoStateMember =
    "Status Lower Limit Alarm  |de|Status Unterer Alarmgrenzwert  |fr|Etat Limite d'alarme inférieure  |it|Stato Valore limite inferiore allarme  |es|Status Valor límite inferior de la alarma"sv;
// The first of four value member texts, one per limit like the status members. Here the English
// puts Upper or Lower before Alarm or Warning.
inline constexpr auto kHiHiValueMember =
    "Output Value Upper Alarm  |de|Ausgangswert Alarm Oben  |fr|Valeur de sortie d'alarme supérieure  |it|Valore di uscita superiore allarme  |es|Valor de salida superior de la alarma"sv;
// The value member text for the upper warning.
inline constexpr auto kHiValueMember =
    "Output Value Upper Warning  |de|Ausgangswert Warnung Oben  |fr|Valeur de sortie d'avertissement supérieure  |it|Valore di uscita superiore  avviso  |es|Valor de salida superior de advertencia"sv;
// The value member text for the lower warning.
inline constexpr auto kLoValueMember =
    "Output Value Lower Warning  |de|Ausgangswert Warnung Unten  |fr|Valeur de sortie d'avertissement inférieure  |it|Valore di uscita inferiore avviso  |es|Valor de salida inferior de advertencia"sv;
// The value member text for the lower alarm, last of the four.
inline constexpr auto kLoLoValueMember =
    "Output Value Lower Alarm  |de|Ausgangswert Alarm Unten  |fr|Valeur de sortie d'alarme inférieure  |it|Valore di uscita inferiore allarme  |es|Valor de salida inferior de la alarma"sv;
// A title text whose parts all keep the word Simulation and add Output in brackets.
inline constexpr auto kSimulationOutputTitle =
    "Simulation (Output)  |de|Simulation (Ausgang)  |fr|Simulation (Sortie)  |it|Simulazione (uscita)  |es|Simulación (salida)"sv;
// A title text that, unlike the batch labels above, has a German part.
inline constexpr auto kBatchInformationTitle =
    "Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  |es|Información batch"sv;
// A title text in the usual five-part layout.
inline constexpr auto kOutputLimitsTitle =
    "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  |es|Límites de salida"sv;
// The label of the unacknowledged variable in the hi-hi and lo-lo records.
// kUnacknowledgedWarningsLabel serves the hi and lo records.
inline constexpr auto kUnacknowledgedAlarmsLabel =
    "Unacknowledged Alarms  |de|Unquittierte Alarme  |fr|Alarme non validée  |it|Allarmi non confermati  |es|Alarmas ignoradas"sv;
// The label of the unacknowledged variable in kHiAlarmRecord and kLoAlarmRecord.
inline constexpr auto kUnacknowledgedWarningsLabel =
    "Unacknowledged Warnings  |de|Unquittierte Warnungen  |fr|Messages non validés  |it|Avvisi non confermati  |es|Advertencias ignoradas"sv;
// The label of the time stamp variable in all four records, each of which uses kTimeStampHelp as
// its help.
inline constexpr auto kTimeStampLabel =
    "Time Stamp  |de|Zeitpunkt  |fr|Moment  |it|Data e ora  |es|Fecha y hora"sv;
// The label of the cause variable in all four records. Only the cause help differs from record to
// record.
inline constexpr auto kCauseLabel =
    "Cause  |de|Ursache  |fr|Cause  |it|Causa  |es|Causa"sv;
// The value label of the hi-hi and lo-lo records.
inline constexpr auto kAlarmValueLabel =
    "Alarm Output Value  |de|Alarm-Ausgangswert  |fr|Valeur de sortie d'alarme  |it|Valore di uscita allarme  |es|Valor de salida de la alarma"sv;
// The value label of the hi and lo records.
inline constexpr auto kWarningValueLabel =
    "Warning Output Value  |de|Warn-Ausgangswert  |fr|Valeur de sortie d'avertissement  |it|Valore di uscita avviso  |es|Valor de salida de advertencia"sv;
// The one help for every record's time stamp. It names no particular limit, so alarmRecord uses it
// directly rather than taking it from AlarmRecordTexts.
inline constexpr auto kTimeStampHelp =
    "The time of day when a change in limit state was detected that was   unreported.  |de|Der Zeitpunkt einer Änderung des Grenzwertstatus, der ungemeldet war.  |fr|Moment d'une modification d'un état de valeur limite qui n'a pas   été signalé.  |it|Data e ora in cui si è verificato un cambiamento non segnalato dello   stato del valore limite .  |es|La fecha y hora en que se detectó un cambio de estado límite que   no se había declarado. "sv;
// The state help of the hi-hi record, whose state shows kNoAlarm at 0 and kUpperLimitAlarm at 1.
inline constexpr auto kHiHiStateHelp =
    "Status: The status for the upper alarm.  |de|Status: Der Status für den oberen Alarmgrenzwert.  |fr|Etat : Etat de la valeur d'alarme supérieure  |it|Stato: stato per il valore limite superiore allarme  |es|Status: El status del valor límite superior de la alarma."sv;
// The cause help of the hi-hi record. The cause is a plain unsigned variable with no enumerators,
// so this help is the only text it carries beyond its label.
inline constexpr auto kHiHiSubcodeHelp =
    "Cause: The cause of the upper alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Überschreitung.  |fr|Cause : cause du dépassement de la valeur limite d'alarme   |it|Causa del superamento verso l'alto del valore limite allarme.  |es|Causa: la causa para haberse sobrepasado el valor límite de alarma   superior."sv;
// The value help of the hi-hi record, for its float value variable.
inline constexpr auto kHiHiValueHelp =
    "Alarm Output Value: The output value at the time of the upper alarm  |de|Alarm-Ausgangswert: Der Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Überschreitung  |fr|Valeur de sortie d'alarme : valeur de sortie au moment du dépassement   de la valeur limite d'alarme  |it|Valore di uscita allarme: valore di uscita al momento del superamento   verso l'alto del valore limite allarme  |es|Valor inicial de la alarma: el valor de salida en el momento de sobrepasarse   el límite superior de la alarma "sv;
// The state help of the hi record, whose state reads kNoWarning at 0 and kUpperLimitWarning at 1.
inline constexpr auto kHiStateHelp =
    "Status: The status for upper warning.  |de|Status: Der Status für den oberen Warngrenzwert.  |fr|Etat : Etat de la valeur d'avertissement inférieure  |it|Stato: Stato per il valore limite superiore avviso  |es|Status: El status del valor limite superior de advertencia. "sv;
// The cause help of the hi record.
inline constexpr auto kHiSubcodeHelp =
    "Cause: The cause of the upper warning.  |de|Ursache: Die Ursache der Warngrenz-Überschreitung.  |fr|Cause : cause du dépassement de la valeur limite d'avertissement  |it|Causa del superamento verso l'alto del valore limite avviso.  |es|Causa: la causa para haberse sobrepasado el valor límite de advertencia superior"sv;
// The value help of the hi record, paired with kWarningValueLabel.
inline constexpr auto kHiValueHelp =
    "Warning Output Value: The output value at the time of the upper warning  |de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Überschreitung  |fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   dépassement de la valeur limite d'avertissement  |it|Valore di uscita avviso: valore di uscita al momento del superamento   verso l'alto del valore limite avviso  |es|Valor inicial de advertencia: valor de salida en el momento de sobrepasarse   el límite superior de advertencia"sv;
// The state help of the lo record, whose state reads kNoWarning at 0 and kLowerLimitWarning at 1.
inline constexpr auto kLoStateHelp =
    "Status: The status for lower warning.  |de|Status: Der Status für den unteren Warngrenzwert.  |fr|Etat : Etat de la valeur d'avertissement supérieure  |it|Stato: stato per il valore limite inferiore avviso  |es|Status: El status del valor límite inferior de advertencia."sv;
// The cause help of the lo record.
inline constexpr auto kLoSubcodeHelp =
    "Cause: The cause of the lower warning.  |de|Ursache: Die Ursache der Warngrenz-Unterschreitung.  |fr|Cause : cause du non dépassement de la valeur limite d'avertissement  |it|Causa del superamento verso il basso del valore limite avviso.  |es|Causa para haber quedado por debajo del valor límite inferior de   advertencia "sv;
// The value help of the lo record, paired with kWarningValueLabel.
inline constexpr auto kLoValueHelp =
    "Warning Output Value: The output value at the time of the lower warning  |de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Unterschreitung  |fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   passage en dessous de la valeur limite d'avertissement  |it|Valore di uscita avviso: valore di uscita al momento del superamento   verso il basso del valore limite avviso  |es|Valor inicial de advertencia: valor de salida en el momento que quedar   por debajo del límite inferior de advertencia."sv;
// The state help of the lo-lo record, whose state reads kNoAlarm at 0 and kLowerLimitAlarm at 1.
inline constexpr auto kLoLoStateHelp =
    "Status: The status for the lower alarm.  |de|Status: Der Status für den unteren Alarmgrenzwert.  |fr|Etat : Etat de la valeur d'alarme inférieure  |it|Stato: stato per il valore limite inferiore allarme  |es|Status: el status del valor límite inferior de la alarma. "sv;
// The cause help of the lo-lo record.
inline constexpr auto kLoLoSubcodeHelp =
    "Cause: The cause of the lower alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Unterschreitung.  |fr|Cause : cause du non dépassement de la valeur limite d'alarme  |it|Causa del superamento verso il basso del valore limite allarme.  |es|Causa: la causa para haber quedado por debajo del valor límite inferior   de alarma. "sv;
// The value help of the lo-lo record, paired with kAlarmValueLabel.
inline constexpr auto kLoLoValueHelp =
    "Alarm Output Value: The output value at the time of the lower alarm  |de|Alarm-Ausgangswert: Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Unterschreitung  |fr|Valeur de sortie d'alarme : valeur de sortie au moment du passage   en dessous de la valeur limite d'alarme  |it|Valore di uscita allarme: valore di uscita al momento del superamento   verso il basso del valore limite d'allarme  |es|Valor inicial de la alarma: valor de salida en el momento que quedar   por debajo del límite inferior de alarma. "sv;
// The value-0 state text of the hi and lo records. The hi-hi and lo-lo records use kNoAlarm from
// lists.h instead.
inline constexpr auto kNoWarning =
    "No Warning  |de|Keine Warnung  |fr|Pas de message  |it|Nessun avviso  |es|No advertencia"sv;

// ---- Lists ----

// AUTO, MAN and out of service; the permitted mode offers the same codes as bits.
inline constexpr EnumRow kFunctionBlockModes[] = {kModeCodes[1], kModeCodes[2], kModeCodes[4]};

// The limit alarms and warnings, then the parameter modification.
inline constexpr EnumRow kFunctionBlockAlarmSumBits[] = {
    {512, kUpperLimitAlarm, ""sv},
    {1024, kUpperLimitWarning, ""sv},
    {2048, kLowerLimitAlarm, ""sv},
    {4096, kLowerLimitWarning, ""sv},
    kAlarmSumCodes[1],
};

// Major revision times 256 plus minor revision.
inline constexpr EnumRow kFunctionBlockProfileRevisions[] = {
    {602, "2.90"sv, ""sv}, {603, "2.91"sv, ""sv}, {604, "2.92"sv, ""sv}, {605, "2.93"sv, ""sv},
    {606, "2.94"sv, ""sv}, {607, "2.95"sv, ""sv}, {608, "2.96"sv, ""sv}, {609, "2.97"sv, ""sv},
    {610, "2.98"sv, ""sv}, {611, "2.99"sv, ""sv}, {768, "3.0"sv, ""sv},
};

// clang-format on

// AUTO, MAN and out of service in every mode; the limit alarms and warnings in the alarm sums.
inline constexpr StandardParameterForm kFunctionBlockStandardParameters = {
    .strategyDefault = 0,
    .alertKeyDefault = 0,
    .targetModes = kFunctionBlockModes,
    .normalModes = kFunctionBlockModes,
    .normalModeMaxIndex = 0,
    .normalModeDefault = 8,
    .alarmSumMaxBitIndex = 32768,
    .modes = kFunctionBlockModes,
    .alarmSumBits = kFunctionBlockAlarmSumBits,
};

// The header members every function block fills alike beside the shared ones: its object,
// profile, profile revision and number of parameters.
constexpr auto functionBlockHeaderMembers(const StandardBlockIds& id) {
    using namespace forms;
    // Joins three read-only enumerated variables, written out inline, with the parameter count
    // that headerUnsigned builds. Each variable's steps start at item(id) and run to
    // handling(Read). The object offers only value 2, kFunctionBlockObject. The profile offers
    // every row of kProfiles, and 16514 is the Simple Class B row there. The profile revision
    // defaults to 768, the 3.0 row, since 3 * 256 + 0 = 768; likewise 2.90 gives 2 * 256 + 90 =
    // 602.
    return join(std::to_array<Step>({
                    item(id.blk_object), label(kBlockObjectLabel), help(kBlockObjectHelp), cls(kContained),
                        enumType(1, 2), enumerator(2, kFunctionBlockObject), handling(Read),
                    item(id.blk_profile), label(kProfileLabel), help(kProfileHelp), cls(kContained),
                        enumType(2, 16514), enumerators(kProfiles), handling(Read),
                    item(id.blk_profile_rev), label(kProfileRevisionLabel), help(kProfileRevisionHelp),
                        cls(kContained), enumType(2, 0), defaultValue(v(768)),
                        enumerators(kFunctionBlockProfileRevisions), handling(Read),
                }),
                headerUnsigned(id.blk_num_parameters, kNumParametersLabel, kNumParametersHelp, 2));
}

// One alarm record's texts that the other three records do not share.
struct AlarmRecordTexts {
    // The four records below set these fields by position, and all seven share one type.
    // Reordering the fields here or in those initializers swaps texts with no compile error.
    // stateHelp, noAlarm and limit feed the state variable; valueLabel and valueHelp feed the
    // value variable.
    std::string_view unacknowledgedLabel, stateHelp, noAlarm, limit, subcodeHelp, valueLabel, valueHelp;
};

// The alarm records (hi-hi and lo-lo) take kUnacknowledgedAlarmsLabel, kNoAlarm and
// kAlarmValueLabel. The warning records take the warning counterparts.
inline constexpr AlarmRecordTexts kHiHiAlarmRecord = {kUnacknowledgedAlarmsLabel, kHiHiStateHelp, kNoAlarm,
                                                      kUpperLimitAlarm, kHiHiSubcodeHelp, kAlarmValueLabel,
                                                      kHiHiValueHelp};
// A warning record: kNoWarning at state 0 and kUpperLimitWarning at state 1.
inline constexpr AlarmRecordTexts kHiAlarmRecord = {kUnacknowledgedWarningsLabel, kHiStateHelp, kNoWarning,
                                                    kUpperLimitWarning, kHiSubcodeHelp, kWarningValueLabel,
                                                    kHiValueHelp};
// A warning record: kNoWarning at state 0 and kLowerLimitWarning at state 1.
inline constexpr AlarmRecordTexts kLoAlarmRecord = {kUnacknowledgedWarningsLabel, kLoStateHelp, kNoWarning,
                                                    kLowerLimitWarning, kLoSubcodeHelp, kWarningValueLabel,
                                                    kLoValueHelp};
// An alarm record, like hi-hi, but with the lower-limit alarm text at state 1.
inline constexpr AlarmRecordTexts kLoLoAlarmRecord = {kUnacknowledgedAlarmsLabel, kLoLoStateHelp, kNoAlarm,
                                                      kLowerLimitAlarm, kLoLoSubcodeHelp, kAlarmValueLabel,
                                                      kLoLoValueHelp};

// One alarm record's five read-only variables.
constexpr auto alarmRecord(const AlarmRecordTexts& r, Id unacknowledged, Id state, Id timeStamp, Id subcode,
                           Id value) {
    using namespace forms;
    // Builds five dynamic, read-only variables in a fixed order: unacknowledged, state, time
    // stamp, cause and value. Only the state is enumerated: 0 shows r.noAlarm and is its default,
    // and 1 shows r.limit. For kHiAlarmRecord that gives No Warning and Upper Limit Warning. The
    // unacknowledged variable gets a help of a single space. The status, time stamp and cause
    // labels are the same for every record.
    return std::to_array<Step>({
        item(unacknowledged), label(r.unacknowledgedLabel), help(" "sv), cls(kDynamic, kContained), unsignedType(1),
            handling(Read),
        item(state), label(kStatusLimitLabel), help(r.stateHelp), cls(kDynamic, kContained), enumType(1, 0),
            defaultValue(v(0)), enumerator(0, r.noAlarm), enumerator(1, r.limit), handling(Read),
        item(timeStamp), label(kTimeStampLabel), help(kTimeStampHelp), cls(kDynamic, kContained), timeStampType(),
            handling(Read),
        item(subcode), label(kCauseLabel), help(r.subcodeHelp), cls(kDynamic, kContained), unsignedType(2),
            handling(Read),
        item(value), label(r.valueLabel), help(r.valueHelp), cls(kDynamic, kContained), floatType(), handling(Read),
    });
}

// The four alarm records of any block's id row whose fields carry the record names.
template <class Ids>
constexpr auto functionBlockAlarmRecords(const Ids& id) {
    // Ids must have all twenty fields, the five suffixes under each of the hi_hi_alm_, hi_alm_,
    // lo_alm_ and lo_lo_alm_ prefixes; an id row missing any of them fails to compile. The records
    // join in hi-hi, hi, lo, lo-lo order, giving 20 variables. Each call must pass its ids in the
    // order alarmRecord takes them, because all are of type Id and a swap would not be caught.
    return join(alarmRecord(kHiHiAlarmRecord, id.hi_hi_alm_unacknowledged, id.hi_hi_alm_state,
                            id.hi_hi_alm_time_stamp, id.hi_hi_alm_subcode, id.hi_hi_alm_value),
                alarmRecord(kHiAlarmRecord, id.hi_alm_unacknowledged, id.hi_alm_state, id.hi_alm_time_stamp,
                            id.hi_alm_subcode, id.hi_alm_value),
                alarmRecord(kLoAlarmRecord, id.lo_alm_unacknowledged, id.lo_alm_state, id.lo_alm_time_stamp,
                            id.lo_alm_subcode, id.lo_alm_value),
                alarmRecord(kLoLoAlarmRecord, id.lo_lo_alm_unacknowledged, id.lo_lo_alm_state,
                            id.lo_lo_alm_time_stamp, id.lo_lo_alm_subcode, id.lo_lo_alm_value));
}

}  // namespace dtm::items::shared
