// The transducer block item and the twelve members of its block header record.
#include "items/forms/forms.h"
#include "items/shared/fragments.h"
#include "items/transducer/block_ids.h"
#include "items/transducer/transducer_items.h"

namespace dtm::items::transducer {

using namespace forms;
using namespace shared;

namespace {

// clang-format off
constexpr BlockRow kBlock[] = {
    {.id = Id::transducer_block_1, .type = BlockType::Transducer, .number = 1},
};

// Label of parent class value 252. That value is also the default of the class item below, though
// none of the per-parent class lists here offers 252.
constexpr auto kUnknown = "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido"sv;

// Values skip 5. The chosen value drives the Select in the class item. Values 1 to 4 pick a class
// list and 6 picks one I/O entry. Any other value, including 7 and 252, falls to DefaultCase.
// Every row's third text is empty.
constexpr EnumRow kParentClasses[] = {
    {1, "Pressure  |de|Druck  |fr|Pression  |it|Pressione  |es|Presión"sv, ""sv},
    {2, "Temperature  |de|Temperatur  |fr|Température  |it|Temperatura  |es|Temperatura"sv, ""sv},
    {3, "Flow  |de|Durchfluß  |fr|Débit  |it|Portata  |es|Caudal"sv, ""sv},
    {4, "Level  |de|Füllstand  |fr|Niveau  |it|Livello di riempimento  |es|Nivel"sv, ""sv},
    {6, "Binary I/O  |de|Binäre Ein-/Ausgabe  |fr|Entrée/sortie binaire  |it|Ingresso/uscita digitale  |es|Entrada/Salida binaria"sv, ""sv},
    {7, "Analyser  |de|Analysentechnik  |fr|Technique d'analyse  |it|Tecnica di analisi  |es|Analizadores"sv, ""sv},
    {252, kUnknown, ""sv},
};

// Classes offered for each parent class; every list is followed by the common classes.
constexpr EnumRow kPressureClasses[] = {
    {1, "Differential  |de|Differenzdruck  |fr|Pression différentielle  |it|Pressione differenziale  |es|Presión diferencial"sv, ""sv},
    {2, "Absolute  |de|Absolutdruck  |fr|Pression absolue  |it|Pressione assoluta  |es|Presión absoluta"sv, ""sv},
    {3, "Gage  |de|Überdruck  |fr|Pression  |it|Pressione  |es|Sobrepresión"sv, ""sv},
};
// Values 16 to 18 name combined sensor inputs and carry only one text, so every language shows the
// same label.
constexpr EnumRow kTemperatureClasses[] = {
    {1, "Thermocouple (TC)  |de|Thermoelement (TC)  |fr|Thermocouple (TC)  |it|Termocoppia (TC)  |es|Termopar (TC)"sv, ""sv},
    {2, "Thermoresistance (RTD)  |de|Widerstandsthermometer (RTD)  |fr|Thermorésistance (RTD)  |it|Termoresistenza (RTD)  |es|Termorresistencia (RTD)"sv, ""sv},
    {3, "Pyrometer  |de|Pyrometer  |fr|Pyromètre  |it|Pirometro  |es|Pirómetro"sv, ""sv},
    {16, "TC + DC U"sv, ""sv},
    {17, "RTD + R"sv, ""sv},
    {18, "TC + RTD + R + DC U"sv, ""sv},
};
// Offered when the parent class is 3 (Flow). Values 1 to 5 are contiguous.
constexpr EnumRow kFlowClasses[] = {
    {1, "Electromagnetic Flow  |de|Elektromagnetische Durchflußmessung  |fr|Mesure de débit électromagnétique  |it|Misurazione di portata elettromagnetica  |es|Medición de flujo electromagnética"sv, ""sv},
    {2, "Vortex Flow  |de|Vortex Durchflußmessung  |fr|Mesure de débit vortex  |it|Misurazione di portata Vortex  |es|Medición de caudal Vortex"sv, ""sv},
    {3, "Coriolis Flow  |de|Coriolis Durchflußmessung  |fr|Mesure de débit coriolis  |it|Misurazione di portata Coriolis  |es|Medición de caudal por efecto Coriolis"sv, ""sv},
    {4, "Thermal Mass Flow  |de|Thermische Durchflußmessung  |fr|Mesure de débit thermique  |it|Misurazione di portata termica  |es|Medición térmica de caudal"sv, ""sv},
    {5, "Ultrasonic Flow  |de|Ultraschall Durchflußmessung  |fr|Mesure de débit par ulra-sons  |it|Misurazione di portata a ultrasuoni  |es|Medición de caudal por ultrasonido"sv, ""sv},
};
// Value 3 is absent. "Capacitive" has German and French texts only, so other languages fall back
// to whatever the text format gives for a missing translation.
constexpr EnumRow kLevelClasses[] = {
    {1, "Hydrostatic Level Meter  |de|Hydrostatische Füllstandsmessung  |fr|Mesure de débit hydrostatique  |it|Misurazione di portata idrostatica  |es|Medición hidróstatica de nivel"sv, ""sv},
    {2, "Echo Level  |de|Echopegel  |fr|Niveau d'écho  |it|Livello eco  |es|Nivel de eco"sv, ""sv},
    {4, "Capacitive  |de|Kapazitiv  |fr|Capacitif"sv, ""sv},
};
// Each value is the major number times 256 plus the minor digits. For example, 605 = 2×256 + 93
// shows as "2.93", and the item's default 768 = 3×256 shows as "3.0".
constexpr EnumRow kProfileRevisions[] = {
    {512, "2.0"sv, ""sv},
    {605, "2.93"sv, ""sv},
    {607, "2.95"sv, ""sv},
    {768, "3.0"sv, ""sv},
};

// A flat step list: each item() opens an item, and the steps up to the next item() describe it.
// All five items are read only. In the class item, the Select on the parent class value inserts
// one class list. kCommonBlockClasses is then appended after EndSelect whatever the case. For
// example, parent class 3 offers flow classes 1 to 5 plus the common classes. Parent class 7
// offers only "Standard" (1) plus the common classes. So class value 1 means something different
// under each parent.
constexpr Step kHeader[] = {
    item(Id::trans1_blk_object),
        label(kBlockObjectLabel), help(kBlockObjectHelp), cls(kContained), enumType(1, 3),
        enumerator(3, "Transducer Block  |de|Transducer Block  |fr|Bloc transducteur  |it|Blocco trasduttore  |es|Bloque transductor"sv),
        handling(Read),
    item(Id::trans1_blk_parent_class),
        label(kParentClassLabel),
        help("Parent Class: Defines the transducer block parent class (Pressure,   Temperature, Flow etc.).  |de|Hauptklasse: Bestimmt die Hauptklasse des Transducer Blocks, (Druck,   Temperatur, Durchfluß usw.).  |fr|Catégorie principale : définit la catégorie principale du bloc transmetteur   (pression, température, débit, etc.).  |it|Classe principale: determina la classe principale del blocco trasduttore   (pressione, temperatura, portata etc.)  |es|Clase principal: define la clase principal del bloque transductor,   (presión, temperatura, caudal etc.)"sv),
        cls(kContained), enumType(1, 0), defaultValue(v(6)), enumerators(kParentClasses),
        handling(Read),
    item(Id::trans1_blk_class),
        label(kClassLabel),
        help("Class: Defines the transducer block class (Differential, Absolute, Gage).  |de|Klasse: Bestimmt die Klasse des Transducer Blocks (Differenzdruck,   Absolutdruck, Überdruck).  |fr|Catégorie : définit la catégorie principale du bloc transmetteur   (pression différentielle, pression absolue, pression).  |it|Classe: determina la classe del blocco trasduttore (pressione differenziale,   pressione assoluta, sovrapressione).  |es|Clase: define la clase del bloque transductor (presión diferencial,   presión absoluta, sobrepresión)"sv),
        cls(kContained), enumType(1, 0), defaultValue(v(252)),
        Select(Id::trans1_blk_parent_class),
            Case(1), enumerators(kPressureClasses),
            Case(2), enumerators(kTemperatureClasses),
            Case(3), enumerators(kFlowClasses),
            Case(4), enumerators(kLevelClasses),
            Case(6), enumerator(1, " trans_DI_blk_class_IO"sv),
            DefaultCase(), enumerator(1, "Standard  |de|Standard  |fr|Standard  |it|Standard  |es|Estándar"sv),
        EndSelect(),
        enumerators(kCommonBlockClasses),
        handling(Read),
    item(Id::trans1_blk_profile),
        label(kProfileLabel), help(kProfileHelp), cls(kContained), enumType(2, 0),
        defaultValue(v(16385)), enumerators(kProfiles), handling(Read),
    item(Id::trans1_blk_profile_rev),
        label(kProfileRevisionLabel), help(kProfileRevisionHelp), cls(kContained), enumType(2, 0),
        defaultValue(v(768)), enumerators(kProfileRevisions), handling(Read),
};

// Joins the shared header members built from kIds with one extra unsigned member. kIds maps
// blk_num_parameters to trans1_blk_highest_rel_offset, so the extra member carries that id. Its
// help packs two numbers into the value: the high byte is the highest index and the low byte is
// the highest offset.
constexpr auto kUnsignedMembers = join(
    sharedHeaderMembers(kIds),
    headerUnsigned(Id::trans1_blk_highest_rel_offset,
        "No. of Parameters  |de|Anzahl Parameter  |fr|Nombre de paramètres  |it|Numero parametri  |es|Número de parámetros"sv,
        "Number of used indices (parameters) of a block including the non-implemented   optional parameters. HIGH BYTE = highest index, LOW BYTE = highest offset.  |de|Anzahl der benuzten Indizes eines Blocks (Blockparameter). Diese   Zahl schließt die nicht implementierten optionalen Parameter eines   Blocks mit ein. HIGH BYTE = Höchster Index, LOW BYTE = Höchster Offset.  |fr|Nombre d'indices utilisés dans un bloc (paramètres de bloc). Ne comprend   pas les paramètres implémentés en option. OCTET DE POIDS HAUT = index   le plus élevé, OCTET DE POIDS FORT = offset le plus élevé.  |it|Numero degli indici usati di un blocco (parametro blocco). Questo   numero contiene i parametri opzionali non implementati di un blocco.   HIGH BYTE = indice maggiore, LOW BYTE = offset maggiore.  |es|Número de índices utilizados de un bloque, incluidos los parámetros   opcionales no implementados. HIGH BYTE = índice más alto, LOW BYTE   = índice más bajo."sv, 2));
// clang-format on

}  // namespace

// Yields the block row's binding first, then the five enumerated header items, then the shared
// header members and the parameter count, each group in its declared order.
std::vector<ItemBinding> blockHeader() {
    return concat({bindBlocks(kBlock), bindSteps(kHeader), bindSteps(kUnsignedMembers)});
}

}  // namespace dtm::items::transducer
