// The operating-matrix collection, the block items numbered by the ident-number choice, the
// device variant and ident number, and the menus that show collection members.
#include <map>
#include <set>

#include "built_module.h"

namespace matrix_test {
namespace {

using dtm::Id;
using testsupport::Calls;

class MatrixTest : public testsupport::SharedModuleTest<> {
protected:
    // Recalculates the profil_par collection on every call, so each test gets a fresh object.
    static std::unique_ptr<CDDCollection> matrix() { return calc<CDDCollection>(Id::profil_par); }
    // A linear search by name that returns the first match. If no member has the name it throws,
    // which GoogleTest reports as a test failure. The reference stays valid only while the
    // collection lives and is not recalculated.
    static const CDDMember& memberOf(const CDDCollection& c, const std::string& name) {
        for (const CDDMember& m : c.memberSet()->items())
            if (m.getName().str() == name) return m;
        throw std::runtime_error("no member " + name);
    }
    // The transcript is cleared before calculation, so callsOf afterwards sees only this block's
    // host calls.
    static std::unique_ptr<CDDBlock> block(Id id) {
        auto object = std::make_unique<CDDBlock>(def(id), ddBlockKind0);
        host().transcript.clear();
        ac().calculateAttributes(0, object.get());
        return object;
    }
};

TEST_F(MatrixTest, CollectionHoldsItsMembersInOrderWithoutAskingTheHost) {
    auto c = matrix();
    ASSERT_TRUE(c->getAttributesAvailable());
    EXPECT_EQ(c->label(), CStrPP(""));
    const auto& items = c->memberSet()->items();
    // Asserted, because the checks below index front, back and every element.
    ASSERT_EQ(items.size(), 219u);
    EXPECT_TRUE(host().transcript.empty());
    std::set<std::string> unique;
    for (const CDDMember& m : items) unique.insert(m.getName().str());
    // Inserting the names into a set would collapse duplicates, so a set size of 219 means every
    // name is distinct.
    EXPECT_EQ(unique.size(), 219u);
    EXPECT_EQ(items.front().getName().str(), "trans1_calibration_factor");
    EXPECT_EQ(items.front().getHelp().str(), " trans_k_factor_help");
    EXPECT_EQ(items.back().getName().str(), "trans1_unit_ref_density");
    // Only the first member carries help; every other member's help must be empty. The index is
    // printed on failure.
    for (std::size_t i = 1; i < items.size(); ++i) EXPECT_EQ(items[i].getHelp().str(), "") << i;

    // A second calculation of the same object starts from an empty member set.
    ac().calculateAttributes(0, c.get());
    // After the second calculation the count is still 219, not 438.
    EXPECT_EQ(c->memberSet()->items().size(), 219u);
}

// A target of Id{} means the member's target is not checked.
struct MemberCase {
    std::string name;
    Id target;
    std::string description;
};

TEST_F(MatrixTest, MembersPointToTheirOwnTargetsWithTheirOwnTexts) {
    const MemberCase cases[] = {
        {"std_Service_V7H0", Id::phys_hw_rev_amp,
         "HW-Rev. amp.  |de|HW-Rev. Verstär.  |fr|HW-Rev. amplifier  |it|HW-Rev. amplifier"},
        {"std_DevMat_V3H2_VH_KV80_83", Id::trans1_off_value_low_flow_cutoff,
         "V3H2   Off value low flow cut off  |de|V3H2   Auspkt Schleichm.  |fr|V3H2   Valeur off débit fuite  |it|V3H2   Valore disec.t.b.p"},
        {"std_DevMat_V0H0", Id::std_Not_implemented,
         "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica"},
        {"std_DevMat_V6H1_VH", Id::phys_ident_number, "V6H1   Selection GSD"},
        {"std_Zuordnung_Zeile2", Id{}, "Add. Line  |de| Zusatzzeile"},
    };
    auto c = matrix();
    for (const MemberCase& k : cases) {
        SCOPED_TRACE(k.name);
        const CDDMember& m = memberOf(*c, k.name);
        if (k.target != Id{}) { EXPECT_EQ(m.getDefinition().getID(), static_cast<DDLong>(k.target)); }
        EXPECT_EQ(m.getDescription(), CStrPP(k.description));
    }
    // The V3H2 member and its VH_KV80_83 variant must point to different items.
    EXPECT_NE(memberOf(*c, "std_DevMat_V3H2").getDefinition().getID(),
              memberOf(*c, "std_DevMat_V3H2_VH_KV80_83").getDefinition().getID());
    // The V6H4 member points to V6H6's item rather than to one of its own.
    EXPECT_EQ(memberOf(*c, "std_DevMat_V6H4").getDefinition().getID(), static_cast<DDLong>(Id::std_DevMat_V6H6));
}

TEST_F(MatrixTest, EveryMemberEntryOfEveryMenuCarriesItsMembersTexts) {
    auto c = matrix();
    int entries = 0;
    // Ids 1 to 2819 are scanned, and only menus are calculated. For each menu, the profil_par
    // member names it asked the host for are collected by stripping the 11-character "profil_par."
    // prefix; rfind with position 0 acts as a prefix test.
    for (DDLong id = 1; id < 2820; ++id) {
        if (dtm::itemKind(id) != dtm::ItemKind::Menu) continue;
        auto menu = calc<CDDMenu>(static_cast<Id>(id));
        std::vector<std::string> named;
        for (const refhost::Call& call : callsOf("getCollectionMember"))
            if (call.detail.rfind("profil_par.", 0) == 0) named.push_back(call.detail.substr(11));
        // Menus that asked for no profil_par member are skipped.
        if (named.empty()) continue;
        SCOPED_TRACE(dtm::itemName(static_cast<Id>(id)));
        ASSERT_NE(menu->getMenuItems(), nullptr);
        for (const std::string& name : named) {
            const CDDMember& m = memberOf(*c, name);
            bool found = false;
            // An entry matches only when its definition id, description and help all equal those
            // of the member.
            for (const CDDMenuItem& item : menu->getMenuItems()->items())
                found = found || (item.definition() && item.definition()->getID() == m.getDefinition().getID() &&
                                  item.description() == m.getDescription() && item.help() == m.getHelp());
            EXPECT_TRUE(found) << name;
            ++entries;
        }
    }
    // Guards against the scan passing while having checked no entry at all.
    EXPECT_GE(entries, 1);
}

TEST_F(MatrixTest, BlockNumbersFollowTheIdentNumberChoice) {
    // For each block, the first number applies when the ident-number choice is 0 and the second
    // for any other value. For example, function_block_12 is 5 at 0 and 2 at 1, 2 or 127. After
    // the loop the choice is set back to 1 for the later tests on the shared module.
    const std::map<Id, std::pair<DDLong, DDLong>> numbers = {
        {Id::function_block_2, {4, 7}},  {Id::function_block_6, {3, 6}},  {Id::function_block_12, {5, 2}},
        {Id::function_block_13, {6, 3}}, {Id::function_block_14, {2, 4}}, {Id::function_block_15, {7, 5}},
    };
    for (int ident : {0, 1, 2, 127}) {
        set(Id::phys_ident_number, CDDCommonVariant(ident));
        for (const auto& [id, pair] : numbers) {
            SCOPED_TRACE(name(id) + " at " + std::to_string(ident));
            auto b = block(id);
            EXPECT_EQ(b->number(), ident == 0 ? pair.first : pair.second);
            EXPECT_EQ(b->blockType(), 2);
            EXPECT_EQ(b->blockKind(), ddBlockKind0);
            // Because block() clears the transcript, this checks that each calculation reads
            // phys_ident_number exactly once and reads no other variable.
            EXPECT_EQ(callsOf("getVariableValue"), (Calls{{"getVariableValue", "phys_ident_number"}}));
        }
    }
    set(Id::phys_ident_number, CDDCommonVariant(1));
}

TEST_F(MatrixTest, VariantAndIdentNumberAreReadOnlyEnumerations) {
    auto measid = calc<CDDVariable>(Id::phys_measid);
    // The variant reports 8 as maxEnumIndex while listing only two enumerators.
    EXPECT_EQ(measid->getTypeInfo()->maxEnumIndex(), 8);
    EXPECT_EQ(measid->getTypeInfo()->enumerators().items().size(), 2u);
    EXPECT_EQ(measid->help(), CStrPP(""));
    auto ident = calc<CDDVariable>(Id::phys_ident_number);
    ASSERT_EQ(ident->getTypeInfo()->enumerators().items().size(), 1u);
    EXPECT_EQ(ident->getTypeInfo()->enumerators().items()[0].getValue(), 1);
    for (const auto* v : {measid.get(), ident.get()}) {
        EXPECT_EQ(v->handling(ddVariableHandlingTypeRead), true);
        EXPECT_EQ(v->handling(ddVariableHandlingTypeWrite), false);
    }
    for (auto kind : {CDDVariable::PreEdit, CDDVariable::PostEdit}) {
        ASSERT_NE(ident->actions(kind), nullptr);
        // Pre-edit and post-edit both name the same single method.
        EXPECT_EQ(testsupport::names(ident->actions(kind)->items()),
                  (std::vector<std::string>{"method_phys_ident_number_remember"}));
    }
    // None of these calculations asks the host for anything.
    EXPECT_TRUE(host().transcript.empty());
}

}  // namespace
}  // namespace matrix_test
