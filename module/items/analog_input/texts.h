// Texts of the analog input blocks that no other block family shares.
#pragma once

#include <string_view>

namespace dtm::items::analog_input {

using namespace std::string_view_literals;

// clang-format off
inline constexpr auto kOutValueHelp =
    "Output Value: Process variable (including transfer function and damping   settings). In MAN mode the output value may be specified by an operator.  |de|Ausgangswert: Prozeßgröße (einschließlich Kennlinien- und Dämpfungseinstellungen).   Im MAN-Modus wird der Ausgangswert vom Anwender definiert.  |fr|Valeur de sortie : grandeur de processus (y compris caractéristique   et réglages d'amorti). en mode MAN, la valeur de sortie est définie   par l'utilisateur.  |it|Valore di uscita: grandezza di processo (incluse le curve caratteri    stiche e le impostazioni di smorzamento). In modalità MAN il valore   di uscita viene definito dall'utiente.  |es|Valor de salida: variable de proceso (incluye ajustes de características   y atenuación). En el modo MAN, el valor de salida lo especifica el   operador. "sv;
inline constexpr auto kOutputValueTitle =
    "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida"sv;
inline constexpr auto kAlarmSummaryTitle =
    "Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada"sv;
inline constexpr auto kFunctionBlockObject =
    "Function Block  |de|Function Block  |fr|Bloc fonctionnel  |it|Blocco funzionale  |es|Bloque de función"sv;
inline constexpr auto kInputTitle =
    "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada"sv;
inline constexpr auto kOutputTitle =
    "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida"sv;
inline constexpr auto kAnalogInputClass =
    "Analog Input  |de|Analogeingang  |fr|Entrée analogique  |it|Ingresso analogico  |es|Entrada analógica"sv;
inline constexpr auto kParentClassHelp =
    "Parent Class: Defines the function block parent class (Input, Output,   Control etc.).  |de|Hauptklasse: Bestimmt die Hauptklasse des Function Block (Eingang,   Ausgang, Steuerung usw.).  |fr|Catégorie principale : définit la catégorie principale du bloc de   fonctions (entrée, sortie, élément de réglage, etc.).  |it|Classe principale: determina la classe principale del blocco funzionale   (ingresso, uscita, elemento di posizionamento etc)  |es|Clase principal: define la clase principal del bloque de función   (entrada, salida, control, etc.)"sv;
inline constexpr auto kClassHelp =
    "Class: Defines the function block class (Analog Input, Discrete Input etc.).  |de|Klasse: Bestimmt die Klasse des Function Block (Analogeingang, Diskreter   Eingang usw.).  |fr|Catégorie : définit la catégorie principale du bloc de fonctions   (entrée analogique, entrée TOR, etc.)  |it|Classe: determina la funzione del blocco funzionale (ingresso analogico,   ingresso digitale etc.)  |es|Clase: Define la clase del bloque de función (entrada analógica,   entrada digital, etc.)."sv;
inline constexpr auto kUpperLimitAlarm =
    "Upper Limit Alarm  |de|Oberer Alarmgrenzwert  |fr|Limite d'alarme supérieure  |it|Valore limite superiore allarme   |es|Valor límite superior de la alarma"sv;
inline constexpr auto kUpperLimitWarning =
    "Upper Limit Warning  |de|Oberer Warngrenzwert  |fr|Limite d'avertissement supérieure  |it|Valore limite superiore avviso   |es|Valor límite superior de advertencia"sv;
inline constexpr auto kLowerLimitWarning =
    "Lower Limit Warning  |de|Unterer Warngrenzwert  |fr|Limite d'avertissement inférieure  |it|Valore limite inferiore avviso   |es|Valor límite inferior de advertencia"sv;
inline constexpr auto kLowerLimitAlarm =
    "Lower Limit Alarm  |de|Unterer Alarmgrenzwert  |fr|Limite d'alarme inférieure  |it|Valore limite inferiore allarme   |es|Valor límite inferior de la alarma"sv;
inline constexpr auto kHysteresisLabel =
    "Limit Hysteresis  |de|Grenzwert-Hysterese  |fr|Valeur limite de l'hystérèse   |it|Isteresi valore limite  |es|Valor límite de la histéresis"sv;
inline constexpr auto kHysteresisHelp =
    "Hysteresis expressed in the engineering units of the output value   scale. An alarm occurs when a value exceeds an upper limit. The alarm's   status remains true until the value drops below the limit minus the   alarm hysteresis. The directions are reversed for low limit detection.   The hysteresis is also used for the warnings.  |de|Hysterese in der physikalischen Einheit der Ausgangswert-Skalierung.   Ein Alarm wird beim Überschreiten des oberen Alarmgrenzwerts erzeugt.   Der Alarm bleibt solange bestehen, bis der Ausgangswert unter die   Alarmgrenze minus der Hysterese sinkt. Die Hysterese wird bei dem   unteren Alarmgrenzwert addiert. Die Hysterese wird auch für die Warnungen   verwendet.  |fr|Hystérèse dans l'unité physique de l'échelle des valeurs de sortie.   Une alarme est générée si la limite d'alarme supérieure est dépassée.   L'alarme persiste jusqu'à ce que la valeur de sortie descende sous   la limite d'alarme inférieure de lhystérèse. L'hystérèse est additionnée   à la valeur d'alarme inférieure. L'hystérèse est également utilisée   pour les avertissements.  |it|Isteresi espressa nell'unità fisica della scala del valore di uscita.   Al superamento del valore limite superiore scatta un allarme. L'allarme   permane sino a che il valore di uscita non è sceso sotto al valore   limite detratta l'isteresi. L'isteresi viene sommata al valore limite   d'allarme inferiore. L'isteresi viene utilizzata anche per i messaggi   di allarme.  |es|histéresis representada en unidades técnicas de la escala de valor   de salida. Una alarma se activa al superarse el valor límite superior   de alarma. Una alarma persiste hasta que el valor inicial desciende   por debajo del límite de alarma menos la histéresis. La histéresis   se suma al valor límite inferior de alarma y se utiliza también para   generar advertencias. "sv;
inline constexpr auto kHiHiLimLabel =
    "Upper Limit Alarm  |de|Alarmgrenze Oben  |fr|Limite d'alarme supérieure  |it|Limite allarme superiore  |es|Límite superior de alarma"sv;
inline constexpr auto kHiLimLabel =
    "Upper Limit Warning  |de|Warngrenze Oben  |fr|Limite d'avertissement supérieure  |it|Limite di avviso superiore  |es|Límite superior de advertencia"sv;
inline constexpr auto kLoLimLabel =
    "Lower Limit Warning  |de|Warngrenze Unten  |fr|Limite d'avertissement inférieure  |it|Limite di avviso inferiore  |es|Límite inferior de advertencia"sv;
inline constexpr auto kLoLoLimLabel =
    "Lower Limit Alarm  |de|Alarmgrenze Unten  |fr|Limite d'alarme inférieure  |it|Limite allarme inferiore  |es|Límite inferior de alarma"sv;
inline constexpr auto kHiHiLimHelp =
    "The setting for the upper alarm limit in engineering units  |de|Ausgangswert, ab dem ein oberer Alarm erzeugt wird  |fr|Valeur de sortie à partir de laquelle une alarme supérieure est générée.  |it|Valore di uscita a partire dal quale viene generato un allarme superiore  |es|Valor de salida a partir del cual se genera una alarma superior"sv;
inline constexpr auto kHiLimHelp =
    "The setting for the upper warning limit in engineering units  |de|Ausgangswert, ab dem eine obere Warnung erzeugt wird  |fr|Valeur de sortie à partir de laquelle un avertissement supérieur   est généré.  |it|Valore di uscita a partire dal quale viene generato un avviso superiore  |es|valor de salida a partir del cual se genera una advertencia superior"sv;
inline constexpr auto kLoLimHelp =
    "The setting for the lower warning limit in engineering units  |de|Ausgangswert, ab dem eine untere Warnung erzeugt wird  |fr|Valeur de sortie à partir de laquelle un avertissement inférieur   est généré.  |it|Valore di uscita a partire dal quale viene generato un avviso inferiore  |es|Valor de salida a partir del cual se genera una advertencia inferior"sv;
inline constexpr auto kLoLoLimHelp =
    "The setting for the lower alarm limit in engineering units  |de|Ausgangswert, ab dem ein unterer Alarm erzeugt wird  |fr|Valeur de sortie à partir de laquelle une alarme inférieure est générée.  |it|Valore di uscita a partire dal quale viene generato un allarme inferiore  |es|Valor de salida a partir del cual se genera una alarma inferior"sv;
inline constexpr auto kHysteresisMessage =
    "The error signal hysteresis is invalid and will be set to 5 percent of the alarm limit value.  |de|Alarm-Hysterese ist ungültig und wird auf 5 Prozent der Alarmgrenzwerte eingestellt!  |fr|L'hystérésis du signal d'alarme n'est pas valide et sera réglée à 5 % de la valeur limite d'alarme.  |it|L'isteresi per l'elaborazione dell'allarme non è valida e viene, pertanto impostata al 5 % dei valori limite.  |es|La histéresis de la alarma no es válida, por lo que se ajustará al 5% de los límites de la alarma."sv;
inline constexpr auto kFilterTimeLabel =
    "Filter Time Const  |de|Filterzeitkonstante  |fr|Constante de temps de filtre  |it|Costante tempo filtro  |es|Constante de periodo de filtro"sv;
inline constexpr auto kFilterTimeHelp =
    "This parameter contains the time constant for the rise time of the   output up to a value of 63.21% resulting from a jump at the filter   input. The engineering unit of this parameter is always seconds.  |de|Zeitdauer für einen 63.21% Anstieg des Ausgangs als Folge einer Sprungänderung   am Filtereingang. Die Angabe erfolgt immer in Sekunden.  |fr|Temps requis pour que la sortie passe de 0 à 63.21% après la spécification   d'un nouvel échelon à l'entrée du filtre. Cette valeur est toujours   affichée en secondes.  |it|Questo parametro determina la costante del tempo per l'aumento da   0 a 63,21% della velocità d'uscita in seguito ad un cambiamento repentino   all'ingresso del filtro. L'informazione avviene sempre in secondi.  |es|Duración para un incremento de 63,21% de la salida como consecuencia   de un salto en la entrada del filtro. La unidad física en este caso   se expresa siempre en segundos "sv;
inline constexpr auto kChannelLabel =
    "Channel  |de|Kanal  |fr|Voie  |it|Canale  |es|Canal"sv;
inline constexpr auto kChannelHelp =
    "The number of the channel that is connected to this function   block. It defines the associated transducer block.  |de|Die Nummer des Kanals der mit diesem Funktionsblock verbunden   ist. Sie bestimmt den zugehörigen Transducer Block.  |fr|Numéro de la voie du matériel associé à ce bloc fonctionnel. Il détermine   le bloc transmetteur correspondant.  |it|Il numero del canale collegato a questo blocco funzionale.   Il numero del canale determina il blocco trasduttore.  |es|El número del canal que esta conectado con este bloque   de funciones. Define el bloque transductor correspondiente. "sv;
inline constexpr auto kBatchIdLabel =
    "Batch ID  |fr|Batch ID  |it|Batch ID  |es|Batch ID"sv;
inline constexpr auto kBatchUnitLabel =
    "Batch Unit  |fr|Batch Unit  |it|Batch Unit  |es|Batch Unit"sv;
inline constexpr auto kBatchOperationLabel =
    "Batch Operation  |fr|Batch Operation  |it|Batch Operation  |es|Batch Operation"sv;
inline constexpr auto kBatchPhaseLabel =
    "Batch Phase  |fr|Batch Phase  |it|Batch Phase  |es|Batch Phase"sv;
inline constexpr auto kBatchIdHelp =
    "Identifies a certain batch to allow assignment of equipment-related   information (e.g. faults, alarms ...) to the batch.  |de|Batch ID: identifiziert eine bestimmte Charge, um eine Zuweisung   der gerätespezifischen Information (z. B. Fehler, Alarme,...) zu   erlauben.  |fr|Identifie un lot pour permettre l'affectation des informations spécifiques   à l'appareil (par ex. erreurs, alarmes,...).  |it|Batch ID: identifica un determinato batch, che permette la trasmissione   di informazioni specifiche del dispositivo (ad es. guasti, allarmi....).  |es|Batch ID: identifica una receta determinada que permite la asignación   de la información específica del aparato (p.ej. fallos, alarmas, ...)"sv;
inline constexpr auto kBatchUnitHelp =
    "Identifies the active Control Recipe Unit Procedure or the related   Unit (e.g. reactor, centrifuge, drier).  |de|Batch Unit: identifiziert das aktive Steuerrezeptverfahren oder die   zugeordnete Einheit (z. B. Reaktor, Zentrifuge, Trockner).  |fr|Identifie la procédure de recette de commande active ou l'entité   associée (par ex. réacteur, centrifigeuse, séchoir).  |it|Batch Unit: identifica la procedura attiva del programma di controllo   sull'unità assegnata (ad es. reattore, centrifuga, essiccatore).  |es|Batch Unit: identifica el proceso activo en la unidad de control   de la receta o la unidad correspondiente (p.ej. reactor, centrífuga,   secadora)."sv;
inline constexpr auto kBatchOperationHelp =
    "Identifies the active Control Recipe Operation.  |de|Batch Operation: identifiziert die aktive Steuerrezeptbedienung.  |fr|Identifie l'opération de recette de commande active.  |it|Batch Operation: identifica l'uso attivo del programma di controllo.  |es|Batch Operation: identifica la operación activa en el control de   la receta."sv;
inline constexpr auto kBatchPhaseHelp =
    "Identifies the active Control Recipe Phase.  |de|Batch Phase: identifiziert die aktive Steuerrezeptphase.  |fr|Identifie la phase de recette de commande active  |it|Batch Phase: identifica la fase attiva del programma di controllo  |es|Batch Phase: identifica la fase activa en el control de la receta"sv;
inline constexpr auto kUpperValueLabel =
    "Upper Value  |de|Endwert  |fr|Valeur finale  |it|Valore finale  |es|Valor final"sv;
inline constexpr auto kLowerValueLabel =
    "Lower Value  |de|Anfangswert  |fr|Valeur initiale  |it|Valore iniziale  |es|Valor inicial"sv;
inline constexpr auto kPvUpperHelp =
    "Defines the operational upper range value of the input value (100%)   in engineering units.  |de|Bestimmt den Betriebsendpunkt der Eingangsgröße (100%) in physikalischer Einheit.  |fr|Détermine le point final de fonctionnement de la grandeur d'entrée   (100%) en unité physique.  |it|Determina il valore finale di esercizio della grandezza di ingresso   (100%) in unità fisica.  |es|Define el alcance final de operación del valor de entrada (100%)   en unidades técnicas. "sv;
inline constexpr auto kPvLowerHelp =
    "Defines the operational lower range value of the input value (0%)   in engineering units.  |de|Bestimmt den Betriebsanfangspunkt der Eingangsgröße (0%) in physikalischer Einheit.  |fr|Détermine le point de départ de fonctionnement de la grandeur d'entrée   (0%) en unité physique.  |it|Determina il valore iniziale di esercizio della grandezza di ingresso   (0%) in unità fisica.  |es|Define el alcance inicial de operación del valor de entrada (0%)   en unidades técnicas. "sv;
inline constexpr auto kOutUpperHelp =
    "Upper Value (Output Signal Range): Upper range value of the process   variable (100%) in engineering units.  |de|Endwert (Ausgangssignal): Bestimmt den Betriebsendpunkt des Ausgangswertes   (100%) in physikalischer Einheit.  |fr|Valeur finale (sortie) : détermine le point final de fonctionnement   de la grandeur de sortie (100%) en unité physique.  |it|Valore finale (uscita): Determina il punto finale di esercizio del   valore di uscita (100%) in unità fisica.  |es|Valor final (señal de salida): define el alcance final del valor   de salida (100%) en unidades técnicas. "sv;
inline constexpr auto kOutLowerHelp =
    "Lower Value (Output Signal Range): Lower range value of the process   variable (0%) in engineering units.  |de|Anfangswert (Ausgangssignal): Bestimmt den Betriebsanfangspunkt des   Ausgangswertes (0%) in physikalischer Einheit.  |fr|Valeur initiale (sortie) : détermine le point de départ de fonctionnement   de la Valeur de sortie (0%) en unité physique.  |it|Valore iniziale (Uscita): Determina il punto iniziale di esercizio   del valore di uscita (0%) in unità fisica.  |es|Valor inicial (señal de salida): define el alcance inicial del valor   de salida (0%) en unidades técnicas. "sv;
inline constexpr auto kHiHiStateMember =
    "Status Upper Limit Alarm  |de|Status Oberer Alarmgrenzwert  |fr|Etat Limite d'alarme supérieure  |it|Stato Valore limite superiore allarme  |es|Status Valor límite superior de la alarma"sv;
inline constexpr auto kHiStateMember =
    "Status Upper Limit Warning  |de|Status Oberer Warngrenzwert  |fr|Etat Limite d'avertissement supérieure  |it|Stato Valore limite superiore avviso  |es|Status Valor límite superior de advertencia"sv;
inline constexpr auto kLoStateMember =
    "Status Lower Limit Warning  |de|Status Unterer Warngrenzwert  |fr|Etat Limite d'avertissement inférieure  |it|Stato Valore limite inferiore avviso  |es|Status Valor límite inferior de advertencia"sv;
inline constexpr auto kLoLoStateMember =
    "Status Lower Limit Alarm  |de|Status Unterer Alarmgrenzwert  |fr|Etat Limite d'alarme inférieure  |it|Stato Valore limite inferiore allarme  |es|Status Valor límite inferior de la alarma"sv;
inline constexpr auto kHiHiValueMember =
    "Output Value Upper Alarm  |de|Ausgangswert Alarm Oben  |fr|Valeur de sortie d'alarme supérieure  |it|Valore di uscita superiore allarme  |es|Valor de salida superior de la alarma"sv;
inline constexpr auto kHiValueMember =
    "Output Value Upper Warning  |de|Ausgangswert Warnung Oben  |fr|Valeur de sortie d'avertissement supérieure  |it|Valore di uscita superiore  avviso  |es|Valor de salida superior de advertencia"sv;
inline constexpr auto kLoValueMember =
    "Output Value Lower Warning  |de|Ausgangswert Warnung Unten  |fr|Valeur de sortie d'avertissement inférieure  |it|Valore di uscita inferiore avviso  |es|Valor de salida inferior de advertencia"sv;
inline constexpr auto kLoLoValueMember =
    "Output Value Lower Alarm  |de|Ausgangswert Alarm Unten  |fr|Valeur de sortie d'alarme inférieure  |it|Valore di uscita inferiore allarme  |es|Valor de salida inferior de la alarma"sv;
inline constexpr auto kSimulationInputTitle =
    "Simulation (Measured Value)  |de|Simulation (Meßwert)  |fr|Simulation (Valeur de mesure)  |it|Simulazione (valore di misura)  |es|Simulación (valor medido)"sv;
inline constexpr auto kSimulationOutputTitle =
    "Simulation (Output)  |de|Simulation (Ausgang)  |fr|Simulation (Sortie)  |it|Simulazione (uscita)  |es|Simulación (salida)"sv;
inline constexpr auto kBatchInformationTitle =
    "Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  |es|Información batch"sv;
inline constexpr auto kProcessValueScaleTitle =
    "Process Value Scale  |de|Meßwertskalierung  |fr|Fenêtre de mesure  |it|Scala di valori di misura  |es|Escala v. medidos"sv;
inline constexpr auto kOutputScaleTitle =
    "Output scale  |de|Ausgangsskalierung  |fr|Echelle des valeurs de sortie  |it|Scala di valori di uscita  |es|Escala de salida"sv;
inline constexpr auto kFailSafeModeLabel =
    "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  |it|Comportamento in caso di guasto  |es|Comportamiento en caso de fallo"sv;
inline constexpr auto kOutputLimitsTitle =
    "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  |es|Límites de salida"sv;
inline constexpr auto kHumanInterfaceTitle =
    "Human Interface  |de|Anzeige- und Bedienoberfläche  |fr|Interface de contrôle-commande  |it|Superficie di controllo e di comando  |es|Interface de manejo y visualización"sv;
inline constexpr auto kDecimalPointLabel =
    "Decimal Point  |de|Dezimalpunkt  |fr|Point décimal  |it|Punto decimale  |es|Punto decimal"sv;
inline constexpr auto kDecimalPointHelp =
    "The number of digits to the right of the decimal point.  |de|Die Stellenanzahl nach dem Dezimalpunkt.  |fr|Nombre de positions à droite du point décimal.  |it|Cifre dopo la virgola.  |es|El número de dígitos a la derecha del punto decimal. "sv;
inline constexpr auto kUnitTextLabel =
    "Out unit text  |de|Benutzerspezifische Einheit  |fr|Unité spécifique à l'utilisateur  |it|Unità specificata dall'utente  |es|Unidad personalizada"sv;
inline constexpr auto kUnitTextHelp =
    "If a specific unit of OUT parameter is not in the code list (see   General Requirement) the user has the possibility to write the specific   text in this parameter. The unit code is then equal to the 'textual   unit definition'.  |de|Wenn eine spezielle Einheit für den Ausgang nicht in der Liste der   Einheiten zu finden ist, hat der Benutzer die Möglichkeit eine Text   für diese Einheit festzulegen. Der Einheitencode ist dann gleich   'textual unit definition'.  |fr|Lorsqu'une unité de paramètre de sortie spécifique ne figure pas   sur la liste des unités (voir General Requirement), l'utilisateur   a la possibilité de définir lui-même le texte de cette unité. Le   code d'unité est alors le même que la définition textuelle de l'unité   ('textual unit definition')  |it|Se una determinata unità d'uscita non è presente nell'elenco delle   unità, l'utente può creare per quest'unità un testo specifico. Il   codice delle unità sarà quindi uguale alla definizione unitaria testuale.  |es|El usuario puede complementar textos específicos a los parámetros   de salida en la lista de códigos (v. General Requirement). El código   de la unidad es 'definición textual de la unidad'."sv;
inline constexpr auto kLinTypeLabel =
    "Characterization Type  |de|Kennlinientyp  |fr|Type de caractéristique  |it|Tipo curve caratteristiche  |es|Tipo de característica"sv;
inline constexpr auto kLinTypeHelp =
    "Selects the type of linearization. The selection LINEAR means no   linearization.  |de|Kennlinien-Typ: Bestimmt den Typ der Linearisierung. Die Auswahl   von LINEAR bedeutet, daß die Linearisierung ausgeschaltet ist.  |fr|Définit le type de linéarisation. LINEAIRE signifie que la linéarisation   est désactivée.  |it|Stabilisce il tipo di linearizzazione. La selezione di LINEAR indica   che la linearizzazione è disattivata.  |es|Determina el tipo de linelización. La selección de LINEAL significa   que la linealización está desactivada"sv;
inline constexpr auto kLinear =
    "linear  |de|Linear"sv;
inline constexpr auto kFailSafeModeHelp =
    "Fail safe mode: Defines reaction of device if failure of the actual   used setpoint is still detected after 'Fail safe time' or if the   status of the actual used setpoint is 'Initiate fail safe'.  |de|Ausfallverhalten: bestimmt die Reaktion des Gerätes, wenn der Ausfall   des aktuell verwendeten Sollwertes nach der 'Verzögerungszeit_ noch   besteht oder der Sollwert-Status 'Gehe in Fail-Safe' gemeldet wird.  |fr|Comportement en cas de panne : définit la réaction de l'appareil   lorsque la valeur de consigne actuellement utilisée est encore défectueuse   après le 'temps de retard' ou que l'état de consigne 'aller en position   de sécurité' est signalé.   |it|Comportamento in assenza valore: determina la reazione del dispositivo   quando l'assenza del set point (attualmente impiegato) persiste anche   dopo il superamento del tempo di sicurezza, oppure quando viene segnalato   lo stato set point 'Vai in posizione di sicurezza'.  |es|Reacción de fallo: determina la reacción del aparato, en caso de   que el actual valor nominal, utilizado después del 'Tiempo de retardo',   aún falte o si el estado del valor nominal indica 'Pasa a autoprotección'."sv;
inline constexpr auto kFailSafeDefault =
    "Default value is used as output value.  |de|Der Ersatzwert wird in den Ausgangswert übernommen  |fr|La valeur de remplacement sera prise comme valeur de sortie  |it|Il valore sostitutivo viene acquisito dall'uscita  |es|El valor de salida adopta el valor de sustitución"sv;
inline constexpr auto kFailSafeLast =
    "Storing last valid Output Value.  |de|Speichern des letzten gültigen Ausgangswerts.  |fr|Enregistrement de la dernière valeur de sortie  |it|Salvataggio dell'ultimo valore di uscita.  |es|Guardando el último valor de salida."sv;
inline constexpr auto kFailSafeWrong =
    "The calculated output value is incorrect  |de|Am Ausgang liegt der falsch berechnete Meßwert an  |fr|La valeur de sortie est incorrecte  |it|Il valore di misura applicato all'uscita è errato  |es|La salida tiene aplicado un valor de medida incorrecto."sv;
inline constexpr auto kFailSafeValueLabel =
    "Fail Safe Default Value  |de|Sicherheits-Vorgabewert  |fr|Valeur de sécurité par défaut  |it|Valore di sicurezza prefissato  |es|Valor predeterminado de autoprotección"sv;
inline constexpr auto kFailSafeValueHelp =
    "Default value for the OUT parameter, if sensor or sensor electronic   fault is detected. The unit of this parameter is the same as the OUT one.  |de|Der Vorgabe-Wert für den Parameter, wenn ein Sensor- oder Sensor-   Elektronik-Fehler entdeckt wurde. Die Einheit dieses Parameters ist   dieselbe wie die von OUT.   |fr|Valeur par défaut pour le paramètre de sortie si une défaillance   du capteur ou du capteur électrique est détectée. L'unité de ce paramètre   est la même que celle du paramètre de sortie.  |it|Valori di default per il paremetro d'uscita, se il guasto del trasduttore   o dei componenti elettronici è stato individuato. L'unità di questo   parametro è la stessa del parametro d'uscita"sv;
inline constexpr auto kUnacknowledgedAlarmsLabel =
    "Unacknowledged Alarms  |de|Unquittierte Alarme  |fr|Alarme non validée  |it|Allarmi non confermati  |es|Alarmas ignoradas"sv;
inline constexpr auto kUnacknowledgedWarningsLabel =
    "Unacknowledged Warnings  |de|Unquittierte Warnungen  |fr|Messages non validés  |it|Avvisi non confermati  |es|Advertencias ignoradas"sv;
inline constexpr auto kTimeStampLabel =
    "Time Stamp  |de|Zeitpunkt  |fr|Moment  |it|Data e ora  |es|Fecha y hora"sv;
inline constexpr auto kCauseLabel =
    "Cause  |de|Ursache  |fr|Cause  |it|Causa  |es|Causa"sv;
inline constexpr auto kAlarmValueLabel =
    "Alarm Output Value  |de|Alarm-Ausgangswert  |fr|Valeur de sortie d'alarme  |it|Valore di uscita allarme  |es|Valor de salida de la alarma"sv;
inline constexpr auto kWarningValueLabel =
    "Warning Output Value  |de|Warn-Ausgangswert  |fr|Valeur de sortie d'avertissement  |it|Valore di uscita avviso  |es|Valor de salida de advertencia"sv;
inline constexpr auto kTimeStampHelp =
    "The time of day when a change in limit state was detected that was   unreported.  |de|Der Zeitpunkt einer Änderung des Grenzwertstatus, der ungemeldet war.  |fr|Moment d'une modification d'un état de valeur limite qui n'a pas   été signalé.  |it|Data e ora in cui si è verificato un cambiamento non segnalato dello   stato del valore limite .  |es|La fecha y hora en que se detectó un cambio de estado límite que   no se había declarado. "sv;
inline constexpr auto kHiHiStateHelp =
    "Status: The status for the upper alarm.  |de|Status: Der Status für den oberen Alarmgrenzwert.  |fr|Etat : Etat de la valeur d'alarme supérieure  |it|Stato: stato per il valore limite superiore allarme  |es|Status: El status del valor límite superior de la alarma."sv;
inline constexpr auto kHiHiSubcodeHelp =
    "Cause: The cause of the upper alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Überschreitung.  |fr|Cause : cause du dépassement de la valeur limite d'alarme   |it|Causa del superamento verso l'alto del valore limite allarme.  |es|Causa: la causa para haberse sobrepasado el valor límite de alarma   superior."sv;
inline constexpr auto kHiHiValueHelp =
    "Alarm Output Value: The output value at the time of the upper alarm  |de|Alarm-Ausgangswert: Der Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Überschreitung  |fr|Valeur de sortie d'alarme : valeur de sortie au moment du dépassement   de la valeur limite d'alarme  |it|Valore di uscita allarme: valore di uscita al momento del superamento   verso l'alto del valore limite allarme  |es|Valor inicial de la alarma: el valor de salida en el momento de sobrepasarse   el límite superior de la alarma "sv;
inline constexpr auto kHiStateHelp =
    "Status: The status for upper warning.  |de|Status: Der Status für den oberen Warngrenzwert.  |fr|Etat : Etat de la valeur d'avertissement inférieure  |it|Stato: Stato per il valore limite superiore avviso  |es|Status: El status del valor limite superior de advertencia. "sv;
inline constexpr auto kHiSubcodeHelp =
    "Cause: The cause of the upper warning.  |de|Ursache: Die Ursache der Warngrenz-Überschreitung.  |fr|Cause : cause du dépassement de la valeur limite d'avertissement  |it|Causa del superamento verso l'alto del valore limite avviso.  |es|Causa: la causa para haberse sobrepasado el valor límite de advertencia superior"sv;
inline constexpr auto kHiValueHelp =
    "Warning Output Value: The output value at the time of the upper warning  |de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Überschreitung  |fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   dépassement de la valeur limite d'avertissement  |it|Valore di uscita avviso: valore di uscita al momento del superamento   verso l'alto del valore limite avviso  |es|Valor inicial de advertencia: valor de salida en el momento de sobrepasarse   el límite superior de advertencia"sv;
inline constexpr auto kLoStateHelp =
    "Status: The status for lower warning.  |de|Status: Der Status für den unteren Warngrenzwert.  |fr|Etat : Etat de la valeur d'avertissement supérieure  |it|Stato: stato per il valore limite inferiore avviso  |es|Status: El status del valor límite inferior de advertencia."sv;
inline constexpr auto kLoSubcodeHelp =
    "Cause: The cause of the lower warning.  |de|Ursache: Die Ursache der Warngrenz-Unterschreitung.  |fr|Cause : cause du non dépassement de la valeur limite d'avertissement  |it|Causa del superamento verso il basso del valore limite avviso.  |es|Causa para haber quedado por debajo del valor límite inferior de   advertencia "sv;
inline constexpr auto kLoValueHelp =
    "Warning Output Value: The output value at the time of the lower warning  |de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Unterschreitung  |fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   passage en dessous de la valeur limite d'avertissement  |it|Valore di uscita avviso: valore di uscita al momento del superamento   verso il basso del valore limite avviso  |es|Valor inicial de advertencia: valor de salida en el momento que quedar   por debajo del límite inferior de advertencia."sv;
inline constexpr auto kLoLoStateHelp =
    "Status: The status for the lower alarm.  |de|Status: Der Status für den unteren Alarmgrenzwert.  |fr|Etat : Etat de la valeur d'alarme inférieure  |it|Stato: stato per il valore limite inferiore allarme  |es|Status: el status del valor límite inferior de la alarma. "sv;
inline constexpr auto kLoLoSubcodeHelp =
    "Cause: The cause of the lower alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Unterschreitung.  |fr|Cause : cause du non dépassement de la valeur limite d'alarme  |it|Causa del superamento verso il basso del valore limite allarme.  |es|Causa: la causa para haber quedado por debajo del valor límite inferior   de alarma. "sv;
inline constexpr auto kLoLoValueHelp =
    "Alarm Output Value: The output value at the time of the lower alarm  |de|Alarm-Ausgangswert: Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Unterschreitung  |fr|Valeur de sortie d'alarme : valeur de sortie au moment du passage   en dessous de la valeur limite d'alarme  |it|Valore di uscita allarme: valore di uscita al momento del superamento   verso il basso del valore limite d'allarme  |es|Valor inicial de la alarma: valor de salida en el momento que quedar   por debajo del límite inferior de alarma. "sv;
inline constexpr auto kNoWarning =
    "No Warning  |de|Keine Warnung  |fr|Pas de message  |it|Nessun avviso  |es|No advertencia"sv;
inline constexpr auto kSimulateValueLabel =
    "Simulation Value  |de|Simulationswert  |fr|Valeur de simulation  |it|Valore di simulazione  |es|Valor de simulación"sv;
inline constexpr auto kSimulateValueHelp =
    "Simulation Value: Instead of the transmitter output value, the simulation   value is used as the input to the function block.  |de|Simulationswert: Anstatt des Meßumformer-Ausgangs wird der Simulationswert   als Eingang für den Funktionsblock verwendet.  |fr|Valeur de simulation : la valeur de simulation est utilisée en tant   qu'entrée du bloc fonctionnel à la place de la sortie du transmetteur.  |it|Valore di simulazione: Anziché il valore d'uscita del trasduttore   viene utilizzato il valore di simulazione come ingresso per il blocco   funzionale.  |es|Valor de simulación: el lugar del valor inicial del transductor de   medida, el valor de simulación es usa como la entrada al bloque funcional. "sv;
inline constexpr auto kSimulationLabel =
    "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulación"sv;
inline constexpr auto kSimulationHelp =
    "Enable or disable of the Simulation  |de|Simulation freigeben oder sperren.  |fr|Libérer ou verrouiller la simulation.  |it|Abilita o blocca la simulazione.  |es|Habilitar o inhabilitar la simulación."sv;
inline constexpr auto kDisabled =
    "Disabled  |de|Gesperrt  |fr|Inhibé  |it|Disabilitato  |es|Inhibido"sv;
inline constexpr auto kEnabled =
    "Enabled  |de|Freigegeben  |fr|Validé  |it|Abilitato  |es|Habilitado"sv;

// clang-format on

}  // namespace dtm::items::analog_input
