// Texts of the analog input blocks that no other block family shares.
#pragma once

#include <string_view>

#include "items/shared/function_block.h"

namespace dtm::items::analog_input {

using namespace std::string_view_literals;

// Texts every function block shows, the totalizers too.
using shared::kOutputValueTitle;
using shared::kOutputStatusHelp;
using shared::kAlarmSummaryTitle;
using shared::kFunctionBlockObject;
using shared::kInputTitle;
using shared::kOutputTitle;
using shared::kUpperLimitAlarm;
using shared::kUpperLimitWarning;
using shared::kLowerLimitWarning;
using shared::kLowerLimitAlarm;
using shared::kHiHiLimLabel;
using shared::kHiLimLabel;
using shared::kLoLimLabel;
using shared::kLoLoLimLabel;
using shared::kBatchIdLabel;
using shared::kBatchUnitLabel;
using shared::kBatchOperationLabel;
using shared::kBatchPhaseLabel;
using shared::kBatchIdHelp;
using shared::kBatchUnitHelp;
using shared::kBatchOperationHelp;
using shared::kBatchPhaseHelp;
using shared::kHiHiStateMember;
using shared::kHiStateMember;
using shared::kLoStateMember;
using shared::kLoLoStateMember;
using shared::kHiHiValueMember;
using shared::kHiValueMember;
using shared::kLoValueMember;
using shared::kLoLoValueMember;
using shared::kSimulationOutputTitle;
using shared::kBatchInformationTitle;
using shared::kOutputLimitsTitle;
using shared::kUnacknowledgedAlarmsLabel;
using shared::kUnacknowledgedWarningsLabel;
using shared::kTimeStampLabel;
using shared::kCauseLabel;
using shared::kAlarmValueLabel;
using shared::kWarningValueLabel;
using shared::kTimeStampHelp;
using shared::kHiHiStateHelp;
using shared::kHiHiSubcodeHelp;
using shared::kHiHiValueHelp;
using shared::kHiStateHelp;
using shared::kHiSubcodeHelp;
using shared::kHiValueHelp;
using shared::kLoStateHelp;
using shared::kLoSubcodeHelp;
using shared::kLoValueHelp;
using shared::kLoLoStateHelp;
using shared::kLoLoSubcodeHelp;
using shared::kLoLoValueHelp;
using shared::kNoWarning;
// Help of the read-only parent class item in header(), taken from the shared function block text.
inline constexpr auto kParentClassHelp = shared::kFunctionBlockParentClassHelp;
// Help of the read-only class item in header(), whose only enumerator is kAnalogInputClass.
inline constexpr auto kClassHelp = shared::kFunctionBlockClassHelp;

// clang-format off
inline constexpr auto kOutValueHelp =
    "Output Value: Process variable (including transfer function and damping   settings). In MAN mode the output value may be specified by an operator.  |de|Ausgangswert: Prozeßgröße (einschließlich Kennlinien- und Dämpfungseinstellungen).   Im MAN-Modus wird der Ausgangswert vom Anwender definiert.  |fr|Valeur de sortie : grandeur de processus (y compris caractéristique   et réglages d'amorti). en mode MAN, la valeur de sortie est définie   par l'utilisateur.  |it|Valore di uscita: grandezza di processo (incluse le curve caratteri    stiche e le impostazioni di smorzamento). In modalità MAN il valore   di uscita viene definito dall'utiente.  |es|Valor de salida: variable de proceso (incluye ajustes de características   y atenuación). En el modo MAN, el valor de salida lo especifica el   operador. "sv;
// The only enumerator of the block's class item: value 1, read only, not chosen by the user. Like
// every text here, it puts English first and marks each further language with |de|, |fr|, |it| or
// |es|.
inline constexpr auto kAnalogInputClass =
    "Analog Input  |de|Analogeingang  |fr|Entrée analogique  |it|Ingresso analogico  |es|Entrada analógica"sv;
// Label of alarm_hys in both of its forms: the one whose default comes from the output range, and
// the bounded one defaulting to 0.5.
inline constexpr auto kHysteresisLabel =
    "Limit Hysteresis  |de|Grenzwert-Hysterese  |fr|Valeur limite de l'hystérèse   |it|Isteresi valore limite  |es|Valor límite de la histéresis"sv;
// Help of alarm_hys. It speaks in the output scale's engineering units, matching the range-based
// default, which divides the span of the output range by 100. An edit runs the hysteresis check.
inline constexpr auto kHysteresisHelp =
    "Hysteresis expressed in the engineering units of the output value   scale. An alarm occurs when a value exceeds an upper limit. The alarm's   status remains true until the value drops below the limit minus the   alarm hysteresis. The directions are reversed for low limit detection.   The hysteresis is also used for the warnings.  |de|Hysterese in der physikalischen Einheit der Ausgangswert-Skalierung.   Ein Alarm wird beim Überschreiten des oberen Alarmgrenzwerts erzeugt.   Der Alarm bleibt solange bestehen, bis der Ausgangswert unter die   Alarmgrenze minus der Hysterese sinkt. Die Hysterese wird bei dem   unteren Alarmgrenzwert addiert. Die Hysterese wird auch für die Warnungen   verwendet.  |fr|Hystérèse dans l'unité physique de l'échelle des valeurs de sortie.   Une alarme est générée si la limite d'alarme supérieure est dépassée.   L'alarme persiste jusqu'à ce que la valeur de sortie descende sous   la limite d'alarme inférieure de lhystérèse. L'hystérèse est additionnée   à la valeur d'alarme inférieure. L'hystérèse est également utilisée   pour les avertissements.  |it|Isteresi espressa nell'unità fisica della scala del valore di uscita.   Al superamento del valore limite superiore scatta un allarme. L'allarme   permane sino a che il valore di uscita non è sceso sotto al valore   limite detratta l'isteresi. L'isteresi viene sommata al valore limite   d'allarme inferiore. L'isteresi viene utilizzata anche per i messaggi   di allarme.  |es|histéresis representada en unidades técnicas de la escala de valor   de salida. Una alarma se activa al superarse el valor límite superior   de alarma. Una alarma persiste hasta que el valor inicial desciende   por debajo del límite de alarma menos la histéresis. La histéresis   se suma al valor límite inferior de alarma y se utiliza también para   generar advertencias. "sv;
// Help of hi_hi_lim, the upper alarm limit. Its default is 3.4e38, and every edit re-runs the
// hysteresis check.
inline constexpr auto kHiHiLimHelp =
    "The setting for the upper alarm limit in engineering units  |de|Ausgangswert, ab dem ein oberer Alarm erzeugt wird  |fr|Valeur de sortie à partir de laquelle une alarme supérieure est générée.  |it|Valore di uscita a partire dal quale viene generato un allarme superiore  |es|Valor de salida a partir del cual se genera una alarma superior"sv;
// Help of hi_lim, the upper warning limit. It defaults to 3.4e38 and is shown read only on its
// alarm page.
inline constexpr auto kHiLimHelp =
    "The setting for the upper warning limit in engineering units  |de|Ausgangswert, ab dem eine obere Warnung erzeugt wird  |fr|Valeur de sortie à partir de laquelle un avertissement supérieur   est généré.  |it|Valore di uscita a partire dal quale viene generato un avviso superiore  |es|valor de salida a partir del cual se genera una advertencia superior"sv;
// Help of lo_lim, the lower warning limit. It defaults to -3.4e38.
inline constexpr auto kLoLimHelp =
    "The setting for the lower warning limit in engineering units  |de|Ausgangswert, ab dem eine untere Warnung erzeugt wird  |fr|Valeur de sortie à partir de laquelle un avertissement inférieur   est généré.  |it|Valore di uscita a partire dal quale viene generato un avviso inferiore  |es|Valor de salida a partir del cual se genera una advertencia inferior"sv;
// Help of lo_lo_lim, the lower alarm limit. Its value and hi_hi_lim's set the span the hysteresis
// check works on.
inline constexpr auto kLoLoLimHelp =
    "The setting for the lower alarm limit in engineering units  |de|Ausgangswert, ab dem ein unterer Alarm erzeugt wird  |fr|Valeur de sortie à partir de laquelle une alarme inférieure est générée.  |it|Valore di uscita a partire dal quale viene generato un allarme inferiore  |es|Valor de salida a partir del cual se genera una alarma inferior"sv;
// Message of the hysteresis check, shown after an invalid hysteresis has been replaced. The
// replacement is 5 percent of the absolute span between the upper and the lower alarm limit:
// limits of 100 and 20 give 0.05 × 80 = 4.
inline constexpr auto kHysteresisMessage =
    "The error signal hysteresis is invalid and will be set to 5 percent of the alarm limit value.  |de|Alarm-Hysterese ist ungültig und wird auf 5 Prozent der Alarmgrenzwerte eingestellt!  |fr|L'hystérésis du signal d'alarme n'est pas valide et sera réglée à 5 % de la valeur limite d'alarme.  |it|L'isteresi per l'elaborazione dell'allarme non è valida e viene, pertanto impostata al 5 % dei valori limite.  |es|La histéresis de la alarma no es válida, por lo que se ajustará al 5% de los límites de la alarma."sv;
// Label of pv_ftime, the filter time constant, which is held to 0..300.
inline constexpr auto kFilterTimeLabel =
    "Filter Time Const  |de|Filterzeitkonstante  |fr|Constante de temps de filtre  |it|Costante tempo filtro  |es|Constante de periodo de filtro"sv;
// Help of pv_ftime. Its claim that the unit is always seconds is backed by the item's constant
// unit "s".
inline constexpr auto kFilterTimeHelp =
    "This parameter contains the time constant for the rise time of the   output up to a value of 63.21% resulting from a jump at the filter   input. The engineering unit of this parameter is always seconds.  |de|Zeitdauer für einen 63.21% Anstieg des Ausgangs als Folge einer Sprungänderung   am Filtereingang. Die Angabe erfolgt immer in Sekunden.  |fr|Temps requis pour que la sortie passe de 0 à 63.21% après la spécification   d'un nouvel échelon à l'entrée du filtre. Cette valeur est toujours   affichée en secondes.  |it|Questo parametro determina la costante del tempo per l'aumento da   0 a 63,21% della velocità d'uscita in seguito ad un cambiamento repentino   all'ingresso del filtro. L'informazione avviene sempre in secondi.  |es|Duración para un incremento de 63,21% de la salida como consecuencia   de un salto en la entrada del filtro. La unidad física en este caso   se expresa siempre en segundos "sv;
// Label of the channel item, on the parameter list and, for rows with channelOnDisplays, on the
// input display group and block tab.
inline constexpr auto kChannelLabel =
    "Channel  |de|Kanal  |fr|Voie  |it|Canale  |es|Canal"sv;
// Help of the channel item, whose single enumerator is the row's channel with its own description
// and help.
inline constexpr auto kChannelHelp =
    "The number of the channel that is connected to this function   block. It defines the associated transducer block.  |de|Die Nummer des Kanals der mit diesem Funktionsblock verbunden   ist. Sie bestimmt den zugehörigen Transducer Block.  |fr|Numéro de la voie du matériel associé à ce bloc fonctionnel. Il détermine   le bloc transmetteur correspondant.  |it|Il numero del canale collegato a questo blocco funzionale.   Il numero del canale determina il blocco trasduttore.  |es|El número del canal que esta conectado con este bloque   de funciones. Define el bloque transductor correspondiente. "sv;
// Label shared by pv_upper_range_value and out_upper_range_value; kPvUpperHelp and kOutUpperHelp
// tell them apart.
inline constexpr auto kUpperValueLabel =
    "Upper Value  |de|Endwert  |fr|Valeur finale  |it|Valore finale  |es|Valor final"sv;
// Label shared by pv_lower_range_value and out_lower_range_value; their helps tell them apart.
inline constexpr auto kLowerValueLabel =
    "Lower Value  |de|Anfangswert  |fr|Valeur initiale  |it|Valore iniziale  |es|Valor inicial"sv;
// Help of pv_upper_range_value, the 100 percent point of the input scale.
inline constexpr auto kPvUpperHelp =
    "Defines the operational upper range value of the input value (100%)   in engineering units.  |de|Bestimmt den Betriebsendpunkt der Eingangsgröße (100%) in physikalischer Einheit.  |fr|Détermine le point final de fonctionnement de la grandeur d'entrée   (100%) en unité physique.  |it|Determina il valore finale di esercizio della grandezza di ingresso   (100%) in unità fisica.  |es|Define el alcance final de operación del valor de entrada (100%)   en unidades técnicas. "sv;
// Help of pv_lower_range_value, the 0 percent point of the input scale.
inline constexpr auto kPvLowerHelp =
    "Defines the operational lower range value of the input value (0%)   in engineering units.  |de|Bestimmt den Betriebsanfangspunkt der Eingangsgröße (0%) in physikalischer Einheit.  |fr|Détermine le point de départ de fonctionnement de la grandeur d'entrée   (0%) en unité physique.  |it|Determina il valore iniziale di esercizio della grandezza di ingresso   (0%) in unità fisica.  |es|Define el alcance inicial de operación del valor de entrada (0%)   en unidades técnicas. "sv;
// Help of out_upper_range_value. With out_lower_range_value it forms the span that sets a
// range-based hysteresis default, and the bar display shows it read only.
inline constexpr auto kOutUpperHelp =
    "Upper Value (Output Signal Range): Upper range value of the process   variable (100%) in engineering units.  |de|Endwert (Ausgangssignal): Bestimmt den Betriebsendpunkt des Ausgangswertes   (100%) in physikalischer Einheit.  |fr|Valeur finale (sortie) : détermine le point final de fonctionnement   de la grandeur de sortie (100%) en unité physique.  |it|Valore finale (uscita): Determina il punto finale di esercizio del   valore di uscita (100%) in unità fisica.  |es|Valor final (señal de salida): define el alcance final del valor   de salida (100%) en unidades técnicas. "sv;
// Help of out_lower_range_value, the output's 0 percent point. The bar display shows it read only.
inline constexpr auto kOutLowerHelp =
    "Lower Value (Output Signal Range): Lower range value of the process   variable (0%) in engineering units.  |de|Anfangswert (Ausgangssignal): Bestimmt den Betriebsanfangspunkt des   Ausgangswertes (0%) in physikalischer Einheit.  |fr|Valeur initiale (sortie) : détermine le point de départ de fonctionnement   de la Valeur de sortie (0%) en unité physique.  |it|Valore iniziale (Uscita): Determina il punto iniziale di esercizio   del valore di uscita (0%) in unità fisica.  |es|Valor inicial (señal de salida): define el alcance inicial del valor   de salida (0%) en unidades técnicas. "sv;
// Title of Page_simulation_input, which lists the simulation switch, the simulated value and both
// simulated status items.
inline constexpr auto kSimulationInputTitle =
    "Simulation (Measured Value)  |de|Simulation (Meßwert)  |fr|Simulation (Valeur de mesure)  |it|Simulazione (valore di misura)  |es|Simulación (valor medido)"sv;
// Title text for the process value scale, in the same five-language layout as the other texts.
inline constexpr auto kProcessValueScaleTitle =
    "Process Value Scale  |de|Meßwertskalierung  |fr|Fenêtre de mesure  |it|Scala di valori di misura  |es|Escala v. medidos"sv;
// Title text for the output scale, the pair out_upper_range_value and out_lower_range_value.
inline constexpr auto kOutputScaleTitle =
    "Output scale  |de|Ausgangsskalierung  |fr|Echelle des valeurs de sortie  |it|Scala di valori di uscita  |es|Escala de salida"sv;
// Label of FSafeType in both of its forms. Only the form that does not keep the last value also
// carries kFailSafeModeHelp.
inline constexpr auto kFailSafeModeLabel =
    "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  |it|Comportamento in caso di guasto  |es|Comportamiento en caso de fallo"sv;
// Title text for the human interface, in the same five-language layout.
inline constexpr auto kHumanInterfaceTitle =
    "Human Interface  |de|Anzeige- und Bedienoberfläche  |fr|Interface de contrôle-commande  |it|Superficie di controllo e di comando  |es|Interface de manejo y visualización"sv;
// Label of out_decimal_point, a one-byte integer with default 2 whose dedicated values 0..7 are
// shown as digits.
inline constexpr auto kDecimalPointLabel =
    "Decimal Point  |de|Dezimalpunkt  |fr|Point décimal  |it|Punto decimale  |es|Punto decimal"sv;
// Help of out_decimal_point. Its value picks the number of digits in decimalPointFormat; outside
// 0..7 the wide fallback formats apply.
inline constexpr auto kDecimalPointHelp =
    "The number of digits to the right of the decimal point.  |de|Die Stellenanzahl nach dem Dezimalpunkt.  |fr|Nombre de positions à droite du point décimal.  |it|Cifre dopo la virgola.  |es|El número de dígitos a la derecha del punto decimal. "sv;
// Label of out_unit_text, a string of up to 16 characters, listed on the block tab after the unit.
inline constexpr auto kUnitTextLabel =
    "Out unit text  |de|Benutzerspezifische Einheit  |fr|Unité spécifique à l'utilisateur  |it|Unità specificata dall'utente  |es|Unidad personalizada"sv;
// Help of out_unit_text. Its value becomes the description of the text unit among the out_unit
// enumerators, with any rows anchored to that unit following it.
inline constexpr auto kUnitTextHelp =
    "If a specific unit of OUT parameter is not in the code list (see   General Requirement) the user has the possibility to write the specific   text in this parameter. The unit code is then equal to the 'textual   unit definition'.  |de|Wenn eine spezielle Einheit für den Ausgang nicht in der Liste der   Einheiten zu finden ist, hat der Benutzer die Möglichkeit eine Text   für diese Einheit festzulegen. Der Einheitencode ist dann gleich   'textual unit definition'.  |fr|Lorsqu'une unité de paramètre de sortie spécifique ne figure pas   sur la liste des unités (voir General Requirement), l'utilisateur   a la possibilité de définir lui-même le texte de cette unité. Le   code d'unité est alors le même que la définition textuelle de l'unité   ('textual unit definition')  |it|Se una determinata unità d'uscita non è presente nell'elenco delle   unità, l'utente può creare per quest'unità un testo specifico. Il   codice delle unità sarà quindi uguale alla definizione unitaria testuale.  |es|El usuario puede complementar textos específicos a los parámetros   de salida en la lista de códigos (v. General Requirement). El código   de la unidad es 'definición textual de la unidad'."sv;
// Label of lin_type, whose single enumerator is 0.
inline constexpr auto kLinTypeLabel =
    "Characterization Type  |de|Kennlinientyp  |fr|Type de caractéristique  |it|Tipo curve caratteristiche  |es|Tipo de característica"sv;
// Help of lin_type.
inline constexpr auto kLinTypeHelp =
    "Selects the type of linearization. The selection LINEAR means no   linearization.  |de|Kennlinien-Typ: Bestimmt den Typ der Linearisierung. Die Auswahl   von LINEAR bedeutet, daß die Linearisierung ausgeschaltet ist.  |fr|Définit le type de linéarisation. LINEAIRE signifie que la linéarisation   est désactivée.  |it|Stabilisce il tipo di linearizzazione. La selezione di LINEAR indica   che la linearizzazione è disattivata.  |es|Determina el tipo de linelización. La selección de LINEAL significa   que la linealización está desactivada"sv;
// Description of lin_type's only enumerator, value 0. It carries just an English and a German
// part.
inline constexpr auto kLinear =
    "linear  |de|Linear"sv;
// Help of FSafeType, used only when the row does not keep the last value; that form defaults to 0.
inline constexpr auto kFailSafeModeHelp =
    "Fail safe mode: Defines reaction of device if failure of the actual   used setpoint is still detected after 'Fail safe time' or if the   status of the actual used setpoint is 'Initiate fail safe'.  |de|Ausfallverhalten: bestimmt die Reaktion des Gerätes, wenn der Ausfall   des aktuell verwendeten Sollwertes nach der 'Verzögerungszeit_ noch   besteht oder der Sollwert-Status 'Gehe in Fail-Safe' gemeldet wird.  |fr|Comportement en cas de panne : définit la réaction de l'appareil   lorsque la valeur de consigne actuellement utilisée est encore défectueuse   après le 'temps de retard' ou que l'état de consigne 'aller en position   de sécurité' est signalé.   |it|Comportamento in assenza valore: determina la reazione del dispositivo   quando l'assenza del set point (attualmente impiegato) persiste anche   dopo il superamento del tempo di sicurezza, oppure quando viene segnalato   lo stato set point 'Vai in posizione di sicurezza'.  |es|Reacción de fallo: determina la reacción del aparato, en caso de   que el actual valor nominal, utilizado después del 'Tiempo de retardo',   aún falte o si el estado del valor nominal indica 'Pasa a autoprotección'."sv;
// Description of fail-safe mode 0 in kFailSafeModes, the default for blocks that do not keep the
// last value.
inline constexpr auto kFailSafeDefault =
    "Default value is used as output value.  |de|Der Ersatzwert wird in den Ausgangswert übernommen  |fr|La valeur de remplacement sera prise comme valeur de sortie  |it|Il valore sostitutivo viene acquisito dall'uscita  |es|El valor de salida adopta el valor de sustitución"sv;
// Description of fail-safe mode 1, the default of FSafeType when the row sets
// failSafeKeepsLastValue.
inline constexpr auto kFailSafeLast =
    "Storing last valid Output Value.  |de|Speichern des letzten gültigen Ausgangswerts.  |fr|Enregistrement de la dernière valeur de sortie  |it|Salvataggio dell'ultimo valore di uscita.  |es|Guardando el último valor de salida."sv;
// Description of fail-safe mode 2 in kFailSafeModes.
inline constexpr auto kFailSafeWrong =
    "The calculated output value is incorrect  |de|Am Ausgang liegt der falsch berechnete Meßwert an  |fr|La valeur de sortie est incorrecte  |it|Il valore di misura applicato all'uscita è errato  |es|La salida tiene aplicado un valor de medida incorrecto."sv;
// Label of FSafeValue, a float with default 0, also reached from the host's simulation page.
inline constexpr auto kFailSafeValueLabel =
    "Fail Safe Default Value  |de|Sicherheits-Vorgabewert  |fr|Valeur de sécurité par défaut  |it|Valore di sicurezza prefissato  |es|Valor predeterminado de autoprotección"sv;
// Help of FSafeValue. Its parts end with Italian, with no Spanish part.
inline constexpr auto kFailSafeValueHelp =
    "Default value for the OUT parameter, if sensor or sensor electronic   fault is detected. The unit of this parameter is the same as the OUT one.  |de|Der Vorgabe-Wert für den Parameter, wenn ein Sensor- oder Sensor-   Elektronik-Fehler entdeckt wurde. Die Einheit dieses Parameters ist   dieselbe wie die von OUT.   |fr|Valeur par défaut pour le paramètre de sortie si une défaillance   du capteur ou du capteur électrique est détectée. L'unité de ce paramètre   est la même que celle du paramètre de sortie.  |it|Valori di default per il paremetro d'uscita, se il guasto del trasduttore   o dei componenti elettronici è stato individuato. L'unità di questo   parametro è la stessa del parametro d'uscita"sv;
// Label of simulate_value, and also the title of the offline Group_simulate_input.
inline constexpr auto kSimulateValueLabel =
    "Simulation Value  |de|Simulationswert  |fr|Valeur de simulation  |it|Valore di simulazione  |es|Valor de simulación"sv;
// Help of simulate_value, a float with default 0.0 listed on the simulation pages.
inline constexpr auto kSimulateValueHelp =
    "Simulation Value: Instead of the transmitter output value, the simulation   value is used as the input to the function block.  |de|Simulationswert: Anstatt des Meßumformer-Ausgangs wird der Simulationswert   als Eingang für den Funktionsblock verwendet.  |fr|Valeur de simulation : la valeur de simulation est utilisée en tant   qu'entrée du bloc fonctionnel à la place de la sortie du transmetteur.  |it|Valore di simulazione: Anziché il valore d'uscita del trasduttore   viene utilizzato il valore di simulazione come ingresso per il blocco   funzionale.  |es|Valor de simulación: el lugar del valor inicial del transductor de   medida, el valor de simulación es usa como la entrada al bloque funcional. "sv;
// The help of the simulated status, quality and limit alike: the output status help but for
// one word of its Spanish part, "Contiene" for "Contienen".
inline constexpr auto kSimulateStatusHelp =
    "Contains the following states of quality: Good, Uncertain, Bad.  |de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  |fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  |it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  |es|Contiene los siguientes mensajes de estado cualitativo: bueno, inseguro, malo"sv;
// Label of simulation_enabled, which is shown read only on the observe page, the diagnosis page
// and the input display group.
inline constexpr auto kSimulationLabel =
    "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulación"sv;
// Help of simulation_enabled, whose choices are kDisabled and kEnabled.
inline constexpr auto kSimulationHelp =
    "Enable or disable of the Simulation  |de|Simulation freigeben oder sperren.  |fr|Libérer ou verrouiller la simulation.  |it|Abilita o blocca la simulazione.  |es|Habilitar o inhabilitar la simulación."sv;
// Description of value 0 in kSimulationSwitch, the default of simulation_enabled.
inline constexpr auto kDisabled =
    "Disabled  |de|Gesperrt  |fr|Inhibé  |it|Disabilitato  |es|Inhibido"sv;
// Description of value 1 in kSimulationSwitch.
inline constexpr auto kEnabled =
    "Enabled  |de|Freigegeben  |fr|Validé  |it|Abilitato  |es|Habilitado"sv;

// clang-format on

}  // namespace dtm::items::analog_input
