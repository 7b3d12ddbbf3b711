// Lists and texts that every block's standard parameters and every value-status pair share.
// Written once here; each block names them from its own items.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "items/forms/steps.h"

namespace dtm::items::shared {

using forms::EnumRow;
using namespace std::string_view_literals;

// clang-format off

// ---- Standard block parameter texts (header record, revision, tag, modes, alarm sums) ----

inline constexpr auto kBlockReserveLabel =
    "Reserved Profile Parameter  |de|Reservierter Profilparameter  |fr|Paramètre de profil réservé  |it|Parametro di profilo riservato  |es|Parámetro de perfil reservado"sv;
// The help paired with kBlockReserveLabel above. The same layout holds here as in
// function_block.h: English first, then parts each opened by two spaces and a |xx| marker.
inline constexpr auto kBlockReserveHelp =
    "Parameter is reserved and contains no relevant data.  |de|Parameter ist reserviert und enthält keine relevanten Daten.  |fr|Le paramètre est réservé et ne contient pas de données importantes.  |it|Questo parametro è riservato e non contiene dati di rilievo  |es|El parámetro está reservado y no contiene datos relevantes."sv;
inline constexpr auto kBlockObjectLabel =
    "Block Object  |de|Blockobjekt  |fr|Objet bloc  |it|Oggetto blocco  |es|Objeto bloque"sv;
// The help for the block object. It names no block type, so the type itself comes from the
// enumerator each block supplies.
inline constexpr auto kBlockObjectHelp =
    "Type of related block.  |de|Typ des entsprechenden Blocks.  |fr|Type du bloc correspondant.  |it|Tipo del relativo blocco.  |es|Tipo del respectivo bloque"sv;
// Only the label is shared here; function blocks take their parent class help,
// kFunctionBlockParentClassHelp, from function_block.h.
inline constexpr auto kParentClassLabel =
    "Parent Class  |de|Hauptklasse  |fr|Catégorie principale  |it|Classe principale  |es|Clase principal"sv;
// Only the label is shared here; function blocks pair it with kFunctionBlockClassHelp from
// function_block.h.
inline constexpr auto kClassLabel =
    "Class  |de|Klasse  |fr|Catégorie  |it|Classe  |es|Clase"sv;
// The label of the DD reference, paired with kDdReferenceHelp below.
inline constexpr auto kDdReferenceLabel =
    "DD Reference  |de|DD-Referenz  |fr|Référence DD  |it|Referenza DD  |es|Referencia DD"sv;
// The help for the DD reference, naming the four parts it consists of: manufacturer code, device
// type, device revision and DD revision.
inline constexpr auto kDdReferenceHelp =
    "The DD Reference consists of the Manufacturer Code, the Device Type,   the Device Revision and the Revision of the Device Description.  |de|Die DD-Referenz setzt sich aus dem Herstellercode, dem Gerätetyp,   der Geräterevisionsnummer und der Device-Description-Revisionsnummer   zusammen.  |fr|La référence DD se compose du code du fabricant, du type d'appareil,   du numéro de révision de l'appareil et du numéro de révision de la   description de l'appareil.  |it|È composta dal codice del costruttore, dal tipo di dispositivo, dal   numero di versione del dispositivo e dal numero di revisione della   Device-Description.  |es|La referencia DD consta del código de fabricante, el modelo de aparato,   el número de revisión del aparato y el número de revisión de la descripció    n del aparato"sv;
// The label of the DD revision, paired with the long help below.
inline constexpr auto kDdRevisionLabel =
    "DD Revision  |de|DD-Revision  |fr|Révision DD  |it|Revisione DD  |es|Revisión DD "sv;
// The help for the DD revision. It tells the DD revision apart from the device revision and says a
// host holds one DD revision per device type and revision.
inline constexpr auto kDdRevisionHelp =
    "Revision of the Device Description (e.g. modified menu structure,   this is not the Device Revision). There is only one DD Revision per   Device Type and per Device Revision in a Host.  |de|Revision der Gerätebeschreibung (z.B. andere Menüstruktur, das ist   nicht die Geräte-Revision). Pro Gerätetyp (Device Type) und Geräte-Revision   (Device Revision) ist immer nur eine Revision der Gerätebeschreibung   (DD-Revision) im Host möglich.  |fr|Révision de la description de l'appareil (par ex. structure de menu   différente, ce n'est pas la révision de l'appareil). Une seule révision   de la description d'appareil (révision DD) est possible dans un hôte   par type d'appareil et révision d'appareil.  |it|Revisione della Device Description (p.es. una modificata struttura   del menu, non si tratta della versione del dispositivo). Nell'host   è disponibile una sola DD per ogni tipo di dispositivo (Device Type)   e per ogni sua versione (Device Revision).   |es|Revisión DD: Revisión de la descripción del aparato (p.ej. estructura   de menú modificada, ésta no es la revisión del aparato). Hay una   sola revisión DD posible por tipo de aparato y por revisión de aparato   en un host."sv;
// The label of the header's profile variable. functionBlockHeaderMembers offers the rows of
// kProfiles as its values.
inline constexpr auto kProfileLabel =
    "Profile  |de|Profil  |fr|Profil  |it|Profilo  |es|Perfil"sv;
// The help for the profile variable, paired with kProfileLabel in the header.
inline constexpr auto kProfileHelp =
    "Class and term of the profile associated with the block.  |de|Klasse und Bezeichnung des zum Block gehörenden Profils.  |fr|Catégorie et désignation du profil associé au bloc.  |it|Classe e denominazione del profilo appartenente al blocco.  |es|Clase y denominación del perfil asociado al bloque."sv;
// The label of the profile revision. For function blocks its values come from
// kFunctionBlockProfileRevisions, coded as major * 256 + minor.
inline constexpr auto kProfileRevisionLabel =
    "Profile Revision  |de|Profil-Revision  |fr|Révision de profil  |it|Versione profilo  |es|Versión del perfil"sv;
// The help for the profile revision, shown beside kProfileRevisionLabel in the header.
inline constexpr auto kProfileRevisionHelp =
    "Revision number of the profile relating to the block.  |de|Revisionsnummer des Blockprofils.  |fr|Numéro de révision du profil de bloc.  |it|Versione del profilo blocco  |es|Versión del perfil referido al bloque."sv;
// The label of the execution time, paired with kExecutionTimeHelp below.
inline constexpr auto kExecutionTimeLabel =
    "Execution Time  |de|Ausführungszeit  |fr|Temps d'exécution  |it|Tempo di esecuzione  |es|Periodo de ejecución"sv;
// Although the label names an execution time, this help says in every language that the parameter
// is reserved for future use and holds no relevant data.
inline constexpr auto kExecutionTimeHelp =
    "Parameter is reserved for future use and contains no relevant data.  |de|Parameter ist reserviert für künftige Anwendungen und enthält keine   relevanten Daten.  |fr|Ce paramètre est réservé aux applications futures et ne contient   pas de données importantes.   |it|Questo parametro è riservato per future applicazioni e non contiene   dati di rilievo.  |es|Parámetro reservado para usos futuros; no contiene datos relevantes."sv;
// The label of the index of view 1, in which German keeps the English wording.
inline constexpr auto kIndexView1Label =
    "Index of View_1  |de|Index of View_1  |fr|Index de visualisation_1  |it|Indice di visualizzazione_1  |es|Índice de View_1"sv;
// The help for the index of view 1. Its German and Spanish parts open by repeating the label name.
inline constexpr auto kIndexView1Help =
    "The index of the View 1.  |de|Index View_1: Index der Anzeigeliste 1.  |fr|Index de la liste d'affichage 1.  |it|Indice della lista di visualizzazione 1  |es|Indice de View_1: El índice del listado 1."sv;
// The label of the number of view lists, paired with kNumViewListsHelp.
inline constexpr auto kNumViewListsLabel =
    "Number of View Lists  |de|Anzahl Anzeigelisten  |fr|Nombre de listes d'affichage  |it|Numero liste di visualizzazione  |es|Número de listados de visualización"sv;
// The help for the number of view lists defined in a block.
inline constexpr auto kNumViewListsHelp =
    "Number of view lists defined in a block.  |de|Anzahl der Anzeigelisten die in einem Block definiert sind.  |fr|Nombre de listes d'affichage définies dans un bloc.  |it|Numero delle liste di visualizzazione che sono definite in un blocco.  |es|Número de listados de visualización definidos en un bloque."sv;
// The label of the parameter count. functionBlockHeaderMembers passes it with kNumParametersHelp
// to headerUnsigned.
inline constexpr auto kNumParametersLabel =
    "No. of Parameters  |de|Anzahl Parameter  |fr|Nombre de paramètres  |it|Numero parametri  |es|Cantidad de parámetros"sv;
// The help for the parameter count. Its English, German, Italian and Spanish parts say the count
// includes the optional parameters that are not implemented.
inline constexpr auto kNumParametersHelp =
    "Number of used indices (parameters) of a block including the non-implemented   optional parameters.  |de|Anzahl der benuzten Indizes eines Blocks (Blockparameter). Diese   Zahl schließt die nicht implementierten optionalen Parameter eines   Blocks mit ein.  |fr|Nombre d'indices utilisés dans un bloc (paramètres de bloc). Ne comprend   pas les paramètres implémentés en option.  |it|Numero degli indici usati di un blocco (parametro blocco). Questo   numero contiene i parametri opzionali non implementati di un blocco.  |es|Cantidad de índices utilizados de un bloque, incluidos los parámetros   opcionales no implementados."sv;
// The label of the static revision number, paired with kStaticRevisionHelp.
inline constexpr auto kStaticRevisionLabel =
    "Static Revision No.  |de|Statische Rev.-Nr.  |fr|N° de révision statique  |it|N° di revisione statica  |es|Revisión estática n°"sv;
// The help for the static revision number. The English says the device changes the number each
// time data are written to a static parameter; the other parts say it is incremented after each
// parameter change.
inline constexpr auto kStaticRevisionHelp =
    "The revision level of the static data associated with the block.   The Static Revision No. is changed by the device each time data are   written to the static parameter.  |de|Der Revisionsstand von statischen Daten, die mit dem Block zusammenhängen.   Wird nach jeder Parameteränderung inkrementiert.  |fr|Date de révision des données statiques associées à un bloc. Est incrémentée   à chaque modification de paramètre.  |it|Lo stato di revisione di dati statici legati al blocco. Viene incrementato   dopo ogni modifica dei parametri.  |es|El nivel de revisión de datos estáticos relacionados con el bloque.   Se incrementa cada vez que se cambian parámetros. "sv;
// Has no |de| part. Its French part describes the tag in words, while the Italian and Spanish
// parts keep TAG.
inline constexpr auto kTagLabel =
    "TAG  |fr|Repère de l'appareil  |it|TAG  |es|TAG"sv;
// The help for the tag: free text, recommended as a unique label for the field device in the
// plant.
inline constexpr auto kTagHelp =
    "Text; can be used in any way. A recommended use is as a unique label   for a field device in the plant.  |de|TAG: Betriebsmittelkennzeichen, das frei verwendet werden kann. Es   wird empfohlen, eine eindeutige Kennzeichnung für das Feldgerät in   der Anlage zu vergeben.  |fr|Repère d'identification dans l'installation : nom univoque donné   par l'utilisateur à l'appareil.  |it|Contrassegno dei dispositivi che può essere usato liberamente. Si   raccomanda di assegnare una denominazione univoca per l'apparecchio   di campo nell'impianto.  |es|Identificador de los medios de producción que se puede utilizar libremente.   Es aconsejable asignar un identificador unívoco al aparato de campo   dentro de la instalación. "sv;
// The strategy label. kFunctionBlockStandardParameters in function_block.h sets strategyDefault to
// 0.
inline constexpr auto kStrategyLabel =
    "Strategy  |de|Strategie  |fr|Stratégie  |it|Strategia  |es|Estrategia"sv;
// The help for the strategy: the value groups blocks, and the block neither checks nor processes
// it.
inline constexpr auto kStrategyHelp =
    "The strategy field can be used to help group blocks. These data are   not checked or processed by the block.  |de|Das Strategie-Feld kann zur Blockgruppierung verwendet werden. Der   Wert wird nicht vom Block bearbeitet oder durch ihn geprüft.  |fr|Le champ Stratégie peut être utilisé pour regrouper des blocs. La   valeur n'est ni traitée, ni vérifiée par le bloc.  |it|Il campo strategia può essere utilizzato per il raggruppamento di   blocchi. Il valore non viene elaborato o verificato dal blocco.  |es|El campo de estrategia se puede utilizar para la agrupación de bloques.   Estos datos no son verificados o procesados por el bloque."sv;
// The alert key label. Function blocks set alertKeyDefault to 0.
inline constexpr auto kAlertKeyLabel =
    "Alert Key  |de|Alarmschlüssel  |fr|Clé d'alarme  |it|Chiave di allarme  |es|Clave de alarma"sv;
// The help gives the range 0 to 255, and 0, the function blocks' default, lies inside it.
inline constexpr auto kAlertKeyHelp =
    "The alert parameter (0 - 255) has a user-assigned value which may   be used in sorting alarms or events generated by a block.  |de|Der Alarmparameter (0 - 255) hat einen anwenderdefinierten Wert,   welcher zum Sortieren von Alarmen oder Ereignissen, die ein Block   generiert, benutzt werden kann.  |fr|Le paramètre d'alarme (0 à 255) possède une valeur définie par l'utilisateur,   utilisée pour trier les alarmes ou les événements générés par un bloc.  |it|Il parametro di allarme (0 - 255) ha un valore stabilito dall'utente   che può essere usato per la disposizione di allarmi o eventi generati   da un blocco.  |es|El parámetro de alarma (0 255) posee un valor asignado por el usuario   que se puede emplear para clasificar alarmas o eventos generados   por un bloque. "sv;
// The target mode label. Function blocks offer kFunctionBlockModes here: rows 1, 2 and 4 of
// kModeCodes, that is AUTO 8, MAN 16 and O/S 128. Reordering kModeCodes therefore changes those
// lists, and kModeAutoMan and kModeAuto as well.
inline constexpr auto kTargetModeLabel =
    "Target Mode  |de|Zielmodus  |fr|Mode cible  |it|Modo di destinazione  |es|Modo de destino"sv;
// The help for the target mode, the mode the block is set to reach.
inline constexpr auto kTargetModeHelp =
    "Defines the target mode of the block.  |de|Einstellbarer Modus für den Block.  |fr|Mode pouvant être défini pour un bloc.  |it|Modo operativo per il blocco.  |es|Modos de destino: Modo ajustable para el bloque."sv;
// The actual mode label, paired with kActualModeHelp.
inline constexpr auto kActualModeLabel =
    "Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |es|Modo actual"sv;
// The help for the actual mode: the block sets it, and comparing it with the target shows whether
// the target was reached.
inline constexpr auto kActualModeHelp =
    "The actual mode attribute reflects the mode of operation it is able   to achieve. Comparison of the actual with the target indicates whether   the target was achieved. The actual mode is set by the block.  |de|Der aktuelle Modus zeigt an welcher Betriebsmodus erreicht werden   kann. Der Vergleich des aktuellen Modus mit dem Zielmodus zeigt ob   der Zielmodus erreicht wurde. Der aktuelle Modus wird durch den Block gesetzt.  |fr|Le mode actuel indique le mode de fonctionnement qui peut être réalisé.   La comparaison entre le mode actuel et le mode cible indique si le   mode cible a été atteint. Le mode actuel est activé par le bloc.  |it|Il modo attuale indica il modo operativo in corso. Il confronto tra   modo attuale e modo di destinazione indica se il modo di destinazione   è stato raggiunto. Il modo attuale viene impostato dal gruppo.  |es|El modo actual indica el modo de operación que se puede alcanzar.   La comparación del modo actual con el modo de destino indica si ha   sido alcanzado el modo de destino. El modo actual lo establece el bloque. "sv;
// The permitted mode label. Per the comment on the function block mode list, the permitted mode
// offers the same mode codes as bits.
inline constexpr auto kPermittedModeLabel =
    "Permitted Mode  |de|Erlaubter Modus  |fr|Mode autorisé  |it|Modo permesso  |es|Modo permitido"sv;
// The help for the permitted mode, the part of the mode parameter that shows which modes are
// allowed.
inline constexpr auto kPermittedModeHelp =
    "The permitted mode attribute is the part of the mode parameter that   indicates what mode of operation is allowed for the block.  |de|Dieser Teil des Modusparameters zeigt an, welcher Modus für den Block   möglich ist.  |fr|Cette partie du paramètre de mode indique le mode possible pour le bloc.  |it|Questa parte del parametro indica il modo consentito per il gruppo.  |es|El atributo de modo permitido es la parte del parámetro que indica   cuál de los modos de servicio es compatible con el bloque. "sv;
// The normal mode label. Function blocks default the normal mode to 8, the AUTO row of kModeCodes.
inline constexpr auto kNormalModeLabel =
    "Normal Mode  |de|Normalmodus  |fr|Mode normal  |it|Modo normale  |es|Modo normal"sv;
// The help for the normal mode, the desired operating mode, offered to guide the operator.
inline constexpr auto kNormalModeHelp =
    "To help an operator select the normal mode of operation from those   available, a normal mode attribute is provided in the mode parameter.   This attribute may be used by a human interface application to help   guide the operator in setting the operation mode of a block. The   normal mode is the desired operating mode of the block.  |de|Um dem Operator eine Hilfe bei der Auswahl des normalen Beriebsmodus   geben zu können, wird ein entsprechendes Attribut im Modus-Parameter   zur Verfügung gestellt. Der Normalmodus stellt den gewünschten Betriebsmodus dar.  |fr|Pour assister l'opérateur lors de la sélection du mode de fonctionnement   normal, l'attribut correspondant est fourni dans le paramètre de   mode. Le mode normal représente le mode de fonctionnement souhaité.  |it|Per supportare l'operatore nella scelta del modo operativo normale,   nel parametro di modo viene messo a disposizione un relativo attributo.   Il modo normale rappresenta il modo operativo desiderato.  |es|Para ayudar al operador a seleccionar el modo normal de operación,   en el parámetro de modos se suministra el atributo correspondiente.   El modo normal constituye el modo de operación deseado. "sv;
// The first of four alarm sum label and help pairs: current, unacknowledged, unreported and
// disabled. Per the comment on kAlarmSumCodes, all four share the same bits.
inline constexpr auto kCurrentAlarmSumLabel =
    "Current State Alarm Sum  |de|Aktueller Summenalarm  |fr|Etat actuel de l'alarme groupée  |it|Allarme cumulativo attuale  |es|Alarma agrupada actual"sv;
// The help for the current alarm sum. The German, French and Italian parts write the state name in
// capitals.
inline constexpr auto kCurrentAlarmSumHelp =
    "The alarm sum of the current alarm state.  |de|Summenalarm für Alarmstatus AKTUELL.  |fr|Alarme groupée pour l'état d'alarme ACTUEL  |it|Allarme cumulativo per lo stato di allarme ATTUALE  |es|La alarma agrupada para el status de alarma ACTUAL."sv;
// The label of the unacknowledged alarm sum, second of the four.
inline constexpr auto kUnacknowledgedAlarmSumLabel =
    "Unacknowledged State Alarm Sum  |de|Unquittierter Summenalarm  |fr|Alarme groupée non acquittée  |it|Allarme cumulativo non confermato  |es|Alarma agrupada sin confirmar"sv;
// The help for the unacknowledged alarm sum.
inline constexpr auto kUnacknowledgedAlarmSumHelp =
    "The alarm sum of the unacknowledged alarm state.  |de|Summenalarm für Alarmstatus UNQUITTIERT.  |fr|Alarme groupée pour l'état d'alarme NON ACQUITTE.  |it|Allarme cumulativo per stato di allarme NON CONFERMATO.  |es|Alarma agrupada para el status IGNORADO."sv;
// The label of the unreported alarm sum, third of the four.
inline constexpr auto kUnreportedAlarmSumLabel =
    "Unreported State Alarm Sum  |de|Ungemeldeter Summenalarm  |fr|Alarme groupée non signalée  |it|Allarme cumulativo non segnalato  |es|Alarma agrupada no declarada"sv;
// The help for the unreported alarm sum.
inline constexpr auto kUnreportedAlarmSumHelp =
    "The alarm sum of the unreported alarm state.  |de|Summenalarm für Alarmstatus UNGEMELDET.  |fr|Alarme groupée pour l'état d'alarme NON SIGNALE.  |it|Allarme cumulativo per stato di allarme NON SEGNALATO  |es|Alarma agrupada para el status de alarma NO DECLARADA."sv;
// The label of the disabled alarm sum, last of the four.
inline constexpr auto kDisabledAlarmSumLabel =
    "Disabled State Alarm Sum  |de|Deaktivierter Summenalarm  |fr|Alarme groupée désactivée  |it|Allarme cumulativo disattivato  |es|Alarma agrupada desactivada"sv;
// The help for the disabled alarm sum.
inline constexpr auto kDisabledAlarmSumHelp =
    "The alarm sum of the disabled alarm state.  |de|Summenalarm für Alarmstatus DEAKTIVIERT.  |fr|Somme d'alarme pour l'état d'alarme DESACTIVE  |it|Allarme cumulativo per stato di allarme DISATTIVATO.  |es|Alarma agrupada para el status de alarma DESACTIVADA."sv;

// ---- Standard block parameter lists ----

// The mode codes, one bit each; the mode variables offer all of them or a part.
inline constexpr EnumRow kModeCodes[] = {
    {2, "Remote Cascade (RCAS)  |de|Fernkaskade  |fr|Cascade déportée  |it|Cascata remota  |es|Cascada remota "sv, ""sv},
    {8, "AUTO"sv, ""sv},
    {16, "MAN"sv, ""sv},
    {32, "Local Override (LO)  |de|Lokale Überlagerung  |fr|Commande de hevauchement locale prioritaire  |it|Comando locale (il comando locale ha priorità sul comando automatico)  |es|Superposición local"sv, ""sv},
    {128, "Out of Service (O/S)  |de|Außer Betrieb  |fr|Hors service  |it|Fuori servizio  |es|Fuera de servicio"sv, ""sv},
};
// Automatic and manual only.
inline constexpr std::span<const EnumRow> kModeAutoMan = std::span(kModeCodes).subspan(1, 2);
// Automatic only.
inline constexpr std::span<const EnumRow> kModeAuto = std::span(kModeCodes).subspan(1, 1);

// The same two bits for all four alarm sums; 0 stands for no alarm.
inline constexpr auto kNoAlarm = "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma"sv;
// Row 0 is the no-alarm value and row 1 is bit 32768 (1 << 15). function_block.h appends row 1
// after its four limit bits, 512 to 4096, and its alarmSumMaxBitIndex of 32768 equals this bit.
// That list refers to this row by index 1, so the order here must hold.
inline constexpr EnumRow kAlarmSumCodes[] = {
    {0, kNoAlarm, ""sv},
    {32768, "Parameter modification  |de|Parametersatz-Änderung  |fr|Modification du jeu de paramètres  |it|Modifica set di parametri  |es|Modificación de los parámetros"sv, ""sv},
};

// Profile classes of the header record (0x4001, 0x4002, 0x4081, 0x4082).
inline constexpr EnumRow kProfiles[] = {
    {16385, "PROFIBUS PA, Compact Class A  |fr|PROFIBUS PA, Compact Classe A  |it|PROFIBUS PA, Compact Class A  |es|PROFIBUS PA, Compact Class A"sv, ""sv},
    {16386, "PROFIBUS PA, Compact Class B  |fr|PROFIBUS PA, Compact Classe B  |it|PROFIBUS PA, Compact Class B  |es|PROFIBUS PA, Compact Class B"sv, ""sv},
    {16513, "PROFIBUS PA, Simple Class A  |fr|PROFIBUS PA, Simple Classe A  |it|PROFIBUS PA, Simple ClassA  |es|PROFIBUS PA, Simple Class A"sv, ""sv},
    {16514, "PROFIBUS PA, Simple Class B  |fr|PROFIBUS PA, Simple Classe B  |it|PROFIBUS PA, Simple Class B  |es|PROFIBUS PA, Simple Class B"sv, ""sv},
};

// Block classes that close every class list of the profile.
inline constexpr EnumRow kCommonBlockClasses[] = {
    {250, "Not used  |de|Nicht verwendet  |fr|Non utilisé  |it|Non utilizzato  |es|No utilizado"sv, ""sv},
    {251, "None  |de|Kein  |fr|Aucun  |it|Non previsto  |es|Sin"sv, ""sv},
    {252, "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido"sv, ""sv},
    {253, "Special  |de|Sonder  |fr|Spécial  |it|Speciale  |es|Especial"sv, ""sv},
};

// Start or abandon one step of an adjustment; start stands first.
inline constexpr EnumRow kStartOrAbort[] = {
    {1, "Start  |de|Start"sv, ""sv},
    {0, "abort  |de|abbrechen"sv, ""sv},
};

// ---- Value status: the PA status byte as quality (bits 7 to 2) and limit (bits 1, 0) ----

inline constexpr auto kStatusQualityLabel = "Quality  |de|Qualität  |fr|Qualité  |it|Qualità  |es|Calidad"sv;
// The label for the limit part of the status byte, also used by alarmRecord for the state variable
// of every alarm record. Changing it changes both.
inline constexpr auto kStatusLimitLabel = "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status"sv;
// Both status variables carry the quality help.
inline constexpr auto kStatusHelp =
    "Contains the following states of quality: Good, Uncertain, Bad.  |de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  |fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  |it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  |es|Contiene los siguientes mensajes de estado cualitativo: bueno, inseguro, malo."sv;

// Quality codes: the status byte shifted right by two. Good, then Uncertain, then Bad.
inline constexpr EnumRow kStatusQuality[] = {
    {32, "Good  |de|Gut  |fr|Bon  |it|Buono  |es|Bueno "sv, ""sv},
    {33, "Good: Update event  |de|Gut: Parametrierung geändert  |fr|Bon : Update event  |it|Buono: Update event  |es|Bueno: Update event"sv, ""sv},
    {34, "Good: warning Limit  |de|Gut: Warngrenze  |fr|Bon : limite d'avertissement  |it|Buono: limite avviso  |es|Bueno: Límite de advertencia"sv, ""sv},
    {35, "Good: alarm Limit  |de|Gut: Alarmgrenze  |fr|Bon : limite d'alarme  |it|Buono: limite allarme  |es|Bueno: Límite de alarma"sv, ""sv},
    {36, "Good: unacknowledged block alarm  |de|Gut: unquittierter Blockalarm  |fr|Bon : bloc d'alarme non validé  |it|Buono: allarme di blocco non confermato  |es|Bueno: Alarma en bloque ignorada"sv, ""sv},
    {37, "Good: unacknowledged Warning  |de|Gut: unquittierte Warnung  |fr|Bon : avertissement non validé  |it|Buono: avviso non confermato  |es|Bueno: Advertencia ignorada"sv, ""sv},
    {38, "Good: unacknowledged Alarm  |de|Gut: unquittierter Alarm  |fr|Bon : alarme non validée  |it|Buono: allarme non confermato  |es|Bueno: Alarma ignorada"sv, ""sv},
    {40, "Good: Initiate fail-safe  |de|Gut: Gehe in Fail-Safe  |fr|Bon : initialiser le disposiif de sécurité  |it|Buono: vai in posizione di sicurezza  |es|Bueno: Pasa a autoprotección"sv, ""sv},
    {41, "Good: Maintenance required.  |de|Gut: Wartung erforderlich.  |fr|Bon: Maintenance nécessaire  |it|Buono: manutenzione necessaria.  |es|Bueno: Requiere mantenimiento."sv, ""sv},
    {16, "Uncertain  |de|Unsicher  |fr|Douteux  |it|Incerto  |es|Inseguro"sv, ""sv},
    {17, "Uncertain: last usable value  |de|Unsicher: letzter brauchbarer Wert  |fr|Douteux : dernière valeur utilisable  |it|Incerto: ultimo valore utilizzabile  |es|Inseguro: Último valor utilizable"sv, ""sv},
    {18, "Uncertain: substitute value  |de|Unsicher: Ersatzwert  |fr|Douteux : valeur de remplacement  |it|Incerto: valore sostitutivo  |es|Inseguro: Valor substitutivo"sv, ""sv},
    {19, "Uncertain: initial value  |de|Unsicher: Initialwert  |fr|Douteux : valeur initiale  |it|Incerto: valore iniziale  |es|Inseguro: Valor inicial"sv, ""sv},
    {20, "Uncertain: Value uncertain  |de|Unsicher: Wert ungenau  |fr|Douteux : valeur imprécise  |it|Incerto: valore impreciso  |es|Inseguro: valor inexacto"sv, ""sv},
    {21, "Uncertain: Range violation  |de|Unsicher: außerhalb Wertebereich  |fr|Douteux : hors plage de valeurs  |it|Incerto: oltre il campo valori  |es|Inseguro: por fuera del margen"sv, ""sv},
    {22, "Uncertain: Sub-normal  |de|Unsicher: unnormal  |fr|Douteux : anormal  |it|Incerto: anomalo  |es|Inseguro: anormal"sv, ""sv},
    {23, "Uncertain: configuration error  |de|Unsicher: Konfigurationsfehler  |fr|Douteux : erreur de configuration  |it|Incerto: errore di configurazione  |es|Inseguro: Error de configuración"sv, ""sv},
    {0, "Bad  |de|Schlecht  |fr|Mauvais  |it|Scarto  |es|Malo"sv, ""sv},
    {1, "Bad: configuration error  |de|Schlecht: Konfigurationsfehler  |fr|Mauvais : erreur de configuration  |it|Scarto: errore di configurazione  |es|Malo: Error de configuración"sv, ""sv},
    {2, "Bad: not connected  |de|Schlecht: keine Verbindung  |fr|Mauvais : pas de liaison  |it|Scarto: nessun collegamento  |es|Malo: sin conexión"sv, ""sv},
    {3, "Bad: device failure  |de|Schlecht: Gerätefehler  |fr|Mauvais : erreur de l'appareil  |it|Scarto: errore apparrecchio  |es|Malo: Aparato averiado"sv, ""sv},
    {4, "Bad: sensor failure  |de|Schlecht: Sensorfehler  |fr|Mauvais : erreur de détecteur  |it|Scarto: errore trasduttore  |es|Malo: Sensor averiado"sv, ""sv},
    {5, "Bad: last usable value (no comm.)  |de|Schlecht: letzter brauchbarer Wert (keine Komm.)  |fr|Mauvais : dernière valeur utilisable (pas de comm.)  |it|Scarto: ultimo valore utilizzabile (nessuna com.)  |es|Malo: último valor utilizable (sin com.)"sv, ""sv},
    {6, "Bad: no usable value (no comm.)  |de|Schlecht: kein brauchbarer Wert (keine Komm.)  |fr|Mauvais : pas de valeur utilisable (pas de comm.)  |it|Scarto: nessun valore utilizzabile (nessuna com.)  |es|Malo: ningún valor utilizable (sin com.)"sv, ""sv},
    {7, "Bad: out of service  |de|Schlecht: außer Betrieb  |fr|Mauvais : Hors service  |it|Scarto: fuori servizio  |es|Malo: Fuera de servicio"sv, ""sv},
};

// Limit codes: the status byte's two lowest bits.
inline constexpr EnumRow kStatusLimit[] = {
    {0, "OK  |fr|OK  |it|OK  |es|OK"sv, ""sv},
    {1, "Limit underflow  |de|Grenzwert unterschritten  |fr|Valeur inférieure non atteinte  |it|Valore limite superato verso il basso  |es|Por debajo del límite inferior"sv, ""sv},
    {2, "Limit overflow  |de|Grenzwert überschritten  |fr|Valeur inférieure dépassée  |it|Valore limite superato verso l'alto  |es|Por encima del límite superior"sv, ""sv},
    {3, "Value constant  |de|Wert konstant  |fr|Valeur constante  |it|Valore costante  |es|Valor constante"sv, ""sv},
};

// clang-format on

// A list without the rows of the given values, in the list's order.
template <std::size_t N, std::size_t K>
constexpr auto without(const EnumRow (&list)[N], const std::int32_t (&values)[K]) {
    // The size N - K is fixed at compile time, and K must not exceed N, since the unsigned
    // subtraction would wrap. out{} value-initializes every row before any is copied in.
    std::array<EnumRow, N - K> out{};
    // The next free slot of out; it advances only for rows that are kept.
    std::size_t at = 0;
    // Walks list from first row to last, so the kept rows keep their order. For
    // kStatusQualityManual, dropping 2 and 5 (Bad: not connected and Bad: last usable value (no
    // comm.)) takes 25 rows to 23, and Uncertain: last usable value (17) stays.
    for (const EnumRow& r : list) {
        bool dropped = false;
        // A row is dropped when its value equals any entry of values. A repeated entry still drops
        // the row only once, so more than N - K rows are kept and out overflows. Two list rows
        // sharing a dropped value leave out's last slot value-initialized.
        for (std::int32_t v : values) dropped = dropped || r.value == v;
        if (!dropped) out[at++] = r;  // a value missing from the list overflows and fails to compile
    }
    // Returns the std::array by value, so the result can initialize a constexpr variable, as
    // kStatusQualityManual does.
    return out;
}

// The qualities a user may set by hand: no "not connected" and no "last usable value".
inline constexpr auto kStatusQualityManual = without(kStatusQuality, {2, 5});
// The limits that go with a Good quality.
inline constexpr EnumRow kStatusLimitGood[] = {kStatusLimit[0], kStatusLimit[3]};

}  // namespace dtm::items::shared
