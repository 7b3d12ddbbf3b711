// The block form and the unit-relation form, through the transducer's items and rows of their own.
#include "items/forms/forms.h"
#include "transducer_fixture.h"

namespace transducer_test {
namespace {

using dtm::forms::BlockRow;
using dtm::forms::BlockType;
using dtm::forms::Cmp;

class BlockFormTest : public ModuleTest {};

// The block is calculated in two contexts, 0 and 9, to show that the result does not depend on the
// context. Each time the type is 1, the number is 1 and the block kind passed in comes back
// unchanged. The empty transcript shows that no variable was read.
TEST_F(BlockFormTest, TransducerBlockIsConstantAndAsksNothing) {
    for (DDLong context : {0, 9}) {
        auto block = std::make_unique<CDDBlock>(def(Id::transducer_block_1), ddBlockKind0);
        // The transcript is cleared before each calculation so that only the calls made by
        // calculateAttributes are checked.
        host().transcript.clear();
        ac().calculateAttributes(context, block.get());
        EXPECT_TRUE(block->getAttributesAvailable());
        EXPECT_EQ(block->blockType(), 1);
        EXPECT_EQ(block->number(), 1);
        EXPECT_EQ(block->blockKind(), ddBlockKind0);
        EXPECT_TRUE(host().transcript.empty());
    }
}

// A block numbered by the ident-number choice, as the later analog input blocks are.
constexpr BlockRow kChosenNumber[] = {
    {.id = Id::transducer_block_1, .type = BlockType::Function, .number = 6,
     .choice = {.variable = Id::phys_ident_number, .cmp = Cmp::Eq, .constant = 0, .otherwise = 3}},
};

// One setting of phys_ident_number on the host, paired with the block number the choice should
// then yield.
struct NumberCase {
    CDDCommonVariant identNumber;
    DDLong number;
};

TEST_F(BlockFormTest, ChosenNumberReadsItsVariableOncePerRequest) {
    const dtm::ItemBinding binding = dtm::forms::bindBlocks(kChosenNumber).front();
    const NumberCase cases[] = {{0, 6}, {1, 3}, {2, 3}, {CDDCommonVariant(0.0), 6}, {CDDCommonVariant("0"), 3}};
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.identNumber.getString().str());
        set(Id::phys_ident_number, c.identNumber);
        CDDBlock block(def(Id::transducer_block_1), ddBlockKind0);
        host().transcript.clear();
        // The binding's calc is called directly with its own row in context 4. The transcript must
        // hold exactly one read of phys_ident_number in that context, and the row's Function type
        // must come out as block type 2.
        binding.calc(ac(), 4, &block, binding.row);
        EXPECT_EQ(block.blockType(), 2);
        EXPECT_EQ(block.number(), c.number);
        EXPECT_EQ(host().transcript, readsOf({Id::phys_ident_number}, 4));
    }
}

// A host that knows no current values.
class HostWithoutValues : public refhost::ReferenceHost {
public:
    // The value the reference host returns is deleted at once and null is returned in its place,
    // so every lookup looks as if the host had no current value.
    CDDCommonVariant* getVariableValue(DDLong context, const CDDDefinition& variable) override {
        delete ReferenceHost::getVariableValue(context, variable);
        return nullptr;
    }
};

// With no value the Eq comparison cannot hold, so the otherwise number 3 is chosen, and the
// attributes are still marked available.
TEST(BlockFormWithoutValue, MissingValueGivesTheOtherNumber) {
    testsupport::BuiltModule<HostWithoutValues> m;
    const dtm::ItemBinding binding = dtm::forms::bindBlocks(kChosenNumber).front();
    CDDBlock block(m.ac.definition(Id::transducer_block_1), ddBlockKind0);
    binding.calc(m.ac, 0, &block, binding.row);
    EXPECT_EQ(block.number(), 3);
    EXPECT_TRUE(block.getAttributesAvailable());
}

class UnitFormTest : public ModuleTest {};

// A unit relation, the unit variable it should name, and the names of its member variables in
// their expected order.
struct RelationCase {
    Id relation;
    Id unit;
    std::vector<std::string> members;
};

// Each relation must name its unit variable and list its members in the given order. The empty
// transcript shows that relations are fixed and read nothing from the host.
TEST_F(UnitFormTest, RelationsNameTheirUnitAndMembersInOrder) {
    const RelationCase cases[] = {
        {Id::TB_NOMINAL_SIZE_UNITS, Id::trans1_nominal_size_units, {"trans1_nominal_size", "trans1_actual_diameter"}},
        {Id::TB_ZERO_POINT_UNIT, Id::trans1_zero_point_units, {"trans1_zero_point"}},
        {Id::TB_SAMPLING_FREQ_UNITS, Id::trans1_sampling_freq_units, {"trans1_sampling_freq_value"}},
        // Descending ids: the pressure before the service pressure.
        {Id::TB_PRESSURE_UNIT, Id::trans1_pressure_unit, {"trans1_pressure", "trans1_service_pressure"}},
    };
    for (const RelationCase& c : cases) {
        SCOPED_TRACE(name(c.relation));
        auto relation = calc<CDDUnit>(c.relation);
        EXPECT_TRUE(relation->getAttributesAvailable());
        ASSERT_TRUE(relation->unit().has_value());
        EXPECT_EQ(relation->unit()->getName().str(), name(c.unit));
        ASSERT_NE(relation->getReread(), nullptr);
        EXPECT_EQ(names(relation->getReread()->items()), c.members);
        EXPECT_TRUE(host().transcript.empty());
    }
}

// The same CDDUnit object is calculated twice in context 0. If the member set were appended to
// instead of replaced, the list would hold "trans1_zero_point" twice.
TEST_F(UnitFormTest, EveryRequestHandsOverANewSetWithTheSameMembers) {
    CDDUnit relation(def(Id::TB_ZERO_POINT_UNIT));
    ac().calculateAttributes(0, &relation);
    ac().calculateAttributes(0, &relation);
    // The second request replaced the set instead of adding to the first one.
    EXPECT_EQ(names(relation.getReread()->items()), std::vector<std::string>{"trans1_zero_point"});
}

}  // namespace
}  // namespace transducer_test
