// The host standard procedures: method attributes and the host calls of every family's runs.
#include "host_items_fixture.h"

namespace hostitems {
namespace {

// ---- Attributes ----

struct MethodCase {
    // Title for the test name, the item, and its expected label bytes; an empty label means the
    // item's label is present but empty, not absent.
    const char* title;
    Id id;
    std::string label;
};

// Shows a failing row by its title.
void PrintTo(const MethodCase& c, std::ostream* os) { *os << c.title; }

// clang-format off
const MethodCase kMethodCases[] = {
    {"IntegerSyncByAction", Id::method_integer_sync__func2_TOT_channel_WITH_func2_TOT_channel_new, ""},
    {"IntegerSyncAccessFirst", Id::method_integer_sync__trans1_zero_point_adjust_WITH_local_trans1_zero_point_adjust, ""},
    {"SaveWithBlankBeforeTab", Id::std_Save,
     "&Save \tCtrl+S  |de|&Speichern\tStrg+S  |fr|&Enregistrer\tCtrl+S  |it|Sal&va\tCtrl+S  |es|&Guardar\tCtrl+S"},
    {"SeparatorIsOneBlank", Id::SEPARATOR, " "},
    {"PrintPreviewAccents", Id::std_PrintPreview,
     "Print Pre&view  |de|Sei&tenansicht  |fr|Aper\xE7u a&vant impression  |it|Antepri&ma di stampa  |es|&Presentaci\xF3n preliminar"},
    {"HelpInNoMenu", Id::std_HilfeErsteSchritte,
     "&Getting Started  |de|Erste &Schritte  |fr|&Mise en route  |it|&Primi passi  |es|&Primeros pasos"},
    {"Subitems", Id::std_Untereintraege,
     "&Subitems  |de|&Untereintr\xE4ge anzeigen  |fr|Afficher les &sous-entr\xE9" "es  |it|&Contenuto cartelle  |es|&Visualizar subentradas"},
    {"PreEditLabelIsItsName", Id::pre_edit_CommErrorSetting, "pre_edit_CommErrorSetting"},
    {"PostEditLabelIsItsName", Id::post_edit_CommErrorSetting, "post_edit_CommErrorSetting"},
    {"FloatSync", Id::method_float_sync_trans1_zero_point_qxv_WITH_trans1_zero_point, ""},
    {"GenericSync", Id::method_float_sync, ""},
};
// clang-format on

class MethodAttributes : public HostItemsTest, public ::testing::WithParamInterface<MethodCase> {};

// Attribute calculation must reset any class bits set beforehand and give the fixed label, access
// and validity, with no host call.
TEST_P(MethodAttributes, MatchTheItem) {
    const MethodCase& c = GetParam();
    // A fresh CDDMethod from the definition, calculated directly rather than through calc, so the
    // class bit can be set before the calculation.
    CDDMethod method(def(c.id));
    method.getClass()->putClassInfo(ddMethodClass2, true);  // cleared by the reset
    ac().calculateAttributes(0, &method);
    ASSERT_TRUE(method.getAttributesAvailable());
    ASSERT_TRUE(method.label().has_value());
    // Labels compare byte for byte: \xE4 and the like are single bytes, the Subitems literal is
    // split after \xE9 so the following e is not read as another hex digit, and std_Save keeps a
    // blank before its first tab only in English.
    EXPECT_EQ(method.label()->str(), c.label);
    EXPECT_FALSE(method.help().has_value());
    // Exactly one bit, 1 << 14 or 16384, may remain after the calculation.
    EXPECT_EQ(method.classBits().mask(), 1u << 14);
    EXPECT_EQ(method.access(), ddAccessTypeOffline);
    EXPECT_EQ(method.validity(), true);
    // Computing method attributes needs no host call at all.
    EXPECT_TRUE(host().transcript.empty());
}

INSTANTIATE_TEST_SUITE_P(HostStandard, MethodAttributes, ::testing::ValuesIn(kMethodCases),
                         [](const auto& info) { return std::string(info.param.title); });

// ---- Host commands: a run with no statements ----

class HostCommandRun : public HostItemsTest, public ::testing::WithParamInterface<Id> {};

// A pending abort at the first check changes nothing because these procedures have no statements;
// only the frame with context 12 and argument 34 appears, and the result stays 0.
TEST_P(HostCommandRun, BeginsAndEndsOnly) {
    host().script.abortAtCheck = 1;
    EXPECT_EQ(run(GetParam(), 12, 34, false), 0);
    EXPECT_EQ(host().transcript, framed(GetParam(), {}, 12, 34));
}

// One case per host command, each test named by nameOf of its item.
INSTANTIATE_TEST_SUITE_P(HostStandard, HostCommandRun,
                         ::testing::Values(Id::std_Save, Id::SEPARATOR, Id::std_Eigenschaften, Id::std_Comparison,
                                           Id::std_Print, Id::std_PrintPreview, Id::std_PrintSetup, Id::std_PageSetup,
                                           Id::std_Schriftfelder, Id::std_Exit, Id::std_HilfeGeraet,
                                           Id::std_Hilfethemen, Id::std_HilfeKontext, Id::std_HilfeEinfuehrung,
                                           Id::std_HilfeErsteSchritte, Id::std_Hilfebenutzen, Id::std_Info,
                                           Id::std_Einstellungen, Id::std_Untereintraege),
                         [](const auto& info) { return nameOf(info.param); });

// ---- Synchronisation procedures ----

struct SyncCase {
    // A source of Id{} means nothing is set before the run; statements lists the expected calls
    // between beginMethod and endMethod.
    const char* title;
    Id method;
    Id source;  // set to the value first, where given
    // Stored under source before the run; it reappears in the put to the target, as 5 in
    // func3_TOT_channel_new=5.
    CDDCommonVariant value;
    Calls statements;
};

void PrintTo(const SyncCase& c, std::ostream* os) { *os << c.title; }

// clang-format off
const SyncCase kSyncCases[] = {
    {"ActionValueIntoTwin", Id::method_integer_sync__func2_TOT_channel_WITH_func2_TOT_channel_new, Id{}, {},
     {{"getActionIntValue", ""}, {"putIntValue", "func2_TOT_channel_new=277"}, {"saveValues", ""}}},
    {"ThirdTotalizerByAction", Id::method_integer_sync__func4_TOT_channel_WITH_func4_TOT_channel_new, Id{}, {},
     {{"getActionIntValue", ""}, {"putIntValue", "func4_TOT_channel_new=277"}, {"saveValues", ""}}},
    {"LongCopy", Id::method_integer_sync_fx__func3_TOT_channel_WITH_func3_TOT_channel_new, Id::func3_TOT_channel,
     CDDCommonVariant(5),
     {{"getLongValue", "func3_TOT_channel"}, {"putLongValue", "func3_TOT_channel_new=5"}, {"saveValues", ""}}},
    {"FxThirdUsesInt", Id::method_integer_sync_fx__func4_TOT_channel_WITH_func4_TOT_channel_new, Id::func4_TOT_channel,
     CDDCommonVariant(6),
     {{"getIntValue", "func4_TOT_channel"}, {"putIntValue", "func4_TOT_channel_new=6"}, {"saveValues", ""}}},
    {"InstallIntoFlowDirection", Id::method_integer_sync__trans1_install_direction_sensor_WITH_trans1_flow_direction,
     Id::trans1_install_direction_sensor, CDDCommonVariant(1),
     {{"getIntValue", "trans1_install_direction_sensor"}, {"putIntValue", "trans1_flow_direction=1"}, {"saveValues", ""}}},
    {"FlowDirectionIntoInstall", Id::method_integer_sync__trans1_flow_direction_WITH_trans1_install_direction_sensor,
     Id::trans1_flow_direction, CDDCommonVariant(1),
     {{"getIntValue", "trans1_flow_direction"}, {"putIntValue", "trans1_install_direction_sensor=1"}, {"saveValues", ""}}},
    {"RestoreOriginIntoLocal", Id::method_integer_sync__trans1_restore_origin_WITH_local_trans1_restore_origin,
     Id::trans1_restore_origin, CDDCommonVariant(3),
     {{"getIntValue", "trans1_restore_origin"}, {"putIntValue", "local_trans1_restore_origin=3"}, {"saveValues", ""}}},
    {"EmptyFloat", Id::method_float_sync__trans1_k_factor_positive_WITH_trans1_calibration_factor, Id{}, {}, {}},
    {"EmptyFloatLast", Id::method_float_sync__trans1_calibration_factor_WITH_trans1_k_factor, Id{}, {}, {}},
    {"FloatReadOnly", Id::method_float_sync__trans1_on_value_low_flow_cutoff_WITH_trans1_low_flow_cutoff,
     Id::trans1_on_value_low_flow_cutoff, CDDCommonVariant(2.5f),
     {{"getFloatValue", "trans1_on_value_low_flow_cutoff"}, {"saveValues", ""}}},
    {"ZeroPointIntoQxv", Id::method_float_sync__trans1_zero_point_WITH_trans1_zero_point_qxv, Id::trans1_zero_point,
     CDDCommonVariant(1.5f),
     {{"getFloatValue", "trans1_zero_point"}, {"putFloatValue", "trans1_zero_point_qxv=1.5"}, {"saveValues", ""}}},
    {"QxvIntoZeroPoint", Id::method_float_sync__trans1_zero_point_qxv_WITH_trans1_zero_point, Id::trans1_zero_point_qxv,
     CDDCommonVariant(-0.25f),
     {{"getFloatValue", "trans1_zero_point_qxv"}, {"putFloatValue", "trans1_zero_point=-0.25"}, {"saveValues", ""}}},
    {"QxvIntoZeroPointNamedByNoItem", Id::method_float_sync_trans1_zero_point_qxv_WITH_trans1_zero_point,
     Id::trans1_zero_point_qxv, CDDCommonVariant(-0.25f),
     {{"getFloatValue", "trans1_zero_point_qxv"}, {"putFloatValue", "trans1_zero_point=-0.25"}, {"saveValues", ""}}},
};
// clang-format on

class SyncRun : public HostItemsTest, public ::testing::WithParamInterface<SyncCase> {};

// Each row runs with its source set and checks the whole transcript; rows with no statements, such
// as EmptyFloat, show only the frame, and FloatReadOnly reads without a put.
TEST_P(SyncRun, CopiesAndSaves) {
    const SyncCase& c = GetParam();
    // Rows with Id{} as source start from a module where nothing is set.
    if (c.source != Id{}) set(c.source, c.value);
    // 277 is the value the action rows read with getActionIntValue and then put into their target.
    host().script.actionValue = 277;
    // No statement is followed by the abort check: a pending abort changes nothing.
    host().script.abortAtCheck = 1;
    EXPECT_EQ(run(c.method, 3, 4), 0);
    EXPECT_EQ(host().transcript, framed(c.method, c.statements, 3, 4));
}

// With every put refused the procedure still issues the same puts and the save, returns 0, and its
// statements match the successful run.
TEST_P(SyncRun, RefusedWriteChangesNothingInTheRun) {
    const SyncCase& c = GetParam();
    if (c.source != Id{}) set(c.source, c.value);
    host().script.actionValue = 277;
    host().script.refusePuts = true;
    EXPECT_EQ(run(c.method), 0);
    // Compares only the statements, since the frame is covered by the test above.
    EXPECT_EQ(statements(), c.statements);
}

// Test names come from the row titles.
INSTANTIATE_TEST_SUITE_P(HostStandard, SyncRun, ::testing::ValuesIn(kSyncCases),
                         [](const auto& info) { return std::string(info.param.title); });

// The copy must keep the Float kind and the exact value; 1.5 is exact in binary floating point, so
// comparing with == is exact.
TEST_F(HostItemsTest, FloatCopyWritesTheValueUnchanged) {
    set(Id::trans1_zero_point, CDDCommonVariant(1.5f));
    // The run's result is ignored; only the stored target is checked.
    run(Id::method_float_sync__trans1_zero_point_WITH_trans1_zero_point_qxv);
    EXPECT_EQ(stored(Id::trans1_zero_point_qxv).kind(), CDDCommonVariant::Kind::Float);
    EXPECT_EQ(stored(Id::trans1_zero_point_qxv).getFloat(), 1.5f);
}

}  // namespace
}  // namespace hostitems
