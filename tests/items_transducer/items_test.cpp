// The transducer block's header, parameters, units, limits, status, tabs, label variables and
// the unit procedure, calculated through the frame against the reference host.
#include <optional>

#include "transducer_fixture.h"

namespace transducer_test {
namespace {

using Kind = CDDCommonVariant::Kind;

// ---- Attributes that follow another variable's current value ----

class ConditionalTest : public ModuleTest {};

// A value for trans1_status_access, paired with whether the calibration factor should then be
// writable.
struct AccessCase {
    CDDCommonVariant access;
    bool writable;
};

// Only the value 2 makes the calibration factor writable, and the double 2.0 counts as 2 while the
// string "2" does not. Read handling is true in every case. Each calculation runs in context 3 and
// reads trans1_status_access exactly once.
TEST_F(ConditionalTest, CalibrationFactorIsWritableOnlyAtServiceAccess) {
    const AccessCase cases[] = {{0, false}, {1, false}, {2, true}, {3, false}, {CDDCommonVariant(2.0), true},
                                {CDDCommonVariant("2"), false}};
    for (const AccessCase& c : cases) {
        SCOPED_TRACE(c.access.getString().str());
        set(Id::trans1_status_access, c.access);
        auto var = variable(Id::trans1_calibration_factor, 3);
        EXPECT_EQ(var->handling(ddVariableHandlingTypeRead), true);
        EXPECT_EQ(var->handling(ddVariableHandlingTypeWrite), c.writable);
        EXPECT_EQ(host().transcript, readsOf({Id::trans1_status_access}, 3));
        // The post-edit list does not depend on the branch.
        ASSERT_NE(var->actions(CDDVariable::PostEdit), nullptr);
        EXPECT_EQ(names(var->actions(CDDVariable::PostEdit)->items()),
                  (std::vector<std::string>{"method_float_sync__trans1_k_factor_positive_WITH_trans1_calibration_factor",
                                            "method_float_sync__trans1_k_factor_WITH_trans1_calibration_factor"}));
    }
}

// One CDDVariable is calculated twice on purpose. The second calculation, made after the access
// value drops from 2 to 1, must clear the write handling rather than keep the earlier result.
TEST_F(ConditionalTest, CalibrationFactorFollowsAChangeOnTheSameObject) {
    CDDVariable var(def(Id::trans1_calibration_factor));
    set(Id::trans1_status_access, 2);
    ac().calculateAttributes(0, &var);
    EXPECT_EQ(var.handling(ddVariableHandlingTypeWrite), true);
    set(Id::trans1_status_access, 1);
    ac().calculateAttributes(0, &var);
    EXPECT_EQ(var.handling(ddVariableHandlingTypeWrite), false);
}

// A value for trans1_blk_parent_class, paired with the class enumerator values and the first
// enumerator's text that it should produce.
struct ClassCase {
    CDDCommonVariant parentClass;
    std::vector<DDLong> classes;
    std::string first;  // description of the first enumerator
};

// The parent classes 1 to 4 and 6 each select a list of their own, and the double 3.0 is treated
// as 3. Every other value shown (5, 7, 252, -1 and the empty string) falls back to {1, 250, 251,
// 252, 253}, headed by the standard text. Every list here starts with 1 and ends with 250 to 253.
TEST_F(ConditionalTest, BlockClassListFollowsTheParentClass) {
    const std::string standard = "Standard  |de|Standard  |fr|Standard  |it|Standard  |es|Estándar";
    const ClassCase cases[] = {
        {1, {1, 2, 3, 250, 251, 252, 253}, "Differential  |de|Differenzdruck  |fr|Pression différentielle  |it|Pressione differenziale  |es|Presión diferencial"},
        {2, {1, 2, 3, 16, 17, 18, 250, 251, 252, 253}, "Thermocouple (TC)  |de|Thermoelement (TC)  |fr|Thermocouple (TC)  |it|Termocoppia (TC)  |es|Termopar (TC)"},
        {3, {1, 2, 3, 4, 5, 250, 251, 252, 253}, "Electromagnetic Flow  |de|Elektromagnetische Durchflußmessung  |fr|Mesure de débit électromagnétique  |it|Misurazione di portata elettromagnetica  |es|Medición de flujo electromagnética"},
        {4, {1, 2, 4, 250, 251, 252, 253}, "Hydrostatic Level Meter  |de|Hydrostatische Füllstandsmessung  |fr|Mesure de débit hydrostatique  |it|Misurazione di portata idrostatica  |es|Medición hidróstatica de nivel"},
        {6, {1, 250, 251, 252, 253}, " trans_DI_blk_class_IO"},
        {5, {1, 250, 251, 252, 253}, standard},
        {7, {1, 250, 251, 252, 253}, standard},
        {252, {1, 250, 251, 252, 253}, standard},
        {-1, {1, 250, 251, 252, 253}, standard},
        {CDDCommonVariant(3.0), {1, 2, 3, 4, 5, 250, 251, 252, 253}, "Electromagnetic Flow  |de|Elektromagnetische Durchflußmessung  |fr|Mesure de débit électromagnétique  |it|Misurazione di portata elettromagnetica  |es|Medición de flujo electromagnética"},
        {CDDCommonVariant(""), {1, 250, 251, 252, 253}, standard},
    };
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(c.parentClass.getString().str());
        set(Id::trans1_blk_parent_class, c.parentClass);
        auto var = variable(Id::trans1_blk_class, 7);
        EXPECT_EQ(enumValues(*var), c.classes);
        EXPECT_EQ(var->getTypeInfo()->enumerators().items()[0].getDescription().str(), c.first);
        // The default stays "Unknown" whatever the parent class.
        EXPECT_EQ(var->getTypeInfo()->defaultValue()->getInt(), 252);
        // The parent class is read once, in context 7, whichever branch is taken.
        EXPECT_EQ(host().transcript, readsOf({Id::trans1_blk_parent_class}, 7));
    }
}

// ---- Every variable of the block against its registration ----

class VariablesTest : public ModuleTest {
protected:
    // The three id ranges are inclusive and hold 59, 4 and 83 ids. Only ids whose registered kind
    // is Variable are kept. The count check below expects 47 from the first range, so 12 of its
    // ids are items of other kinds.
    static std::vector<Id> variablesOfThisBlockPart() {
        std::vector<Id> out;
        for (auto [from, to] : {std::pair{98, 156}, std::pair{205, 208}, std::pair{513, 595}})
            for (DDLong id = from; id <= to; ++id)
                if (dtm::itemKind(id) == dtm::ItemKind::Variable) out.push_back(static_cast<Id>(id));
        return out;
    }
};

TEST_F(VariablesTest, BuiltTypeAndClassAreTheRegisteredOnes) {
    const std::vector<Id> ids = variablesOfThisBlockPart();
    EXPECT_EQ(ids.size(), 24u + 23u + 4u + 83u);
    for (Id id : ids) {
        SCOPED_TRACE(name(id));
        auto var = variable(id);
        ASSERT_TRUE(var->getAttributesAvailable());
        ASSERT_NE(var->getTypeInfo(), nullptr);
        // The registry row holds the type code and class mask that each built variable must
        // reproduce.
        const dtm::ItemRow& row = dtm::itemRow(id);
        EXPECT_EQ(var->getTypeInfo()->getCode(), row.registeredType);
        EXPECT_EQ(var->classBits().mask(), row.classMask);
        ASSERT_TRUE(var->label().has_value());
        // Only the calibration factor and the block class ask the host for anything.
        if (id != Id::trans1_calibration_factor && id != Id::trans1_blk_class) {
            EXPECT_TRUE(host().transcript.empty());
        }
    }
}

// A variable and the default it should have. The value is compared as a double, so it serves both
// Int and Double kinds.
struct DefaultCase {
    Id id;
    Kind kind;  // Empty: no default
    double value = 0;
};

// The kind of each default follows the literal it came from. For example,
// trans1_temperature_hi_limit has the Int default 100, while trans1_calibration_factor has the
// Double default 1.0. The kind is checked first, and then getDouble compares the value, so Int 8
// is compared as 8.0.
TEST_F(VariablesTest, DefaultsKeepTheKindOfTheirLiteral) {
    const DefaultCase cases[] = {
        {Id::trans1_blk_reserve, Kind::Empty},          {Id::trans1_blk_object, Kind::Empty},
        {Id::trans1_blk_parent_class, Kind::Int, 6},     {Id::trans1_blk_profile, Kind::Int, 16385},
        {Id::trans1_blk_profile_rev, Kind::Int, 768},    {Id::trans1_st_rev, Kind::Int, 0},
        {Id::trans1_tag_desc, Kind::Empty},              {Id::trans1_strategy, Kind::Empty},
        {Id::trans1_alert_key, Kind::Empty},             {Id::trans1_target_mode, Kind::Int, 8},
        {Id::trans1_actual_mode, Kind::Int, 8},          {Id::trans1_permitted_mode, Kind::Int, 8},
        {Id::trans1_normal_mode, Kind::Empty},           {Id::trans1_current_state_alarm_sum, Kind::Empty},
        {Id::trans1_calibration_factor, Kind::Double, 1.0}, {Id::trans1_low_flow_cutoff, Kind::Double, 0.0},
        {Id::trans1_flow_direction, Kind::Int, 0},       {Id::trans1_zero_point, Kind::Empty},
        {Id::trans1_zero_point_adjust, Kind::Int, 1},    {Id::trans1_zero_point_units, Kind::Int, 1062},
        {Id::trans1_nominal_size, Kind::Double, 50.0},   {Id::trans1_nominal_size_units, Kind::Int, 1013},
        {Id::trans1_measurement_mode, Kind::Int, 1},     {Id::trans1_volume_flow_status_quality, Kind::Int, 0},
        {Id::trans1_volume_flow_status_limit, Kind::Empty}, {Id::trans1_volume_flow_units, Kind::Int, 1349},
        {Id::trans1_volume_flow_lower_limit, Kind::Double, -26397.9},
        {Id::trans1_volume_flow_upper_limit, Kind::Double, 26397.9},
        {Id::trans1_temperature_units, Kind::Int, 1001}, {Id::trans1_mass_flow_units, Kind::Int, 1324},
        {Id::trans1_mass_flow_hi_limit, Kind::Empty},    {Id::trans1_mass_flow_lo_limit, Kind::Empty},
        {Id::trans1_temperature_hi_limit, Kind::Int, 100}, {Id::trans1_temperature_lo_limit, Kind::Int, 0},
        {Id::trans1_density_units, Kind::Int, 1103},     {Id::trans1_density_hi_limit, Kind::Int, 1},
        {Id::trans1_density_lo_limit, Kind::Int, 0},     {Id::trans1_sampling_freq_value, Kind::Double, 0.0},
        {Id::trans1_sampling_freq_status_quality, Kind::Int, 0}, {Id::trans1_sampling_freq_units, Kind::Int, 1077},
        {Id::std_DevMat_V0H0, Kind::Int, 0},             {Id::density4_factor_unit_density, Kind::Int, 0},
    };
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE(name(c.id));
        const auto var = variable(c.id);
        const auto& value = var->getTypeInfo()->defaultValue();
        if (c.kind == Kind::Empty) {
            EXPECT_FALSE(value.has_value());
            continue;
        }
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(value->kind(), c.kind);
        EXPECT_DOUBLE_EQ(value->getDouble(), c.value);
    }
}

struct HandlingCase {
    Id id;
    // The read and write flags are compared with handling(), which returns an optional.
    std::optional<bool> read, write;  // nullopt: the item leaves the host's object as it was
};

// Most variables set both flags. trans1_low_flow_cutoff and trans1_flow_direction set neither, so
// handling() stays nullopt, exactly as a freshly built object has it.
TEST_F(VariablesTest, HandlingAsTheDeviceAllows) {
    constexpr std::optional<bool> untouched;
    const HandlingCase cases[] = {
        {Id::trans1_blk_num_view_lists, true, false},     {Id::trans1_st_rev, true, false},
        {Id::trans1_tag_desc, true, true},                {Id::trans1_strategy, true, true},
        {Id::trans1_alert_key, true, true},               {Id::trans1_target_mode, true, true},
        {Id::trans1_actual_mode, true, false},            {Id::trans1_disabled_state_alarm_sum, true, false},
        {Id::trans1_low_flow_cutoff, untouched, untouched}, {Id::trans1_flow_direction, untouched, untouched},
        {Id::trans1_zero_point, true, false},             {Id::trans1_zero_point_adjust, true, true},
        {Id::trans1_nominal_size, true, true},            {Id::trans1_measurement_mode, true, true},
        {Id::trans1_volume_flow_units, true, true},       {Id::trans1_volume_flow_upper_limit, true, false},
        {Id::trans1_mass_flow_lo_limit, true, true},      {Id::trans1_density_hi_limit, true, true},
        {Id::trans1_volume_flow_status_limit, true, false}, {Id::trans1_sampling_freq_value, true, false},
        {Id::trans1_sampling_freq_units, true, true},     {Id::std_Sensor_V6H9_VH_KV80_83, true, false},
        {Id::density4_text_unit_density, true, false},
    };
    for (const HandlingCase& c : cases) {
        SCOPED_TRACE(name(c.id));
        auto var = variable(c.id);
        EXPECT_EQ(var->handling(ddVariableHandlingTypeRead), c.read);
        EXPECT_EQ(var->handling(ddVariableHandlingTypeWrite), c.write);
    }
}

// A variable's enumerator values in the device's order, its expected highest enumerator index, and
// whether they are bit enumerators.
struct EnumCase {
    Id id;
    std::vector<DDLong> values;
    DDLong maxIndex;
    bool bits = false;
};

// The flag bits selects whether the bit-enumerator list and maxBitEnumIndex are checked or the
// plain list and maxEnumIndex. std_DevMat_V0H0_VH_KV80_83 has no enumerators at all and a maximum
// index of 0.
TEST_F(VariablesTest, EnumeratorsInTheDeviceOrder) {
    const EnumCase cases[] = {
        {Id::trans1_blk_object, {3}, 3},
        {Id::trans1_blk_parent_class, {1, 2, 3, 4, 6, 7, 252}, 0},
        {Id::trans1_blk_profile, {16385, 16386, 16513, 16514}, 0},
        {Id::trans1_blk_profile_rev, {512, 605, 607, 768}, 0},
        {Id::trans1_target_mode, {8, 16}, 0},
        {Id::trans1_actual_mode, {2, 8, 16, 32, 128}, 0},
        {Id::trans1_permitted_mode, {2, 8, 16, 32, 128}, 0, true},
        {Id::trans1_normal_mode, {8}, 8},
        {Id::trans1_unacknowledged_state_alarm_sum, {0, 32768}, 32768, true},
        {Id::trans1_flow_direction, {0, 1}, 0},
        {Id::trans1_zero_point_adjust, {1, 0}, 0},
        {Id::trans1_zero_point_units, {1062}, 0},
        {Id::trans1_nominal_size_units, {1013, 1019}, 0},
        {Id::trans1_measurement_mode, {0, 1}, 0},
        {Id::trans1_temperature_units, {1000, 1001, 1002, 1003}, 0},
        {Id::trans1_sampling_freq_status_limit, {0, 1, 2, 3}, 3},
        {Id::trans1_sampling_freq_units, {1077}, 0},
        {Id::std_DevMat_V8H5, {0}, 0},
        {Id::std_DevMat_V0H0_VH_KV80_83, {}, 0},
    };
    for (const EnumCase& c : cases) {
        SCOPED_TRACE(name(c.id));
        auto var = variable(c.id);
        const CDDType& type = *var->getTypeInfo();
        if (c.bits) {
            EXPECT_EQ(bitValues(*var), c.values);
            EXPECT_EQ(type.maxBitEnumIndex(), c.maxIndex);
            // Every bit enumerator must carry an empty help and a method with id 0.
            for (const CDDBitEnumerator& e : type.bitEnumerators().items()) {
                EXPECT_EQ(e.getHelp().str(), "");
                EXPECT_EQ(e.getMethod().getID(), 0);  // an empty method definition
            }
        } else {
            EXPECT_EQ(enumValues(*var), c.values);
            EXPECT_EQ(type.maxEnumIndex(), c.maxIndex);
        }
    }
}

// A float variable's expected count from maxRangeNo, its bounds (nullopt means none), and its
// display and edit formats.
struct NumberCase {
    Id id;
    int rangeCount;
    std::optional<CDDCommonVariant> min, max;
    std::string display, edit;
};

// A rangeCount of 0 goes with bounds stored under key 0, and -1 goes with no bounds at all. The
// scaling factor is 1.0 in every case.
TEST_F(VariablesTest, FloatRangesAndFormats) {
    const NumberCase cases[] = {
        {Id::trans1_calibration_factor, 0, CDDCommonVariant(0.1), CDDCommonVariant(9.9), ".6f", "8.6f"},
        {Id::trans1_low_flow_cutoff, 0, CDDCommonVariant(0.0), std::nullopt, "%G", "%G"},
        // Integer bounds on a float variable.
        {Id::trans1_zero_point, 0, CDDCommonVariant(-1000), CDDCommonVariant(1000), "4.3f", "%G"},
        {Id::trans1_nominal_size, -1, std::nullopt, std::nullopt, "%G", "%G"},
        {Id::trans1_volume_flow_lower_limit, -1, std::nullopt, std::nullopt, "%G", "%G"},
        {Id::trans1_density_lo_limit, -1, std::nullopt, std::nullopt, "%G", "%G"},
        {Id::trans1_sampling_freq_value, -1, std::nullopt, std::nullopt, "%G", "%G"},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(name(c.id));
        const auto var = variable(c.id);
        const CDDType& type = *var->getTypeInfo();
        EXPECT_EQ(type.scalingFactor(), 1.0);
        EXPECT_EQ(type.maxRangeNo(), c.rangeCount);
        EXPECT_EQ(type.displayFormat()->str(), c.display);
        EXPECT_EQ(type.editFormat()->str(), c.edit);
        // The minimum and the maximum are checked in the same way, each against its own expected
        // value.
        for (auto [bounds, expected] : {std::pair{&type.minValues(), &c.min}, std::pair{&type.maxValues(), &c.max}}) {
            if (!expected->has_value()) {
                EXPECT_TRUE(bounds->empty());
                continue;
            }
            // A bound, when present, is stored under range key 0 only. Its kind is compared as
            // well as its value, so trans1_zero_point's integer -1000 must stay Int even though
            // the variable is a float.
            ASSERT_EQ(bounds->count(0), 1u);
            EXPECT_EQ(bounds->at(0).kind(), (*expected)->kind());
            EXPECT_TRUE(bounds->at(0) == **expected);
        }
    }
}

// A variable, the one kind of action list it should have, and the procedure names in that list.
struct ActionCase {
    Id id;
    CDDVariable::ActionKind kind;
    std::vector<std::string> methods;
};

// Exactly one action kind per variable has a list, and every other kind must return null rather
// than an empty list.
TEST_F(VariablesTest, ActionListsNameTheSynchronisationProcedures) {
    const ActionCase cases[] = {
        {Id::trans1_low_flow_cutoff, CDDVariable::PostEdit,
         {"method_float_sync__trans1_on_value_low_flow_cutoff_WITH_trans1_low_flow_cutoff"}},
        {Id::trans1_flow_direction, CDDVariable::PostEdit,
         {"method_integer_sync__trans1_flow_direction_WITH_trans1_install_direction_sensor"}},
        {Id::trans1_zero_point, CDDVariable::PostEdit, {"method_float_sync__trans1_zero_point_WITH_trans1_zero_point_qxv"}},
        // The adjustment choice is copied before it is written, not after an edit.
        {Id::trans1_zero_point_adjust, CDDVariable::PreWrite,
         {"method_integer_sync__trans1_zero_point_adjust_WITH_local_trans1_zero_point_adjust"}},
        {Id::trans1_nominal_size_units, CDDVariable::PostEdit, {"method_Diameter_replace"}},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(name(c.id));
        auto var = variable(c.id);
        // The loop walks every action kind from PreEdit up to, but not including, the ActionKinds
        // count.
        for (int k = CDDVariable::PreEdit; k < CDDVariable::ActionKinds; ++k) {
            const CDDDefinitionList* list = var->actions(static_cast<CDDVariable::ActionKind>(k));
            if (k == c.kind) {
                ASSERT_NE(list, nullptr);
                EXPECT_EQ(names(list->items()), c.methods);
            } else {
                EXPECT_EQ(list, nullptr);
            }
        }
    }
}

// Texts must arrive byte for byte. That includes a single non-ASCII byte, a trailing space on the
// DD revision label, runs of inner spaces, and a tag label whose first language part is unmarked.
// trans1_tag_desc also has size 32 and no display format.
TEST_F(VariablesTest, TextsReachTheHostUnchanged) {
    // ISO 8859-1 at run time: one byte per accented letter.
    EXPECT_NE(variable(Id::trans1_flow_direction)->label()->str().find("Durchflu\xDF"), std::string::npos);
    EXPECT_EQ(variable(Id::trans1_blk_dd_rev)->label()->str().back(), ' ');
    EXPECT_NE(variable(Id::trans1_blk_dd_reference)->help()->str().find("descripció    n del aparato"),
              std::string::npos);
    EXPECT_EQ(variable(Id::trans1_tag_desc)->label()->str(), "TAG  |fr|Repère de l'appareil  |it|TAG  |es|TAG");
    EXPECT_EQ(variable(Id::trans1_actual_mode)->getTypeInfo()->enumerators().items()[0].getDescription().str(),
              "Remote Cascade (RCAS)  |de|Fernkaskade  |fr|Cascade déportée  |it|Cascata remota  |es|Cascada remota ");
    EXPECT_EQ(variable(Id::std_DevMat_V5H1_VH_KV80_83)->label()->str(),
              "V5H1    Ref.value density  |de|V5H1   Sollwert Dichte");
    EXPECT_EQ(variable(Id::trans1_tag_desc)->getTypeInfo()->size(), 32);
    EXPECT_FALSE(variable(Id::trans1_tag_desc)->getTypeInfo()->displayFormat().has_value());
}

// ---- Label variables without a help keep the host's help ----

TEST_F(VariablesTest, LabelVariablesSetHelpOnlyWhereTheyHaveOne) {
    // The label variables 513 to 595 have a help only when their id is below 521 or lies between
    // 527 and 589. For example, 523 keeps "host's own", while 530 has it replaced. Each has size
    // 1, with one enumerator up to id 527 and none after.
    for (DDLong id = 513; id <= 595; ++id) {
        SCOPED_TRACE(id);
        CDDVariable var(*ac().definitionAt(id));
        // A help is put on the object before the calculation, so a calculation that writes no help
        // leaves this text visible.
        var.putHelp(CStrPP("host's own"));
        ac().calculateAttributes(0, &var);
        const bool hasHelp = id < 521 || (id > 526 && id < 590);
        EXPECT_EQ(var.help()->str() == "host's own", !hasHelp);
        EXPECT_EQ(var.getTypeInfo()->size(), 1);
        EXPECT_EQ(var.getTypeInfo()->enumerators().items().size(), id <= 527 ? 1u : 0u);
    }
    // The first enumerator of std_DevMat_V2H1 carries a description but an empty help.
    const CDDEnumerator seeMenu = variable(Id::std_DevMat_V2H1)->getTypeInfo()->enumerators().items().at(0);
    EXPECT_EQ(seeMenu.getDescription().str(),
              "see Menu Device: Access code  |de|s. Menü Gerät: Code Eingabe  |fr|voir Menu Appareil: Entrée code  |it|vedere Menu Dispositivo: Codice accesso");
    EXPECT_EQ(seeMenu.getHelp().str(), "");
}

// ---- Tabs and pages ----

class MenusTest : public ModuleTest {};

// A menu entry's expected item name and whether it should carry the read-only qualification.
struct Entry {
    std::string name;
    bool readOnly = false;
};

struct MenuCase {
    Id menu;
    std::vector<Entry> entries;
};

// Each entry's qualification mask is either the ReadOnly bit alone or 0. Every menu has offline
// access and no help and reads nothing from the host. The last check shows that the two control
// parameter tabs share one label.
TEST_F(MenusTest, EntriesInOrderWithTheirReadOnlyMarks) {
    const MenuCase cases[] = {
        {Id::Tab_s_trans1, {{"trans1_st_rev"}, {"trans1_low_flow_cutoff"}, {"trans1_measurement_mode"},
                            {"trans1_flow_direction"}, {"Tab_s_control_param_trans1"}, {"Tab_s_measrange_trans1"},
                            {"Tab_s_temperature_trans1"}, {"Tab_s_density_trans1"}}},
        {Id::Tab_s_control_param_trans1, {{"trans1_calibration_factor", true}, {"trans1_zero_point_units"},
                                          {"trans1_zero_point"}, {"trans1_nominal_size", true},
                                          {"trans1_nominal_size_units"}}},
        {Id::Tab_s_measrange_trans1, {{"trans1_mass_flow_units"}, {"trans1_mass_flow_hi_limit", true},
                                      {"trans1_mass_flow_lo_limit", true}}},
        {Id::Tab_s_temperature_trans1, {{"trans1_temperature_units"}, {"trans1_temperature_hi_limit", true},
                                        {"trans1_temperature_lo_limit", true}}},
        {Id::Tab_s_density_trans1, {{"trans1_density_units"}, {"trans1_density_hi_limit"}, {"trans1_density_lo_limit"}}},
        {Id::Page_diagnosis_trans1, {{"trans1_blk_object"}, {"trans1_blk_parent_class"}, {"trans1_blk_class"},
                                     {"trans1_blk_dd_reference"}, {"trans1_blk_dd_rev"}, {"trans1_blk_profile"},
                                     {"trans1_blk_profile_rev"}, {"trans1_st_rev"}, {"trans1_actual_mode"}}},
        {Id::Tab_s_trans1_input_meassurelimit, {{"trans1_volume_flow_units"}, {"trans1_volume_flow_lower_limit"},
                                                {"trans1_volume_flow_upper_limit"}}},
        {Id::Tab_s_control_parameter, {{"trans1_zero_point"}, {"trans1_zero_point_adjust"}, {"trans1_zero_point_units"},
                                       {"trans1_nominal_size_units"}, {"trans1_nominal_size"}}},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(name(c.menu));
        auto menu = calc<CDDMenu>(c.menu);
        EXPECT_EQ(menu->access(), ddAccessTypeOffline);
        EXPECT_FALSE(menu->help().has_value());
        const auto& items = menu->getMenuItems()->items();
        ASSERT_EQ(items.size(), c.entries.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].definition()->getName().str(), c.entries[i].name);
            EXPECT_EQ(items[i].qualification().mask(), c.entries[i].readOnly ? 1u << ddMenuItemQualificationTypeReadOnly : 0u);
        }
        EXPECT_TRUE(host().transcript.empty());
    }
    EXPECT_EQ(calc<CDDMenu>(Id::Tab_s_control_parameter)->label()->str(),
              calc<CDDMenu>(Id::Tab_s_control_param_trans1)->label()->str());
}

// The host is given a profil_par collection whose one member points at phys_actual_error_code. The
// seventh page item must take that member's description and empty help, while the other items have
// no description. The transcript shows the collection fetched twice and the member once, each call
// preceded by getDefinitionContainer.
TEST_F(MenusTest, MeasuredValuePageShowsTheDeviceConditionWithTheMemberTexts) {
    CDDCollection collection(def(Id::profil_par));
    auto* members = new CDDMemberSet;
    CDDMember member(CStrPP("std_phys_actual_error_code"));
    member.putDefinition(def(Id::phys_actual_error_code));
    member.putDescription(CStrPP("Act.Sys.Condition  |de|Akt.Syst.Zustand  |fr|Condition système actuel  |it|Condizioni attuale sistema"));
    member.putHelp(CStrPP(""));
    members->Add(member);
    collection.setMemberSet(members);
    // The collection must be registered with the host before the page is calculated in context 2,
    // because the page's last item is resolved through it.
    host().putCollectionObject(collection);

    auto menu = calc<CDDMenu>(Id::Page_display_trans1, 2);
    EXPECT_EQ(menu->label()->str(), "Measured Value  |de|Messwert  |fr|Valeur de mesure   |it|Valore di misura  |es|Valor medido");
    const auto& items = menu->getMenuItems()->items();
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[0].definition()->getName().str(), "Val_volume_flow_display");
    EXPECT_EQ(items[5].definition()->getName().str(), "Val_temperature_display");
    EXPECT_FALSE(items[5].description().has_value());
    const CDDMenuItem& condition = items[6];
    EXPECT_EQ(condition.definition()->getName().str(), "phys_actual_error_code");
    EXPECT_EQ(condition.description()->str(), member.getDescription().str());
    EXPECT_EQ(condition.help()->str(), "");
    EXPECT_EQ(condition.qualification().mask(), 0u);
    const std::vector<refhost::Call> expected = {
        {"getDefinitionContainer", ""}, {"getCollectionObject", "profil_par"},
        {"getDefinitionContainer", ""}, {"getCollectionMember", "profil_par.std_phys_actual_error_code"},
        {"getDefinitionContainer", ""}, {"getCollectionObject", "profil_par"},
    };
    EXPECT_EQ(host().transcript, expected);
}

// ---- The unit procedure ----

class MethodTest : public ModuleTest {};

// The procedure's attributes are fixed: an empty label, no help, only class bit 14, and offline
// access. Its validity must equal what calcMethodValidity gives for a fresh object in the same
// context 5.
TEST_F(MethodTest, MassFlowUnitsSyncAnswersItsAttributes) {
    auto method = calc<CDDMethod>(Id::mass_flow_units_sync, 5);
    EXPECT_TRUE(method->getAttributesAvailable());
    EXPECT_EQ(method->label()->str(), "");
    EXPECT_FALSE(method->help().has_value());
    EXPECT_EQ(method->classBits().mask(), 1u << ddMethodClass14);
    EXPECT_EQ(method->access(), ddAccessTypeOffline);
    CDDMethod probe(def(Id::mass_flow_units_sync));
    EXPECT_EQ(method->validity(), ac().calcMethodValidity(5, &probe));
}

// A run in context 6 with argument 11 must make exactly three host calls: creating method
// services, beginning the method, and ending it with the result as text. The result must not be
// -1.
TEST_F(MethodTest, MassFlowUnitsSyncBeginsAndEndsARunOnly) {
    CDDMethod method(def(Id::mass_flow_units_sync));
    // The script is reset so that no earlier test's settings carry over into this run.
    host().script = {};
    host().script.abortAtCheck = 1;  // no statement checks for an abort, so none can stop it
    host().transcript.clear();
    const DDLong result = ac().executeMethod(6, &method, 11, false);
    const std::vector<refhost::Call> expected = {
        {"createMethodServices", "6"},
        {"beginMethod", "mass_flow_units_sync context=6 argument=11"},
        {"endMethod", std::to_string(result)},
    };
    EXPECT_EQ(host().transcript, expected);
    EXPECT_NE(result, -1);
}

}  // namespace
}  // namespace transducer_test
