// The subsystem's variables and page: attributes against their registration, defaults,
// handling, and the rows that follow the device variant, the ident number or the access level.
#include <optional>

#include "device_fixture.h"

namespace device_test {
namespace {

using Kind = CDDCommonVariant::Kind;

class Variables : public DeviceTest {
protected:
    // Walks the two inclusive id ranges in ascending order and keeps only the ids whose item kind
    // is Variable.
    static std::vector<Id> variablesOfThisSubsystem() {
        std::vector<Id> out;
        // Both bounds are inclusive, so 2161 to 2171 spans 11 ids and 2274 to 2326 spans 53.
        for (auto [from, to] : {std::pair{2161, 2171}, std::pair{2274, 2326}})
            for (DDLong id = from; id <= to; ++id)
                if (dtm::itemKind(id) == dtm::ItemKind::Variable) out.push_back(static_cast<Id>(id));
        return out;
    }
};

TEST_F(Variables, BuiltTypeAndClassAreTheRegisteredOnes) {
    const std::vector<Id> ids = variablesOfThisSubsystem();
    // 11 + 53 is the full width of both ranges, so this expects every id in them to be a variable
    // and none to be filtered out.
    EXPECT_EQ(ids.size(), 11u + 53u);
    // The items whose attributes follow another variable's value.
    const std::vector<Id> readers = {Id::phys_language, Id::phys_hmi_assign_line, Id::phys_hmi_mult_assign_line,
                                     Id::trans1_simu_fail_safemode};
    // For each variable, the built type code and class mask must equal the registered row for that
    // id, and a label must exist.
    for (Id id : ids) {
        SCOPED_TRACE(name(id));
        auto var = variable(id);
        ASSERT_TRUE(var->getAttributesAvailable());
        ASSERT_NE(var->getTypeInfo(), nullptr);
        const dtm::ItemRow& row = dtm::itemRow(id);
        EXPECT_EQ(var->getTypeInfo()->getCode(), row.registeredType);
        EXPECT_EQ(var->classBits().mask(), row.classMask);
        ASSERT_TRUE(var->label().has_value());
        // Only items outside the readers list must compute with an empty transcript; the readers
        // consult another variable's value while being computed.
        if (std::find(readers.begin(), readers.end(), id) == readers.end()) { EXPECT_TRUE(host().transcript.empty()); }
    }
}

// Kind Empty means the type has no default, and value is then ignored; otherwise value is compared
// through getDouble.
struct DefaultCase {
    Id id;
    Kind kind;  // Empty: no default
    double value = 0;
};

// Checks both the kind and the number, because getDouble would give 1 for an Int 1 and for a
// Double 1.0 alike; phys_display_damping must be Double 1.0, while phys_hmi_assign_line must be
// Int 1.
TEST_F(Variables, DefaultsKeepTheKindOfTheirLiteral) {
    const DefaultCase cases[] = {
        {Id::phys_actual_error_code, Kind::Int, 0},     {Id::phys_bus_address, Kind::Int, 0},
        {Id::std_DevMat_V6H2, Kind::Int, 0},            {Id::phys_pa_input_value, Kind::Double, 0.0},
        {Id::phys_pa_input_value_quality, Kind::Int, 0}, {Id::phys_pa_input_value_limit, Kind::Empty},
        {Id::TOT2_overflow, Kind::Int, 0},              {Id::phys_operating_hours, Kind::Empty},
        {Id::phys_troubleshooting, Kind::Int, 0},       {Id::phys_io_type, Kind::Int, 0},
        {Id::phys_language, Kind::Int, 0},              {Id::phys_display_damping, Kind::Double, 1.0},
        {Id::phys_display_contrast, Kind::Double, 50.0}, {Id::trans1_unit_corr_vol_flow, Kind::Int, 1524},
        {Id::phys_hmi_assign_line, Kind::Int, 1},       {Id::phys_hmi_100pc_value, Kind::Empty},
        {Id::phys_hmi_100pc_value_for_massflow, Kind::Int, 1}, {Id::phys_hmi_format, Kind::Int, 4},
        {Id::phys_hmi_assign_line_2, Kind::Int, 0},     {Id::trans1_simu_fail_safemode, Kind::Int, 0},
        {Id::trans1_block_selection, Kind::Int, 1},     {Id::phys_hmi_mult_assign_line, Kind::Int, 0},
        {Id::phys_hmi_mult_format, Kind::Int, 4},       {Id::phys_hmi_assign_line_add, Kind::Int, 43},
        {Id::phys_hmi_100pc_value_add, Kind::Empty},    {Id::phys_hmi_display_mode_add, Kind::Int, 0},
        {Id::phys_hmi_mult_assign_line_add, Kind::Int, 0}, {Id::phys_hmi_assign_line_info, Kind::Int, 24},
        {Id::phys_hmi_mult_assign_line_info, Kind::Int, 0}, {Id::phys_hmi_mult_format_info, Kind::Int, 4},
        {Id::phys_prev_sys_cond, Kind::Int, 0},         {Id::std_phys_io_type, Kind::Int, 0},
        {Id::phys_ident_number_verweis, Kind::Int, 1},  {Id::phys_ident_number_verweis_VH, Kind::Int, 1},
        {Id::std_simulate, Kind::Int, 0},
    };
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE(name(c.id));
        const auto var = variable(c.id);
        const auto& value = var->getTypeInfo()->defaultValue();
        // For Empty only the absence of a default is checked.
        if (c.kind == Kind::Empty) {
            EXPECT_FALSE(value.has_value());
            continue;
        }
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(value->kind(), c.kind);
        EXPECT_DOUBLE_EQ(value->getDouble(), c.value);
    }
}

// Ids 2274 through 2291 other than 2286 must each have a type of size 16 whose default is a string
// holding one blank.
TEST_F(Variables, IdentificationStringsDefaultToOneBlank) {
    for (DDLong id = 2274; id <= 2291; ++id) {
        if (id == 2286) continue;  // the I/O type
        SCOPED_TRACE(name(static_cast<Id>(id)));
        const auto var = variable(static_cast<Id>(id));
        EXPECT_EQ(var->getTypeInfo()->size(), 16);
        ASSERT_TRUE(var->getTypeInfo()->defaultValue().has_value());
        EXPECT_EQ(var->getTypeInfo()->defaultValue()->getString().str(), " ");
    }
}

// Read and write are optional, so an expected nullopt differs from an expected false.
struct HandlingCase {
    Id id;
    std::optional<bool> read, write;  // nullopt: the item leaves the host's object as it was
};

// handling() yields an optional bool and is compared whole, so an untouched item must report no
// value at all, not false.
TEST_F(Variables, HandlingAsTheDeviceAllows) {
    constexpr std::optional<bool> untouched;
    const HandlingCase cases[] = {
        // Read only although write commands exist.
        {Id::TOT1_overflow, true, false},            {Id::phys_serial_num, true, false},
        {Id::phys_hw_ident_sensor, true, false},     {Id::phys_prod_num_sensor, true, false},
        {Id::phys_sw_rev_amp, true, false},          {Id::phys_io_type, true, false},
        {Id::phys_sw_rev_io, true, false},           {Id::phys_sw_ident_io, true, false},
        {Id::phys_sensor_type, true, false},         {Id::phys_actual_error_code, true, false},
        {Id::phys_prev_sys_cond, true, false},       {Id::phys_operating_hours, true, false},
        {Id::phys_pa_input_value_limit, true, false}, {Id::phys_hmi_100pc_value_for_massflow, true, false},
        {Id::std_simulate, true, false},             {Id::phys_ident_number_verweis_VH, true, false},
        // Readable and writable.
        {Id::phys_troubleshooting, true, true},      {Id::phys_hw_rev_sensor, true, true},
        {Id::phys_sw_rev_vontra, true, true},        {Id::phys_prod_num_io, true, true},
        {Id::phys_language, true, true},             {Id::phys_display_contrast, true, true},
        {Id::trans1_unit_corr_vol_flow, true, true}, {Id::trans1_block_selection, true, true},
        {Id::phys_hmi_assign_line, true, true},      {Id::phys_hmi_format_info, true, true},
        {Id::phys_hmi_mult_display_mode_info, true, true},
        // The 100 % values set no handling at all.
        {Id::phys_hmi_100pc_value, untouched, untouched}, {Id::phys_hmi_mult_100pc_value_add, untouched, untouched},
        {Id::phys_hmi_100pc_value_info, untouched, untouched},
    };
    for (const HandlingCase& c : cases) {
        SCOPED_TRACE(name(c.id));
        auto var = variable(c.id);
        EXPECT_EQ(var->handling(ddVariableHandlingTypeRead), c.read);
        EXPECT_EQ(var->handling(ddVariableHandlingTypeWrite), c.write);
    }
}

// Values are listed in the order the type holds them; maxIndex defaults to 0, and only
// phys_pa_input_value_limit expects 3.
struct EnumCase {
    Id id;
    std::vector<DDLong> values;
    DDLong maxIndex = 0;
};

TEST_F(Variables, FixedRowsInTheDeviceOrder) {
    // Holds 24 row values; the info list is the same list with 24 and 26 inserted at index 13,
    // right after 12, giving 0 to 12, 24, 26, 32, and so on.
    const std::vector<DDLong> lineRows = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 32, 33, 34, 35, 36, 37, 42, 43, 44, 45, 49};
    std::vector<DDLong> infoRows = lineRows;
    infoRows.insert(infoRows.begin() + 13, {24, 26});
    // An empty values list, as for std_phys_io_type, means the type holds no enumerators.
    const EnumCase cases[] = {
        {Id::std_DevMat_V6H2, {0}},
        // Good, then uncertain, then bad.
        {Id::phys_pa_input_value_quality, {32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18, 19, 20, 21, 22, 23, 0, 1, 2, 3, 4, 5, 6, 7}},
        {Id::phys_pa_input_value_limit, {0, 1, 2, 3}, 3},
        {Id::phys_troubleshooting, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
        {Id::phys_io_type, {0, 1, 2}},
        {Id::trans1_unit_corr_vol_flow, {1522, 1523, 1524, 1525, 1532, 1533, 1534, 1535, 33024, 33025, 33026, 33027, 33028, 33029, 33030, 33031}},
        {Id::phys_hmi_100pc_value_for_massflow, {1}},
        {Id::phys_hmi_format, {0, 1, 2, 3, 4}},
        {Id::phys_hmi_assign_line_2, {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 15, 16, 17, 18, 25, 26, 32}},
        {Id::trans1_simu_fail_safemode, {0, 1}},
        {Id::trans1_block_selection, {1, 2}},
        {Id::phys_hmi_mult_format, {0, 1, 2, 3, 4}},
        {Id::phys_hmi_assign_line_add, lineRows},
        {Id::phys_hmi_mult_assign_line_add, lineRows},
        {Id::phys_hmi_assign_line_info, infoRows},
        {Id::phys_hmi_mult_assign_line_info, infoRows},
        {Id::phys_hmi_format_add, {0, 1, 2, 3, 4}},
        {Id::phys_hmi_mult_display_mode_info, {0, 1}},
        {Id::std_phys_io_type, {}},
        {Id::phys_ident_number_verweis, {1}},
        {Id::std_simulate, {0}},
    };
    for (const EnumCase& c : cases) {
        SCOPED_TRACE(name(c.id));
        const auto var = variable(c.id);
        // enumValues is compared as an ordered vector, so the same rows in another order fail; the
        // quality list must keep its good, uncertain, bad grouping.
        EXPECT_EQ(enumValues(*var), c.values);
        EXPECT_EQ(var->getTypeInfo()->maxEnumIndex(), c.maxIndex);
        // Every row must have an empty help except in the corrected volume flow units list, whose
        // rows carry help texts; the first of these is checked separately. A failing row is
        // reported with its value.
        for (const CDDEnumerator& e : var->getTypeInfo()->enumerators().items())
            if (c.id != Id::trans1_unit_corr_vol_flow) { EXPECT_EQ(e.getHelp().str(), "") << e.getValue(); }
    }
}

struct TextCase {
    Id id;
    DDLong value;
    std::string description;
};

// The same value can carry different texts in different lists: 32 is "TAG name PB" in
// phys_hmi_assign_line_2 but "AI1-Out value" in phys_hmi_assign_line_add, and the info list shows
// the TAG name under 49.
TEST_F(Variables, RowTextsThatDifferBetweenLists) {
    const TextCase cases[] = {
        {Id::phys_hmi_assign_line_2, 32, "TAG name PB  |de|Messstellen-Bezeichnung PB  |fr|Nom repere PB  |it|Nome TAG PB"},
        {Id::phys_hmi_assign_line_2, 9, "Operation/System Condition  |de|Betriebs-/Systemzustand  |fr|Condition/fonct. système  |it|Condizioni oper./sistema"},
        {Id::phys_hmi_assign_line_add, 32, "AI1-Out value"},
        {Id::phys_hmi_assign_line_add, 12, "Cor. Volume flow bargraph%  |de|Normvolumenfluss Bargraph in %"},
        {Id::phys_hmi_assign_line_info, 49, "TAG name PB  |de|Messstellen-Bezeichnung PB  |fr|Nom repere PB  |it|Nome TAG PB"},
        {Id::phys_hmi_assign_line_info, 26, "Display flow direction  |de|Anzeige Durchflussrichtung  |fr|Sens d'écoulement  |it|Direzione flusso"},
        {Id::trans1_unit_corr_vol_flow, 1524, "Nm\xB3/h"},
        {Id::trans1_unit_corr_vol_flow, 33030, "Scf/d"},
        {Id::phys_hmi_format, 4, "X.XXXX"},
        {Id::phys_troubleshooting, 0, "Cancel  |de|Abbrechen"},
        {Id::phys_troubleshooting, 18, "Amp parameters  |de|Amp parameters"},
        {Id::phys_pa_input_value_limit, 0, "OK  |fr|OK  |it|OK  |es|OK"},
        {Id::trans1_block_selection, 2, "Function Block 2 - Analog Input  |fr|Bloc fonctionnel 2 - Entrée analogique  |it|Blocco funzionale 2 - Ingresso analogico  |es|Bloque de función 2 - Entrada analógica"},
        {Id::phys_ident_number_verweis_VH, 1, "see Menu View: Device, 'Selection GSD'  |de|s. Menü  'Gerät', 'Selection GSD'"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(name(c.id) + " " + std::to_string(c.value));
        // A missing row yields "(no row)" from description, so it fails as a mismatch rather than
        // crashing.
        EXPECT_EQ(description(*variable(c.id), c.value), c.description);
    }
    // The first row of the units list, value 1522 by the fixed order above, has a help text that
    // starts with a blank.
    EXPECT_EQ(variable(Id::trans1_unit_corr_vol_flow)->getTypeInfo()->enumerators().items()[0].getHelp().str(),
              " unit_1522_help");
}

// Every case sets a label; for help, nullopt means the variable has none, while "" means an empty
// help is present.
struct LabelCase {
    Id id;
    std::optional<std::string> label, help;  // nullopt: never set
};

TEST_F(Variables, LabelsAndHelpsAsTheDeviceShowsThem) {
    // Starts directly with the German tag, with no English text before it; two format items share
    // this help.
    const std::string lineFormatHelp =
        "|de|In dieser Funktion legen Sie die maximale Anzahl der Nachkommastellen   des Anzeigewerts der Zusatzzeile fest.";
    const LabelCase cases[] = {
        {Id::phys_bus_address, "Instrument Addresse  |de|Geräteadresse", ""},
        {Id::std_DevMat_V6H2, "Set Unit to Bus  |de|Set Unit to Bus  |fr|Set Unit to Bus  |it|Set Unit to Bus", std::nullopt},
        {Id::phys_operating_hours, "Operating hours   |de|Betriebsstundenzähler ",
         "Value of engine-hour indicator for the sensor.   |de|Stand des Zähler für Betriebsstunden des Sensors "},
        {Id::phys_troubleshooting, "Troubleshooting  |de|Fehlerbehebung", std::nullopt},
        {Id::trans1_unit_corr_vol_flow, "Unit cor.vol.fl  |de|Einht.Normvol.Fl", " trans_unit_corr_vol_flow_help"},
        {Id::phys_hmi_format, "Format  |de|Format  |fr|Format  |it|Formato", "Format"},
        {Id::phys_hmi_format_add, "Format  |de|Format  |fr|Format  |it|Formato", lineFormatHelp},
        {Id::phys_hmi_mult_format_info, "Format  |de|Format  |fr|Format  |it|Formato", lineFormatHelp},
        {Id::phys_hmi_100pc_value_add, "100%-value-volume  |de|100%-Wert-Volumen", "100%-value"},
        {Id::phys_hmi_100pc_value_info, "100%-value  |de|100%-Wert  |fr|Valeur 100%  |it|Valore 100%", "100%-value"},
        {Id::phys_hmi_mult_assign_line_info, "Assign line 3  |de|Zuordnung Zeile 3  |fr|Affectation ligne 3  |it|Assegnazione linea 3", "Assign line 3"},
        {Id::std_phys_io_type, "I/O Type  |de|I/O Typ  |fr|Type E/S  |it|Tipo I/O", std::nullopt},
        {Id::std_simulate, "see Menu Device: Simulation  |de|s. Menü Gerät: Simulation", std::nullopt},
        {Id::phys_ident_number_verweis_VH, "V6H1   Selection GSD", std::nullopt /* checked below */},
    };
    // The label must exist and match. The help must be present exactly when the case expects one,
    // and its text is compared only when both sides have it, since a presence mismatch has already
    // failed.
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(name(c.id));
        const auto var = variable(c.id);
        ASSERT_TRUE(var->label().has_value());
        EXPECT_EQ(var->label()->str(), *c.label);
        // The help of this item is checked after the loop, against the other ident-number item.
        if (c.id == Id::phys_ident_number_verweis_VH) continue;
        EXPECT_EQ(var->help().has_value(), c.help.has_value());
        if (c.help && var->help()) { EXPECT_EQ(var->help()->str(), *c.help); }
    }
    // The ident-number help: English first, then German, French, Italian and Spanish.
    const std::string help = variable(Id::phys_ident_number_verweis)->help()->str();
    // Both ident-number items must carry the identical help text.
    EXPECT_EQ(help, variable(Id::phys_ident_number_verweis_VH)->help()->str());
    // The expected prefix is exactly 60 characters long, so the whole first sentence opening is
    // compared.
    EXPECT_EQ(help.substr(0, 60), "Each PROFIBUS-DP /EN50170/ device shall have an Ident_Number");
    // Each tag is searched from one past the previous match, so the tags must appear in this
    // sequence; a tag found only before its predecessor fails the search.
    std::size_t at = 0;
    for (const char* tag : {"using this parameters.  |de|", "  |fr|", "  |it|", "  |es|"}) {
        const auto found = help.find(tag, at);
        ASSERT_NE(found, std::string::npos) << tag;
        at = found + 1;
    }
}

// Both items must have a "3.0f" display format, a "%G" edit format, and Double bounds read at
// index 0.
TEST_F(Variables, DisplayDampingAndContrastShowWholeNumbers) {
    struct { Id id; double def, min, max; const char* unit; } cases[] = {
        {Id::phys_display_damping, 1.0, 0.0, 100.0, "s"}, {Id::phys_display_contrast, 50.0, 10.0, 100.0, "%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(name(c.id));
        const auto var = variable(c.id);
        const CDDType& type = *var->getTypeInfo();
        EXPECT_EQ(type.displayFormat()->str(), "3.0f");
        EXPECT_EQ(type.editFormat()->str(), "%G");
        EXPECT_EQ(type.maxRangeNo(), 0);
        // at() throws when there is no entry at index 0, and gtest reports that as a failure of
        // this case.
        EXPECT_EQ(type.minValues().at(0).kind(), Kind::Double);
        EXPECT_DOUBLE_EQ(type.minValues().at(0).getDouble(), c.min);
        EXPECT_EQ(type.maxValues().at(0).kind(), Kind::Double);
        EXPECT_DOUBLE_EQ(type.maxValues().at(0).getDouble(), c.max);
        EXPECT_EQ(var->constantUnit()->str(), c.unit);
    }
    EXPECT_EQ(variable(Id::phys_operating_hours)->constantUnit()->str(), "h");
    // The 100 % value reports -1 here, unlike the 0 of the damping and contrast types.
    EXPECT_EQ(variable(Id::phys_hmi_100pc_value)->getTypeInfo()->maxRangeNo(), -1);
}

// For device variants 4 and 8 alike, the page must keep its label, offline access and the same
// four entries in the same order, without any host call.
TEST_F(Variables, ManufacturerPageListsTheSameFourItems) {
    for (int variant : {4, 8}) {
        set(Id::phys_measid, variant);
        const auto page = calc<CDDMenu>(Id::Tab_spec_parameter);
        EXPECT_EQ(page->label()->str(), "Manufacturer Specific Parameter  |de|Herstellerspezifische Parameter");
        EXPECT_EQ(page->access(), ddAccessTypeOffline);
        std::vector<std::string> listed;
        // Collects the name of each entry's definition, in menu order.
        for (const CDDMenuItem& item : page->getMenuItems()->items()) listed.push_back(item.definition()->getName().str());
        EXPECT_EQ(listed, (std::vector<std::string>{"phys_actual_error_code", "std_DevMat_V6H2", "phys_bus_address",
                                                    "phys_measid"}));
        EXPECT_TRUE(host().transcript.empty());
    }
}

// ---- Attributes that follow another variable's current value ----

struct VariantCase {
    // Held as a variant so that a case can give an Int or a Double.
    CDDCommonVariant value;
    std::vector<DDLong> rows;
};

// Variant 4 and variant 8 each give their own rows, while 0 and 5 give none; a Double 8.0 gives
// the same rows as Int 8, so the value counts and not its kind.
TEST_F(Variables, MainLineRowsFollowTheDeviceVariant) {
    const VariantCase cases[] = {
        {4, {0, 1, 2, 3, 4, 5, 6, 15, 16, 17, 18, 25, 26}},
        {8, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 32, 33, 34, 35, 36, 37, 42, 43, 44, 45}},
        {0, {}},
        {5, {}},
        {CDDCommonVariant(8.0), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 32, 33, 34, 35, 36, 37, 42, 43, 44, 45}},
    };
    for (const VariantCase& c : cases) {
        SCOPED_TRACE(c.value.getString().str());
        set(Id::phys_measid, c.value);
        // Computed in context 5; the expected read of phys_measid carries the same context.
        const auto var = variable(Id::phys_hmi_assign_line, 5);
        EXPECT_EQ(enumValues(*var), c.rows);
        // The default and the write handling stay the same whichever variant is set.
        EXPECT_EQ(var->getTypeInfo()->defaultValue()->getInt(), 1);
        EXPECT_EQ(var->handling(ddVariableHandlingTypeWrite), true);
        // One read, however many cases are compared.
        EXPECT_EQ(host().transcript, readsOf({Id::phys_measid}, 5));
    }
    set(Id::phys_measid, 4);
    // Row 5 has a different description under variant 4 than under variant 8.
    EXPECT_EQ(description(*variable(Id::phys_hmi_assign_line), 5), "Density  |de|Dichte");
    set(Id::phys_measid, 8);
    EXPECT_EQ(description(*variable(Id::phys_hmi_assign_line), 5), "cor. volume flow  |de|Normvolumenfluss");
}

// Ident number 0 gives its own list, while 1 and 2 share the variant83 list.
TEST_F(Variables, MultiplexRowsFollowTheIdentNumber) {
    const std::vector<DDLong> variant83 = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 32, 33, 34, 35, 36, 37, 42, 43, 44, 45};
    const VariantCase cases[] = {{0, {0, 1, 2, 3, 4, 22, 23, 33}}, {1, variant83}, {2, variant83}};
    for (const VariantCase& c : cases) {
        SCOPED_TRACE(c.value.getString().str());
        set(Id::phys_ident_number, c.value);
        const auto var = variable(Id::phys_hmi_mult_assign_line);
        EXPECT_EQ(enumValues(*var), c.rows);
        EXPECT_EQ(var->getTypeInfo()->defaultValue()->getInt(), 0);
        // Each computation reads phys_ident_number, in the default context.
        EXPECT_EQ(host().transcript, readsOf({Id::phys_ident_number}));
    }
    set(Id::phys_ident_number, 0);
    EXPECT_EQ(description(*variable(Id::phys_hmi_mult_assign_line), 1),
              "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica");
}

// Variant 4 gives rows 0 to 4 plus 11, variant 8 gives rows 0 to 11, and any other value seen
// here, 0 or 7, gives rows 0 to 4.
TEST_F(Variables, LanguagesFollowTheDeviceVariant) {
    const VariantCase cases[] = {
        {4, {0, 1, 2, 3, 4, 11}}, {8, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}, {0, {0, 1, 2, 3, 4}}, {7, {0, 1, 2, 3, 4}}};
    for (const VariantCase& c : cases) {
        SCOPED_TRACE(c.value.getString().str());
        set(Id::phys_measid, c.value);
        const auto var = variable(Id::phys_language);
        EXPECT_EQ(enumValues(*var), c.rows);
        EXPECT_EQ(var->getTypeInfo()->defaultValue()->getInt(), 0);
        EXPECT_EQ(host().transcript, readsOf({Id::phys_measid}));
    }
    set(Id::phys_measid, 8);
    // Rows 10 and 2 exist only when the variant is 8.
    EXPECT_EQ(description(*variable(Id::phys_language), 10), "Bahasa  Indonesia");
    EXPECT_EQ(description(*variable(Id::phys_language), 2), "Fran\xE7" "ais");
}

// Read handling is always true; write handling follows trans1_status_access. 0 and -1 must lock
// it, while 1, 2 and 0.5 open it, so the test expects 0.5 not to be treated as 0.
TEST_F(Variables, FailSafeSimulationIsWritableAboveTheLockedLevel) {
    const std::pair<CDDCommonVariant, bool> cases[] = {
        {0, false}, {1, true}, {2, true}, {-1, false}, {CDDCommonVariant(0.5), true}};
    for (const auto& [access, writable] : cases) {
        SCOPED_TRACE(access.getString().str());
        set(Id::trans1_status_access, access);
        // Computed in context 9, which the expected read of trans1_status_access must carry too.
        const auto var = variable(Id::trans1_simu_fail_safemode, 9);
        EXPECT_EQ(var->handling(ddVariableHandlingTypeRead), true);
        EXPECT_EQ(var->handling(ddVariableHandlingTypeWrite), writable);
        // The two rows do not depend on the access level.
        EXPECT_EQ(enumValues(*var), (std::vector<DDLong>{0, 1}));
        EXPECT_EQ(host().transcript, readsOf({Id::trans1_status_access}, 9));
    }
}

}  // namespace
}  // namespace device_test
