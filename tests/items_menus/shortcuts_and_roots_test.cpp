// The shortcut placeholders, the root menus and the user role.
#include <optional>

#include "built_module.h"
#include "test_names.h"

namespace {

using namespace testsupport;

// Empty fixture built on SharedModuleTest<> with its default template arguments; it only gives the
// tests in this file a common suite name.
class ShortcutsAndRoots : public SharedModuleTest<> {};

// Text of the one enumerator that most shortcuts show; kNotOverProfibus is the other text a row
// can expect, and both are compared byte for byte.
const std::string kSeeOnline = "see Online Menu";
// The literal is split after each \x escape because a hex escape takes in every hex digit that
// follows it, so letters such as b or e would otherwise become part of the escape.
const std::string kNotOverProfibus = "Not available for PROFIBUS  |de|\xDC" "ber PROFIBUS nicht verf\xFCgbar";

// One row per shortcut variable: which variable, which single class bit, which enumerator text,
// and whether a help text is expected.
struct ShortcutCase {
    Id id;
    // A bit position, not a mask: the test expects the mask to equal 1u << classBit, so that bit
    // must be set and no other, e.g. 12 gives 4096.
    int classBit;
    std::string entry;
    bool hasHelp;
};

// Lets googletest print a failing parameter as the item's name instead of the struct's raw bytes.
void PrintTo(const ShortcutCase& c, std::ostream* os) { *os << nameOf(c.id); }

// clang-format off
const ShortcutCase kShortcuts[] = {
    {Id::shortcut_System_reset, 12, kSeeOnline, true},
    {Id::shortcut_adjustment_zeropoint, 12, kSeeOnline, true},
    {Id::shortcut_phys_ident_number, 12, kSeeOnline, true},
    {Id::shortcut_phys_pa_set_unit_to_bus, 12, kSeeOnline, false},
    {Id::shortcut_trans1_zero_point_adjust, 14, kSeeOnline, true},
    {Id::shortcut_trans1_density_ref_value, 14, kSeeOnline, true},
    {Id::shortcut_trans1_mode_dens_adjust, 14, kNotOverProfibus, false},
    {Id::shortcut_trans1_service_testpoint_assign, 14, kSeeOnline, true},
    {Id::shortcut_trans1_density_adjust_assign, 14, kSeeOnline, true},
    {Id::shortcut_trans1_restore_origin, 14, kSeeOnline, true},
    {Id::shortcut_trans1_density_ref_2_value, 14, kNotOverProfibus, true},
    {Id::shortcut_trans1_service_testpoint_2_assign, 14, kNotOverProfibus, true},
    {Id::shortcut_trans1_block_selection, 14, kSeeOnline, true},
    {Id::shortcut_phys_pa_input_value, 14, kSeeOnline, false},
    {Id::shortcut_trans1_out_value, 14, kSeeOnline, false},
    {Id::shortcut_trans1_access_code, 12, kSeeOnline, true},
    {Id::shortcut_define_private_code, 12, kSeeOnline, true},
    {Id::shortcut_trans1_status_access, 12, kSeeOnline, true},
    {Id::shortcut_std_Test_Anzeige, 12, kNotOverProfibus, false},
};
// clang-format on

class Shortcut : public ShortcutsAndRoots, public ::testing::WithParamInterface<ShortcutCase> {};

// Every shortcut must be an enumerated variable with exactly one enumerator, value 1, no default
// and an empty help, readable but not writable.
TEST_P(Shortcut, OffersOneReadOnlyValueThatPointsElsewhere) {
    const ShortcutCase& c = GetParam();
    const auto var = calc<CDDVariable>(c.id);
    ASSERT_TRUE(var->getAttributesAvailable());
    EXPECT_EQ(var->classBits().mask(), 1u << c.classBit);
    const CDDType* type = var->getTypeInfo();
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->getCode(), ddVariableTypeEnumerated);
    // The largest enum index is 1 because the single enumerator has value 1, not 0.
    EXPECT_EQ(type->maxEnumIndex(), std::optional<DDLong>(1));
    EXPECT_FALSE(type->defaultValue().has_value());
    ASSERT_EQ(type->enumerators().items().size(), 1u);
    EXPECT_EQ(type->enumerators().items()[0].getValue(), 1);
    EXPECT_EQ(type->enumerators().items()[0].getDescription().str(), c.entry);
    EXPECT_EQ(type->enumerators().items()[0].getHelp().str(), "");
    EXPECT_EQ(var->handling(ddVariableHandlingTypeRead), std::optional<bool>(true));
    // EXPECT_NE accepts both an unset write handling and false; only true fails.
    EXPECT_NE(var->handling(ddVariableHandlingTypeWrite), std::optional<bool>(true));
    // Without a help text no help call is made, not even with "".
    EXPECT_EQ(var->help().has_value(), c.hasHelp);
}

// One test instance per row of kShortcuts.
INSTANTIATE_TEST_SUITE_P(All, Shortcut, ::testing::ValuesIn(kShortcuts), printedName);

// Expected label of a shortcut for one value of phys_measid.
struct VariantLabelCase {
    Id id;
    int measid;
    std::string label;
};

// clang-format off
const VariantLabelCase kVariantLabels[] = {
    {Id::shortcut_trans1_density_ref_value, 4, "Ref.value density  |de|Sollwert Dichte"},
    {Id::shortcut_trans1_density_ref_value, 8, "Ref.value density 1  |de|Sollwert Dichte 1"},
    {Id::shortcut_trans1_density_ref_value, 5, "Ref.value density 1  |de|Sollwert Dichte 1"},
    {Id::shortcut_trans1_service_testpoint_assign, 4, "Analyzing.Meas.point  |de|Messst.ausmessen"},
    {Id::shortcut_trans1_service_testpoint_assign, 8, "Analyzing.Meas.point 1  |de|Messst.ausmessen 1"},
};
// clang-format on

TEST_F(ShortcutsAndRoots, VariantLabelsReadTheVariantOnce) {
    // Measid 8 and 5 give the numbered label and 4 the plain one; after each calc the transcript
    // must hold a single read of phys_measid, so the label reads the variant once and nothing
    // else.
    for (const VariantLabelCase& c : kVariantLabels) {
        set(Id::phys_measid, CDDCommonVariant(c.measid));
        const auto var = calc<CDDVariable>(c.id);
        ASSERT_TRUE(var->label().has_value());
        EXPECT_EQ(var->label()->str(), c.label) << nameOf(c.id) << " measid " << c.measid;
        EXPECT_EQ(host().transcript, readsOf({Id::phys_measid}));
    }
}

// The two shortcuts with variant labels are skipped; every other shortcut must be evaluated
// without any host call.
TEST_F(ShortcutsAndRoots, OtherShortcutsAskTheHostNothing) {
    for (const ShortcutCase& c : kShortcuts) {
        if (c.id == Id::shortcut_trans1_density_ref_value || c.id == Id::shortcut_trans1_service_testpoint_assign) continue;
        calc<CDDVariable>(c.id);
        EXPECT_TRUE(host().transcript.empty()) << nameOf(c.id);
    }
}

// Collects each item's definition id in menu order and, along the way, expects every item to carry
// no qualification bits.
std::vector<Id> entriesOf(const CDDMenu& menu) {
    std::vector<Id> out;
    for (const CDDMenuItem& item : menu.getMenuItems()->items()) {
        out.push_back(static_cast<Id>(item.definition()->getID()));
        EXPECT_EQ(item.qualification().mask(), 0u);
    }
    return out;
}

// The same four tab roots are listed for ident 0, 1 and 2, with no host call, so the online root
// never reads phys_ident_number.
TEST_F(ShortcutsAndRoots, OnlineRootListsAllFourViewRootsWhateverTheIdentNumber) {
    for (int ident : {0, 1, 2}) {
        set(Id::phys_ident_number, CDDCommonVariant(ident));
        const auto menu = calc<CDDMenu>(Id::DTM_online_root_menu);
        EXPECT_EQ(menu->access(), std::optional(ddAccessTypeOnline));
        EXPECT_EQ(menu->label()->str(), "Online");
        EXPECT_FALSE(menu->help().has_value());
        EXPECT_EQ(entriesOf(*menu),
                  (std::vector<Id>{Id::Tab_s_QXV_Std_Matrix_ONLINE, Id::Tab_s_QXV_Std_Matrix_ONLINE_Profile_Mode,
                                   Id::Tab_s_PA_Profil_ONLINE, Id::Tab_s_PA_Profil_ONLINE_Profile_Mode}));
        EXPECT_TRUE(host().transcript.empty());
    }
}

// The offline root holds only the menudummy item, with offline access and the label Offline.
TEST_F(ShortcutsAndRoots, OfflineRootListsOnlyThePlaceholder) {
    const auto menu = calc<CDDMenu>(Id::DTM_offline_root_menu);
    EXPECT_EQ(menu->access(), std::optional(ddAccessTypeOffline));
    EXPECT_EQ(menu->label()->str(), "Offline");
    EXPECT_EQ(entriesOf(*menu), std::vector<Id>{Id::menudummy});
}

// Unlike the shortcuts, the user role has an empty label rather than none, a default of 0 that
// selects the first enumerator, and is both readable and writable.
TEST_F(ShortcutsAndRoots, UserRoleOffersMaintenanceByDefaultAndSpecialist) {
    const auto var = calc<CDDVariable>(Id::_FDT_UserRole);
    EXPECT_EQ(var->label()->str(), "");
    EXPECT_FALSE(var->help().has_value());
    EXPECT_EQ(var->classBits().mask(), 1u << 12);
    const CDDType* type = var->getTypeInfo();
    EXPECT_EQ(type->maxEnumIndex(), std::optional<DDLong>(1));
    ASSERT_TRUE(type->defaultValue().has_value());
    EXPECT_EQ(*type->defaultValue(), CDDCommonVariant(0));
    ASSERT_EQ(type->enumerators().items().size(), 2u);
    EXPECT_EQ(type->enumerators().items()[0].getDescription().str(), "Maintenance");
    EXPECT_EQ(type->enumerators().items()[1].getDescription().str(), "Specialist");
    EXPECT_EQ(var->handling(ddVariableHandlingTypeRead), std::optional<bool>(true));
    EXPECT_EQ(var->handling(ddVariableHandlingTypeWrite), std::optional<bool>(true));
}

}  // namespace
