// The physical block item, its header record and the standard parameters after it.
#include "items/forms/forms.h"
#include "items/physical/physical_items.h"

namespace dtm::items::physical {

using namespace forms;
using namespace shared;

namespace {

// clang-format off
constexpr BlockRow kBlock[] = {
    // Block number 1 whatever the ident-number choice.
    {.id = Id::physical_block, .type = BlockType::Physical, .number = 1},
};

// Profile revision codes, each paired with the text shown for it and an empty third field.
// phys_blk_profile_rev in kHeader takes 768 as its default, which this table shows as "3.0".
constexpr EnumRow kProfileRevisions[] = {
    {602, "2.90"sv, ""sv}, {603, "2.91"sv, ""sv}, {604, "2.92"sv, ""sv}, {605, "2.93"sv, ""sv},
    {606, "2.94"sv, ""sv}, {607, "2.95"sv, ""sv}, {608, "2.96"sv, ""sv}, {609, "2.97"sv, ""sv},
    {610, "2.98"sv, ""sv}, {611, "2.99"sv, ""sv}, {768, "3.0"sv, ""sv},
};

// The header record's enumerated members, every one read only. Each item() opens a variable, and
// the steps after it up to the next item() describe it. The object and parent-class items offer
// only the value 1. The class item offers just the first of kCommonBlockClasses and defaults to
// 250.
constexpr Step kHeader[] = {
    item(Id::phys_blk_object),
        label(kBlockObjectLabel), help(kBlockObjectHelp), cls(kContained), enumType(1, 1),
        enumerator(1, kPhysicalBlockText), handling(Read),
    item(Id::phys_blk_parent_class),
        label(kParentClassLabel),
        help("Parent Class: Defines the physical block parent class (Transmitter,   Actuator, Controller etc.).  |de|Hauptklasse: Bestimmt die Hauptklasse des Physical Blocks (Meßumformer,   Stellgerät, Regler usw.).  |fr|Catégorie principale : définit la catégorie principale du bloc physique   (transmetteur, actionneur, régulateur, etc.).  |it|Classe principale: determina la classe principale del blocco fisico   (trasduttore, attuatore, regolatore etc.)  |es|Clase principal: define la clase principal del bloque físico   (transductor, actuador, regulador etc.)"sv),
        cls(kContained), enumType(1, 1),
        enumerator(1, "Transmitter  |de|Meßumformer  |fr|Transmetteur  |it|Trasduttore di misura  |es|Transductor de medida"sv),
        handling(Read),
    // Only "Not used" of the common block classes.
    item(Id::phys_blk_class),
        label(kClassLabel),
        help("Class: Defines the physical block class (Device type).  |de|Klasse: Bestimmt die Klasse des Physical Blocks (Gerätetyp).  |fr|Catégorie : définit la catégorie du bloc physique (type d'appareil).  |it|Classe: determina la classe del blocco fisico (tipo di dispositivo).  |es|Clase: define la clase del bloque físico (tipo de aparato)."sv),
        cls(kContained), enumType(1, 0), defaultValue(v(250)),
        enumerators(std::span(kCommonBlockClasses).first(1)), handling(Read),
    item(Id::phys_blk_profile),
        label(kProfileLabel), help(kProfileHelp), cls(kContained), enumType(2, 16514), enumerators(kProfiles),
        handling(Read),
    item(Id::phys_blk_profile_rev),
        label(kProfileRevisionLabel), help(kProfileRevisionHelp), cls(kContained), enumType(2, 0),
        defaultValue(v(768)), enumerators(kProfileRevisions), handling(Read),
};

// The unsigned header members: those sharedHeaderMembers builds from kIds, then
// phys_blk_num_parameters, joined in that order.
constexpr auto kUnsignedMembers = join(
    sharedHeaderMembers(kIds),
    headerUnsigned(Id::phys_blk_num_parameters, kNumParametersLabel, kNumParametersHelp, 2));

// Strategy and alert key default to 0. Target and normal modes share kModeCodes, the normal mode
// defaults to 8, and both maximum indices are 0.
constexpr StandardParameterForm kForm = {
    .strategyDefault = 0, .alertKeyDefault = 0,
    .targetModes = kModeCodes,
    .normalModes = kModeCodes, .normalModeMaxIndex = 0, .normalModeDefault = 8,
    .alarmSumMaxBitIndex = 0, .alarmSumDefault = 0,
};
// kForm is used twice. standardParameterSteps(kForm) is evaluated at compile time as the template
// argument, and the same form is passed again with kIds.
constexpr auto kParameters = standardParameters<standardParameterSteps(kForm)>(kIds, kForm);
// clang-format on

}  // namespace

// Binds the block first, then appends the header enumerations, the unsigned members and the
// standard parameters in that order.
std::vector<ItemBinding> blockParameters() {
    std::vector<ItemBinding> out = bindBlocks(kBlock);
    for (auto&& part : {bindSteps(kHeader), bindSteps(kUnsignedMembers), bindSteps(kParameters)})
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

}  // namespace dtm::items::physical
