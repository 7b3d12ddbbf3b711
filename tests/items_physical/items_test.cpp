// The physical block's variables, block item, pages and commands, calculated through the frame
// against the reference host.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "../items_transducer/transducer_fixture.h"
#include "command_shape.h"

namespace physical_test {
namespace {

using dtm::Id;
using testsupport::Calls;
using testsupport::names;
using testsupport::enumValues;

// The transducer tests' module fixture, with its views of enumerations.
class PhysicalItemsTest : public transducer_test::ModuleTest {
protected:
    // The variables of the block's own items.
    static std::vector<Id> variables() {
        // Scans ids 610 to 704 inclusive in ascending order and keeps only those whose item kind
        // is Variable; the ids in between that are not variables are dropped.
        std::vector<Id> out;
        for (DDLong id = 610; id <= 704; ++id)
            if (dtm::itemKind(id) == dtm::ItemKind::Variable) out.push_back(static_cast<Id>(id));
        return out;
    }
};

// ---- Variables ----

TEST_F(PhysicalItemsTest, EveryVariableIsBuiltAsRegisteredFromConstantsAlone) {
    const std::vector<Id> ids = variables();
    // 47 variables are expected in that id range, given as 8 plus 39.
    EXPECT_EQ(ids.size(), 8u + 39u);
    for (Id id : ids) {
        SCOPED_TRACE(name(id));
        set(Id::phys_ident_number, 1);
        auto first = variable(id);
        ASSERT_TRUE(first->getAttributesAvailable());
        ASSERT_NE(first->getTypeInfo(), nullptr);
        // The registered row gives the expected type code and class mask, so every variable is
        // checked without a per-variable table.
        const dtm::ItemRow& row = dtm::itemRow(id);
        EXPECT_EQ(first->getTypeInfo()->getCode(), row.registeredType);
        EXPECT_EQ(first->classBits().mask(), row.classMask);
        ASSERT_TRUE(first->label().has_value());
        EXPECT_TRUE(host().transcript.empty());
        // Every variable in the range is readable, whatever its write handling.
        EXPECT_EQ(first->handling(ddVariableHandlingTypeRead), true);
        // Nothing the host holds changes an attribute.
        set(Id::phys_ident_number, 2);
        auto second = variable(id);
        EXPECT_EQ(second->label(), first->label());
        EXPECT_EQ(second->help(), first->help());
        EXPECT_EQ(second->handling(ddVariableHandlingTypeWrite), first->handling(ddVariableHandlingTypeWrite));
        EXPECT_EQ(second->getTypeInfo()->enumerators().items().size(), first->getTypeInfo()->enumerators().items().size());
    }
}

struct VariableCase {
    Id id;
    // The type's size, compared with CDDType::size().
    int size;
    // The expected value of write handling, compared for every case.
    bool writable;
    std::optional<CDDCommonVariant> def;  // none: no default
};

TEST_F(PhysicalItemsTest, SizeHandlingAndDefault) {
    using V = CDDCommonVariant;
    // Stands for no default, so the table can list defaults and their absence in one column.
    const std::optional<V> none;
    // clang-format off
    const VariableCase cases[] = {
        {Id::phys_software_rev_numeric, 2, false, V(0)},
        {Id::phys_software_rev_000, 1, false, none}, {Id::phys_software_rev_005, 1, false, none},
        {Id::phys_software_rev_rest, 10, false, none},
        {Id::phys_blk_reserve, 1, false, none}, {Id::phys_blk_object, 1, false, none},
        {Id::phys_blk_parent_class, 1, false, none}, {Id::phys_blk_class, 1, false, V(250)},
        {Id::phys_blk_dd_reference, 4, false, none}, {Id::phys_blk_dd_rev, 2, false, none},
        {Id::phys_blk_profile, 2, false, none}, {Id::phys_blk_profile_rev, 2, false, V(768)},
        {Id::phys_blk_execution_time, 1, false, none}, {Id::phys_blk_num_parameters, 2, false, none},
        {Id::phys_blk_index_view_1, 2, false, none}, {Id::phys_blk_num_view_lists, 1, false, none},
        {Id::phys_st_rev, 2, false, V(0)}, {Id::phys_tag_desc, 32, true, none},
        {Id::phys_strategy, 2, true, V(0)}, {Id::phys_alert_key, 1, true, V(0)},
        {Id::phys_target_mode, 1, true, V(8)}, {Id::phys_actual_mode, 1, false, V(8)},
        {Id::phys_permitted_mode, 1, false, V(8)}, {Id::phys_normal_mode, 1, false, V(8)},
        {Id::phys_current_state_alarm_sum, 2, false, V(0)}, {Id::phys_unacknowledged_state_alarm_sum, 2, false, V(0)},
        {Id::phys_unreported_state_alarm_sum, 2, false, V(0)}, {Id::phys_disabled_state_alarm_sum, 2, false, V(0)},
        {Id::phys_software_rev, 16, false, V("1")}, {Id::phys_hardware_rev, 16, false, V("1")},
        {Id::phys_device_man_id, 2, false, V(17)},
        {Id::phys_device_ser_num, 16, false, none}, {Id::phys_diagnosis, 4, false, V(0)},
        {Id::phys_diagnosis_mask, 4, false, none}, {Id::phys_diagnosis_extension, 6, false, none},
        {Id::phys_diagnosis_extension_mask, 6, false, none},
        {Id::phys_device_certification, 32, false, V("CE,NE21, Exmarking see plate")},
        {Id::phys_write_locking, 2, true, V(2457)}, {Id::phys_factory_reset, 2, true, none},
        {Id::phys_descriptor, 32, true, V("")}, {Id::phys_message, 32, true, V("")},
        {Id::phys_install_date, 16, false, V("")}, {Id::phys_hw_write_protection, 1, false, V(0)},
    };
    // clang-format on
    for (const VariableCase& c : cases) {
        SCOPED_TRACE(name(c.id));
        auto var = variable(c.id);
        const CDDType& type = *var->getTypeInfo();
        EXPECT_EQ(type.size(), c.size);
        EXPECT_EQ(var->handling(ddVariableHandlingTypeWrite), c.writable);
        // Presence must match before the values are compared. A default is then compared by kind
        // and by its string form, so V(8) only matches an integer default whose text is "8".
        ASSERT_EQ(type.defaultValue().has_value(), c.def.has_value());
        if (c.def) {
            EXPECT_EQ(type.defaultValue()->kind(), c.def->kind());
            EXPECT_EQ(type.defaultValue()->getString().str(), c.def->getString().str());
        }
        // Numbers carry the formats of their kind and no range; nothing has a minimum or maximum.
        const bool number = type.getCode() == ddVariableTypeUnsigned || type.getCode() == ddVariableTypeInteger;
        EXPECT_EQ(type.maxRangeNo(), number ? std::optional<int>(-1) : std::nullopt);
        if (number) {
            // Integer types show and edit with "%d" and unsigned ones with "%u"; both formats must
            // be the same.
            const std::string format = type.getCode() == ddVariableTypeInteger ? "%d" : "%u";
            EXPECT_EQ(type.displayFormat()->str(), format);
            EXPECT_EQ(type.editFormat()->str(), format);
            EXPECT_EQ(type.scalingFactor(), 1.0);
        }
        // This holds for every case, numbers and strings alike.
        EXPECT_TRUE(type.minValues().empty());
        EXPECT_TRUE(type.maxValues().empty());
    }
}

struct EnumerationCase {
    Id id;
    DDLong maxIndex;
    std::vector<DDLong> values;
};

TEST_F(PhysicalItemsTest, EnumerationsAndTheirMaximumIndex) {
    const std::vector<DDLong> modes = {2, 8, 16, 32, 128};
    const std::vector<DDLong> alarm = {0, 32768};
    // Seventeen single bits, with bit 31 written as INT32_MIN. The diagnosis enumeration below is
    // 0 followed by these bits, while the mask has the bits without 0.
    const std::vector<DDLong> diagnosisBits = {0x01000000, 0x02000000, 0x04000000, 0x08000000, 0x10000000,
                                               0x20000000, 0x40000000, INT32_MIN,  0x00010000, 0x00020000,
                                               0x00040000, 0x00080000, 0x00100000, 0x00200000, 0x00400000,
                                               0x00800000, 0x00000080};
    std::vector<DDLong> diagnosis = {0};
    diagnosis.insert(diagnosis.end(), diagnosisBits.begin(), diagnosisBits.end());
    // clang-format off
    const EnumerationCase enumerated[] = {
        {Id::phys_blk_object, 1, {1}},
        {Id::phys_blk_parent_class, 1, {1}},
        {Id::phys_blk_class, 0, {250}},
        {Id::phys_blk_profile, 16514, {16385, 16386, 16513, 16514}},
        {Id::phys_blk_profile_rev, 0, {602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 768}},
        {Id::phys_target_mode, 0, modes}, {Id::phys_actual_mode, 0, modes}, {Id::phys_normal_mode, 0, modes},
        {Id::phys_write_locking, 0, {2457, 0}},
        {Id::phys_hw_write_protection, 0, {1, 0}},
    };
    // Checked through the bit enumeration accessors, not the plain ones.
    const EnumerationCase bitEnumerated[] = {
        {Id::phys_permitted_mode, 0, modes},
        {Id::phys_current_state_alarm_sum, 0, alarm}, {Id::phys_unacknowledged_state_alarm_sum, 0, alarm},
        {Id::phys_unreported_state_alarm_sum, 0, alarm}, {Id::phys_disabled_state_alarm_sum, 0, alarm},
        {Id::phys_diagnosis, 0, diagnosis},
        // Bit 31 reaches the library as a negative number, as bit and as the highest index.
        {Id::phys_diagnosis_mask, INT32_MIN, diagnosisBits},
    };
    // clang-format on
    for (const EnumerationCase& c : enumerated) {
        SCOPED_TRACE(name(c.id));
        auto var = variable(c.id);
        // The expected maximum is taken from the table as given. It is 0 for phys_blk_class, whose
        // only value is 250, and 16514 for the profile, which is its largest value.
        EXPECT_EQ(var->getTypeInfo()->maxEnumIndex(), c.maxIndex);
        // Values are compared in their listed order, not sorted; phys_write_locking lists 2457
        // before 0.
        EXPECT_EQ(enumValues(*var), c.values);
    }
    for (const EnumerationCase& c : bitEnumerated) {
        SCOPED_TRACE(name(c.id));
        auto var = variable(c.id);
        // For the mask this is INT32_MIN, since bit 31 is the highest bit and reaches the library
        // as a negative number.
        EXPECT_EQ(var->getTypeInfo()->maxBitEnumIndex(), c.maxIndex);
        EXPECT_EQ(bitValues(*var), c.values);
        for (const CDDBitEnumerator& e : var->getTypeInfo()->bitEnumerators().items()) {
            EXPECT_EQ(e.getMethod().getID(), 0);  // an empty definition: no procedure per bit
        }
    }
}

// 117 enumerators: codes 1 to 113, then 250 to 253. Each code sits at index code - 1 up to 113, so
// index 4 is code 5, index 113 is code 250 and index 116 is code 253. maxEnumIndex equals the
// highest code.
TEST_F(PhysicalItemsTest, ManufacturerTableNamesEveryCodeOnce) {
    auto var = variable(Id::phys_device_man_id);
    const auto& items = var->getTypeInfo()->enumerators().items();
    ASSERT_EQ(items.size(), 117u);
    std::vector<DDLong> expected;
    for (DDLong code = 1; code <= 113; ++code) expected.push_back(code);
    for (DDLong code = 250; code <= 253; ++code) expected.push_back(code);
    EXPECT_EQ(enumValues(*var), expected);
    EXPECT_EQ(var->getTypeInfo()->maxEnumIndex(), 253);
    const auto text = [&](std::size_t at) { return items[at].getDescription().str(); };
    // Three codes share one maker's name and stay three enumerators.
    EXPECT_EQ(text(4), "Elsag Bailey");
    EXPECT_EQ(text(17), "Elsag Bailey");
    EXPECT_EQ(text(21), "Elsag Bailey");
    EXPECT_EQ(text(16), "Varnholt");
    EXPECT_EQ(text(112), "Apparatebau Hundsbach");
    EXPECT_EQ(text(113), "Not used  |de|Nicht verwendet  |fr|Non utilis\xe9  |it|Non utilizzato  |es|No utilizado");
    EXPECT_EQ(text(116), "Special  |de|Sonder  |fr|Sp\xe9""cial  |it|Speciale  |es|Especial");
    // Every enumerator here has an empty help text.
    for (const CDDEnumerator& e : items) EXPECT_EQ(e.getHelp().str(), "");
}

// Labels are compared byte for byte, including trailing blanks, doubled blanks and a missing
// language part, so any tidying of the texts breaks this test.
TEST_F(PhysicalItemsTest, TextsKeepTheirOddities) {
    struct TextCase {
        Id id;
        std::string label;
    };
    const TextCase cases[] = {
        {Id::phys_blk_dd_rev, "DD Revision  |de|DD-Revision  |fr|R\xe9vision DD  |it|Revisione DD  |es|Revisi\xf3n DD "},
        {Id::phys_blk_index_view_1, "Index of View_1  |de|Index of View_1  |fr|Index de visualisation_1  |it|Indice di visualizzazione_1  |es|\xcdndice de View_1"},
        {Id::phys_tag_desc, "TAG  |fr|Rep\xe8re de l'appareil  |it|TAG  |es|TAG"},
        {Id::phys_diagnosis, "Diagnosis  |de|Diagnose  |fr|Diagnostic de l'appareil   |it|Stato del dispositivo  |es|Estado del aparato"},
        {Id::phys_diagnosis_mask, "Diagnosis Mask   |de|Diagnosemaske  |fr|Masque de diagnostic  |it|Maschera di diagnostica  |es|M\xe1scara de diagn\xf3stico"},
        {Id::phys_software_rev_003, "Software Revision  |de|Software-Revision  |fr|R\xe9vision logiciel  |it|Versione software  |es|Revisi\xf3n de software"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(name(c.id));
        EXPECT_EQ(variable(c.id)->label()->str(), c.label);
    }
    // The revision digits carry no help at all.
    for (Id id : {Id::phys_software_rev_numeric, Id::phys_software_rev_000, Id::phys_software_rev_rest})
        EXPECT_FALSE(variable(id)->help().has_value());
    // Descriptor and message share their foreign parts; the English part differs by one word.
    const std::string descriptor = variable(Id::phys_descriptor)->help()->str();
    const std::string message = variable(Id::phys_message)->help()->str();
    // Everything from the German marker to the end of the string must be identical in both help
    // texts.
    EXPECT_EQ(descriptor.substr(descriptor.find("  |de|")), message.substr(message.find("  |de|")));
    // The English part is everything before the German marker, and it keeps the run of blanks
    // inside it.
    EXPECT_EQ(descriptor.substr(0, descriptor.find("  |de|")),
              "Text that is associated with the Field Device. This text can be used   by the user in any way. There is no specific recommended use.");
    // Help texts that have no English part keep their leading blanks.
    auto diagnosis = variable(Id::phys_diagnosis);
    const auto& bits = diagnosis->getTypeInfo()->bitEnumerators().items();
    // The ninth bit enumerator of the diagnosis, counted in item order.
    EXPECT_EQ(bits[8].getDescription().str(),
              "Selfcalibration failed.  |de|Selbstabgleich fehlerhaft.  |fr|Autocalibrage erron\xe9  |it|Autocompensazione errata.  |es|Error en la autocompensaci\xf3n. ");
    // This help starts at the Italian part, so it has no English, German or French text.
    // EveryHelpTextHasItsFiveLanguages only looks at variable help, not bit-enumerator help, so a
    // text like this does not fail it.
    EXPECT_EQ(bits[8].getHelp().str(), "  |it|Autocompensazione errata.  |es|Error en la autocompensaci\xf3n.");
}

// Looks for the four markers in order, each one after the end of the one before. Each marker is
// six characters long, so at moves to just past it. EXPECT_GT rules out an empty English part and
// empty parts between markers. For example, in "A  |de|B  |fr|…" the German marker is found at 1 >
// 0, and the French one must then lie beyond 7. The part after the Spanish marker is not checked.
TEST_F(PhysicalItemsTest, EveryHelpTextHasItsFiveLanguages) {
    for (Id id : variables()) {
        auto var = variable(id);
        if (!var->help()) continue;
        SCOPED_TRACE(name(id));
        const std::string help = var->help()->str();
        std::size_t at = 0;
        for (const char* tag : {"  |de|", "  |fr|", "  |it|", "  |es|"}) {
            const std::size_t next = help.find(tag, at);
            ASSERT_NE(next, std::string::npos) << tag;
            EXPECT_GT(next, at);  // no empty part
            at = next + 6;
        }
    }
}

// ---- Block item ----

TEST_F(PhysicalItemsTest, BlockIsPhysicalNumberOneWhateverTheIdentNumber) {
    // Ident numbers 0 to 3 all give block type 0, number 1 and kind 0, and none of them makes a
    // host call.
    for (int ident : {0, 1, 2, 3}) {
        set(Id::phys_ident_number, ident);
        CDDBlock object(def(Id::physical_block), ddBlockKind0);
        // Cleared after the block object is built, so the check below covers only
        // calculateAttributes.
        host().transcript.clear();
        ac().calculateAttributes(0, &object);
        const CDDBlock* block = &object;
        ASSERT_TRUE(block->getAttributesAvailable());
        EXPECT_EQ(block->blockType(), 0);
        EXPECT_EQ(block->number(), 1);
        EXPECT_EQ(block->blockKind(), ddBlockKind0);
        EXPECT_TRUE(host().transcript.empty());
    }
}

// ---- Pages and tabs ----

struct MenuCase {
    Id id;
    enumDDAccessType access;
    bool hasHelp;
    std::vector<std::string> entries;
    // The entries whose qualification is read-only, in menu order.
    std::vector<std::string> readOnly;
};

TEST_F(PhysicalItemsTest, PagesAndTabsListTheirItems) {
    // clang-format off
    const MenuCase cases[] = {
        {Id::Page_diagnosis_phys_block, ddAccessTypeOnline, false,
         {"phys_blk_object", "phys_blk_parent_class", "phys_blk_class", "phys_blk_dd_reference", "phys_blk_dd_rev",
          "phys_blk_profile", "phys_blk_profile_rev", "phys_st_rev", "phys_actual_mode"}, {}},
        {Id::Page_reset, ddAccessTypeOnline, true,
         {"phys_diagnosis", "method_phys_factory_reset_params", "method_phys_factory_reset_warm",
          "method_phys_factory_reset_address"}, {}},
        {Id::Tab_s_ident, ddAccessTypeOffline, false, {"Tab_s_ident_opunit", "Tab_s_ident_device"}, {}},
        {Id::Tab_s_ident_opunit, ddAccessTypeOffline, false, {"phys_tag_desc", "phys_descriptor", "phys_message"}, {}},
        {Id::Tab_s_certificates, ddAccessTypeOffline, false, {"phys_device_certification"}, {"phys_device_certification"}},
        {Id::Tab_s_ident_device, ddAccessTypeOffline, false,
         {"phys_device_man_id", "phys_device_id", "phys_device_ser_num", "phys_software_rev", "phys_hardware_rev",
          "phys_blk_profile_rev", "phys_st_rev", "phys_ident_number", "phys_install_date"}, {"phys_device_ser_num"}},
    };
    // clang-format on
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(name(c.id));
        auto menu = calc<CDDMenu>(c.id);
        ASSERT_TRUE(menu->getAttributesAvailable());
        EXPECT_TRUE(host().transcript.empty());
        EXPECT_EQ(menu->access(), c.access);
        ASSERT_TRUE(menu->label().has_value());
        EXPECT_EQ(menu->help().has_value(), c.hasHelp);
        std::vector<std::string> entries, readOnly;
        for (const CDDMenuItem& e : menu->getMenuItems()->items()) {
            entries.push_back(e.definition()->getName().str());
            // Any qualification that is set must be exactly the read-only bit; the entry is then
            // listed under readOnly as well as under entries.
            if (e.qualification().mask()) {
                EXPECT_EQ(e.qualification().mask(), 1u << ddMenuItemQualificationTypeReadOnly);
                readOnly.push_back(entries.back());
            }
        }
        EXPECT_EQ(entries, c.entries);
        EXPECT_EQ(readOnly, c.readOnly);
    }
}

// ---- Commands ----

struct CommandCase {
    Id id;
    int index;
    enumDDCommandOperationType operation;
    std::vector<std::string> variables;
};

class PhysicalCommandsTest : public PhysicalItemsTest {};

// 36 commands with indexes 0 to 25. Index 8 serves two reads (the numeric revision parts and the
// whole revision), index 23 is unused, and each writable parameter has a read and a write with the
// same index.
TEST_F(PhysicalCommandsTest, EachCommandTransfersItsParameterByIndex) {
    constexpr auto R = ddCommandOperationTypeRead;
    constexpr auto W = ddCommandOperationTypeWrite;
    // clang-format off
    const CommandCase cases[] = {
        {Id::read_phys_software_rev_numeric, 8, R,
         {"phys_software_rev_000", "phys_software_rev_001", "phys_software_rev_002", "phys_software_rev_003",
          "phys_software_rev_004", "phys_software_rev_005", "phys_software_rev_rest"}},
        {Id::read_phys_blk, 0, R,
         {"phys_blk_reserve", "phys_blk_object", "phys_blk_parent_class", "phys_blk_class", "phys_blk_dd_reference",
          "phys_blk_dd_rev", "phys_blk_profile", "phys_blk_profile_rev", "phys_blk_execution_time",
          "phys_blk_num_parameters", "phys_blk_index_view_1", "phys_blk_num_view_lists"}},
        {Id::read_phys_st_rev, 1, R, {"phys_st_rev"}},
        {Id::read_phys_tag_desc, 2, R, {"phys_tag_desc"}}, {Id::write_phys_tag_desc, 2, W, {"phys_tag_desc"}},
        {Id::read_phys_strategy, 3, R, {"phys_strategy"}}, {Id::write_phys_strategy, 3, W, {"phys_strategy"}},
        {Id::read_phys_alert_key, 4, R, {"phys_alert_key"}}, {Id::write_phys_alert_key, 4, W, {"phys_alert_key"}},
        {Id::read_phys_target_mode, 5, R, {"phys_target_mode"}}, {Id::write_phys_target_mode, 5, W, {"phys_target_mode"}},
        {Id::read_phys_mode, 6, R, {"phys_actual_mode", "phys_permitted_mode", "phys_normal_mode"}},
        {Id::read_phys_alarm, 7, R,
         {"phys_current_state_alarm_sum", "phys_unacknowledged_state_alarm_sum", "phys_unreported_state_alarm_sum",
          "phys_disabled_state_alarm_sum"}},
        {Id::read_phys_software_rev, 8, R, {"phys_software_rev"}},
        {Id::read_phys_hardware_rev, 9, R, {"phys_hardware_rev"}},
        {Id::read_phys_device_man_id, 10, R, {"phys_device_man_id"}},
        {Id::read_phys_device_id, 11, R, {"phys_device_id"}},
        {Id::read_phys_device_ser_num, 12, R, {"phys_device_ser_num"}},
        {Id::read_phys_diagnosis, 13, R, {"phys_diagnosis"}},
        {Id::read_phys_diagnosis_extension, 14, R, {"phys_diagnosis_extension"}},
        {Id::read_phys_diagnosis_mask, 15, R, {"phys_diagnosis_mask"}},
        {Id::read_phys_diagnosis_extension_mask, 16, R, {"phys_diagnosis_extension_mask"}},
        {Id::read_phys_device_certification, 17, R, {"phys_device_certification"}},
        {Id::read_phys_write_locking, 18, R, {"phys_write_locking"}},
        {Id::write_phys_write_locking, 18, W, {"phys_write_locking"}},
        {Id::read_phys_factory_reset, 19, R, {"phys_factory_reset"}},
        {Id::write_phys_factory_reset, 19, W, {"phys_factory_reset"}},
        {Id::read_phys_descriptor, 20, R, {"phys_descriptor"}}, {Id::write_phys_descriptor, 20, W, {"phys_descriptor"}},
        {Id::read_phys_message, 21, R, {"phys_message"}}, {Id::write_phys_message, 21, W, {"phys_message"}},
        {Id::read_phys_install_date, 22, R, {"phys_install_date"}},
        {Id::write_phys_install_date, 22, W, {"phys_install_date"}},
        {Id::read_phys_ident_number, 24, R, {"phys_ident_number"}},
        {Id::write_phys_ident_number, 24, W, {"phys_ident_number"}},
        {Id::read_phys_hw_write_protection, 25, R, {"phys_hw_write_protection"}},
    };
    // clang-format on
    EXPECT_EQ(std::size(cases), 36u);
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(name(c.id));
        auto command = calc<CDDCommand>(c.id, 9);
        ASSERT_TRUE(command->getAttributesAvailable());
        // One block object per request.
        const Calls asked = {{"getDefinitionContainer", ""}, {"getBlockObject", "physical_block"}};
        EXPECT_EQ(host().transcript, asked);
        EXPECT_EQ(command->block()->getName().str(), "physical_block");
        // The command is addressed through the block and its index; no slot is set.
        EXPECT_EQ(command->slot(), nullptr);
        EXPECT_EQ(command->index()->getValue(), c.index);
        EXPECT_EQ(command->operation(), c.operation);
        // The command's data item list, which must exist and hold only plain references with mask
        // 0, in the order of the table.
        const CDDDataItemList* carrying = testsupport::filledList(*command);
        ASSERT_NE(carrying, nullptr);
        std::vector<std::string> carried;
        for (const CDDDataItem& item : carrying->items()) {
            EXPECT_EQ(item.kind(), ddDataItemTypeReference);
            EXPECT_EQ(item.mask(), 0);
            carried.push_back(item.reference().definition()->getName().str());
        }
        EXPECT_EQ(carried, c.variables);
    }
}

// A host that has no block object to give.
struct HostWithoutBlocks : refhost::ReferenceHost {
    // The reference host still builds its block object, so whatever it records stays recorded. The
    // object is deleted here because it is not handed on, and the frame gets nullptr.
    CDDBlock* getBlockObject(DDLong context, const CDDDefinition& block) override {
        delete ReferenceHost::getBlockObject(context, block);
        return nullptr;
    }
};

// The command cannot be addressed: the host gets it marked as not calculated.
TEST(PhysicalCommandsWithoutBlock, CommandIsAnsweredAsNotCalculated) {
    // A module built against this host, so every block request answers nullptr.
    testsupport::BuiltModule<HostWithoutBlocks> built;
    CDDCommand command(built.ac.definition(Id::write_phys_factory_reset));
    // calculateAttributes still returns the object it was given, but with attributes marked
    // unavailable and no block set.
    EXPECT_EQ(built.ac.calculateAttributes(0, &command), &command);
    EXPECT_FALSE(command.getAttributesAvailable());
    EXPECT_FALSE(command.block().has_value());
}

}  // namespace
}  // namespace physical_test
