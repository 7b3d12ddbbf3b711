// Life of the attribute-calculation object: creation, attach, build, detach, re-attach,
// and requests that arrive while no host is attached.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame_support.h"
#include "test_names.h"

namespace {

using dtm::Id;
using dtm::num;
using frametest::catalogueDefinition;
using frametest::kContext;
using testsupport::BuiltModule;

// The host receives this many prototypes, and the tables below are read for ids 1 through kLastId.
constexpr DDLong kLastId = 2819;

// Unchecked downcast that relies on the export returning a dtm::AttributeCalculation; it gives the
// tests the frame's own accessors such as definitionAt and binding.
dtm::AttributeCalculation& frameOf(AttributeCalculationBase& base) {
    return static_cast<dtm::AttributeCalculation&>(base);
}

TEST(Lifecycle, EveryExportCallGivesAnObjectOfItsOwn) {
    std::unique_ptr<AttributeCalculationBase> a(GetAttributeCalculation());
    std::unique_ptr<AttributeCalculationBase> b(GetAttributeCalculation());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a.get(), b.get());
    refhost::ReferenceHost host;
    a->attachHost(&host);
    a->buildCatalogue();
    // Only a's catalogue is built, so b's definitionAt(1) staying null shows that the two objects
    // share no catalogue.
    EXPECT_NE(frameOf(*a).definitionAt(1), nullptr);
    EXPECT_EQ(frameOf(*b).definitionAt(1), nullptr);
}

// Several devices of this type in one host: each object builds and answers on its own, and
// deleting one leaves the others whole.
TEST(Lifecycle, ObjectsOutliveEachOther) {
    refhost::ReferenceHost firstHost, secondHost;
    std::unique_ptr<AttributeCalculationBase> first(GetAttributeCalculation());
    std::unique_ptr<AttributeCalculationBase> second(GetAttributeCalculation());
    first->attachHost(&firstHost);
    first->buildCatalogue();
    second->attachHost(&secondHost);
    second->buildCatalogue();
    // Both builds hand their hosts the prototypes in the same order.
    EXPECT_EQ(firstHost.prototypeOrder(), secondHost.prototypeOrder());
    // The first object is deleted before the second is asked anything, so any state the two shared
    // would now be gone.
    first.reset();

    const CDDDefinition* def = frameOf(*second).definitionAt(num(Id::trans1_calibration_factor));
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->getName().str(), "trans1_calibration_factor");
    CDDVariable variable(*def);
    EXPECT_EQ(second->calculateAttributes(kContext, &variable), &variable);
    EXPECT_TRUE(variable.getAttributesAvailable());
    EXPECT_TRUE(variable.label().has_value());
}

// isReady answers true before attach, after attach, after build and after detach alike.
TEST(Lifecycle, IsReadyInEveryState) {
    refhost::ReferenceHost host;
    std::unique_ptr<AttributeCalculationBase> module(GetAttributeCalculation());
    EXPECT_TRUE(module->isReady());
    module->attachHost(&host);
    EXPECT_TRUE(module->isReady());
    module->buildCatalogue();
    EXPECT_TRUE(module->isReady());
    module->detachHost();
    EXPECT_TRUE(module->isReady());
}

TEST(Lifecycle, DeletingAnUnbuiltObjectTouchesNothing) {
    refhost::ReferenceHost host;
    std::unique_ptr<AttributeCalculationBase> module(GetAttributeCalculation());
    module->attachHost(&host);
    module.reset();
    // Neither attaching nor deleting an object that was never built sends anything to the host.
    EXPECT_TRUE(host.transcript.empty());
}

TEST(Lifecycle, SecondBuildChangesNothing) {
    BuiltModule<> m;
    std::vector<const CDDDefinition*> before;
    // Keeps the definition pointers, id 0 included, so that the rebuild can be checked for making
    // no new objects.
    for (DDLong id = 0; id <= kLastId; ++id) before.push_back(m.ac.definitionAt(id));
    m.ac.buildCatalogue();
    // The second build reaches the host with no call at all and leaves every definition pointer
    // where it was.
    EXPECT_TRUE(m.host.transcript.empty());
    EXPECT_EQ(m.host.prototypeOrder().size(), static_cast<std::size_t>(kLastId));
    for (DDLong id = 0; id <= kLastId; ++id) ASSERT_EQ(m.ac.definitionAt(id), before[id]) << id;
}

// A host that takes the object over receives the whole catalogue, call for call as the first
// host did, and only once.
enum class Takeover { AfterADetach, InPlaceOfTheFirst, TheFirstAgainAfterADetach };

struct TakeoverCase {
    const char* name;
    Takeover how;
};

void PrintTo(const TakeoverCase& c, std::ostream* os) { *os << c.name; }

class NextHost : public testing::TestWithParam<TakeoverCase> {};

TEST_P(NextHost, ReceivesTheWholeCatalogue) {
    BuiltModule<> m;
    refhost::ReferenceHost other;
    // The third way hands the catalogue back to the first host; the other two use a fresh host.
    refhost::ReferenceHost& next = GetParam().how == Takeover::TheFirstAgainAfterADetach ? m.host : other;
    // InPlaceOfTheFirst attaches the new host while the first one is still attached.
    if (GetParam().how != Takeover::InPlaceOfTheFirst) m.ac.detachHost();
    m.ac.attachHost(&next);
    m.ac.buildCatalogue();
    // The new host must hear exactly the calls recorded during the fixture's first build, in the
    // same order.
    EXPECT_EQ(next.transcript, m.buildCalls);
    EXPECT_EQ(next.prototypeOrder().size(), static_cast<std::size_t>(kLastId));
    EXPECT_EQ(next.transactionSets().size(), m.host.transactionSets().size());
    EXPECT_EQ(next.dependentRelations().size(), m.host.dependentRelations().size());
    // When another host takes over, the first one hears nothing; when the first host is attached
    // again, this check does not apply.
    if (&next != &m.host) {
        EXPECT_TRUE(m.host.transcript.empty());
    }

    // Clearing the transcript and building once more must send nothing, so the catalogue goes to
    // each host only once.
    next.transcript.clear();
    m.ac.buildCatalogue();
    EXPECT_TRUE(next.transcript.empty());
    CDDVariable variable(*m.ac.definitionAt(num(Id::trans1_calibration_factor)));
    m.ac.calculateAttributes(kContext, &variable);
    EXPECT_TRUE(variable.getAttributesAvailable());
}

INSTANTIATE_TEST_SUITE_P(Ways, NextHost,
                         testing::Values(TakeoverCase{"AfterADetach", Takeover::AfterADetach},
                                         TakeoverCase{"InPlaceOfTheFirst", Takeover::InPlaceOfTheFirst},
                                         TakeoverCase{"TheFirstAgainAfterADetach", Takeover::TheFirstAgainAfterADetach}),
                         testsupport::caseName);

// Building with no host attached does nothing, and the catalogue is still null at id 1.
TEST(Lifecycle, BuildWithoutHostWaitsForTheHost) {
    std::unique_ptr<AttributeCalculationBase> module(GetAttributeCalculation());
    module->buildCatalogue();
    EXPECT_EQ(frameOf(*module).definitionAt(1), nullptr);
    refhost::ReferenceHost host;
    module->attachHost(&host);
    // The build that follows the attach still delivers the full catalogue.
    module->buildCatalogue();
    EXPECT_EQ(host.prototypeOrder().size(), static_cast<std::size_t>(kLastId));
}

// Bindings compared field by field; the table is the same after any attach.
std::vector<dtm::ItemBinding> callbackTable(const dtm::AttributeCalculation& frame) {
    // The entry for id n is stored at index n-1.
    std::vector<dtm::ItemBinding> table;
    for (DDLong id = 1; id <= kLastId; ++id) table.push_back(frame.binding(id));
    return table;
}

// Only id, calc, exec and row are compared; any other member of a binding is ignored.
bool sameTable(const std::vector<dtm::ItemBinding>& a, const std::vector<dtm::ItemBinding>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].id != b[i].id || a[i].calc != b[i].calc || a[i].exec != b[i].exec || a[i].row != b[i].row)
            return false;
    return true;
}

TEST(Lifecycle, DetachKeepsDefinitionsAndCallbacks) {
    BuiltModule<> m;
    const auto table = callbackTable(m.ac);
    std::vector<const CDDDefinition*> definitions;
    for (DDLong id = 1; id <= kLastId; ++id) definitions.push_back(m.ac.definitionAt(id));

    // Detaching sends nothing to the host, clears the host pointer and leaves the bindings and the
    // definitions unchanged.
    m.ac.detachHost();
    EXPECT_TRUE(m.host.transcript.empty());
    EXPECT_EQ(m.ac.host(), nullptr);
    EXPECT_TRUE(sameTable(callbackTable(m.ac), table));
    // Definitions were stored from id 1, so id n sits at index n-1.
    for (DDLong id = 1; id <= kLastId; ++id) ASSERT_EQ(m.ac.definitionAt(id), definitions[id - 1]);
}

TEST(Lifecycle, AttachAgainFillsTheSameTable) {
    BuiltModule<> m;
    // Each binding carries the id it is stored under.
    for (DDLong id = 1; id <= kLastId; ++id) ASSERT_EQ(m.ac.binding(id).id, id);
    const auto table = callbackTable(m.ac);
    // Attaching the same host again leaves the table exactly as it was.
    m.ac.attachHost(&m.host);
    EXPECT_TRUE(sameTable(callbackTable(m.ac), table));
}

// The one request here that reaches the host: a variable's id given to executeMethod.
DDLong executeVariableId(AttributeCalculationBase& module) {
    // A method object built on a variable's definition; executeMethod answers -1 and leaves one
    // entry in the attached host's log.
    CDDMethod method(catalogueDefinition(Id::__TRV__phys_software_rev));
    return module.executeMethod(kContext, &method, 0, false);
}

TEST(Lifecycle, ReattachedObjectUsesTheNewHost) {
    BuiltModule<> m;
    refhost::ReferenceHost second;
    m.ac.detachHost();
    m.ac.attachHost(&second);
    // The call reaches only the newly attached host: one log entry there and nothing in the first
    // host's transcript.
    EXPECT_EQ(executeVariableId(m.ac), -1);
    EXPECT_TRUE(m.host.transcript.empty());
    EXPECT_EQ(second.log.size(), 1u);
    // Replacing an attached host works the same without a detach in between.
    m.ac.attachHost(&m.host);
    // After switching back to the first host, only the first host's log grows and the second stays
    // at one entry.
    executeVariableId(m.ac);
    EXPECT_EQ(m.host.log.size(), 1u);
    EXPECT_EQ(second.log.size(), 1u);
}

// Item functions address other items through the catalogue, so nothing runs before it exists.
TEST(Lifecycle, RequestsBeforeTheCatalogueAnswerLikeANegativeId) {
    refhost::ReferenceHost host;
    std::unique_ptr<AttributeCalculationBase> module(GetAttributeCalculation());
    module->attachHost(&host);
    // Cleared so that anything recorded by the attach is not counted against the requests below.
    host.transcript.clear();

    CDDVariable variable(catalogueDefinition(Id::trans1_calibration_factor));
    // Set beforehand so that it is visible if a request touches the flag; the request must leave
    // it true.
    variable.putAttributesAvailable(true);
    EXPECT_EQ(module->calculateAttributes(kContext, &variable), &variable);
    EXPECT_TRUE(variable.getAttributesAvailable());
    EXPECT_FALSE(module->calcVariableValidity(kContext, &variable));
    CDDMethod method(catalogueDefinition(Id::method_float_sync__trans1_zero_point_WITH_trans1_zero_point_qxv));
    EXPECT_FALSE(module->calcMethodValidity(kContext, &method));
    EXPECT_EQ(module->executeMethod(kContext, &method, 0, false), -1);
    // No request sent anything to the host while the catalogue did not yet exist.
    EXPECT_TRUE(host.transcript.empty());
}

// ---- requests without a host ----

enum class NoHost { NeverAttached, Detached, AttachedNull };

struct NoHostCase {
    const char* name;
    NoHost state;
};

void PrintTo(const NoHostCase& c, std::ostream* os) { *os << c.name; }

class WithoutHost : public testing::TestWithParam<NoHostCase> {
protected:
    // NeverAttached leaves the module fresh; the other states build first and then drop the host,
    // by detaching or by attaching a null host.
    void SetUp() override {
        if (GetParam().state == NoHost::NeverAttached) return;
        module_->attachHost(&host_);
        module_->buildCatalogue();
        if (GetParam().state == NoHost::Detached)
            module_->detachHost();
        else
            module_->attachHost(nullptr);
        // Cleared so that only calls made after setup count against the earlier host.
        host_.transcript.clear();
    }

    refhost::ReferenceHost host_;
    // Declared after host_, so the module is destroyed before the host it may point to.
    std::unique_ptr<AttributeCalculationBase> module_{GetAttributeCalculation()};
};

// Each request answers like one for a negative id, and the earlier host hears nothing.
TEST_P(WithoutHost, RequestsAnswerLikeANegativeId) {
    CDDVariable variable(catalogueDefinition(Id::__TRV__phys_software_rev));
    variable.putAttributesAvailable(true);
    EXPECT_EQ(module_->calculateAttributes(kContext, &variable), &variable);
    EXPECT_TRUE(variable.getAttributesAvailable());

    EXPECT_FALSE(module_->calcVariableValidity(kContext, &variable));
    // A menu object built on a variable's definition must also be answered with false.
    CDDMenu wrongKind(catalogueDefinition(Id::__TRV__phys_software_rev));
    EXPECT_FALSE(module_->calcMenuValidity(kContext, &wrongKind));
    CDDMethod method(catalogueDefinition(Id::std_Save));
    EXPECT_FALSE(module_->calcMethodValidity(kContext, &method));
    EXPECT_EQ(module_->executeMethod(kContext, &method, 0, false), -1);
    EXPECT_EQ(executeVariableId(*module_), -1);

    // A build with no host attached sends nothing either, so the earlier host's transcript stays
    // empty.
    module_->buildCatalogue();
    EXPECT_TRUE(host_.transcript.empty());
}

INSTANTIATE_TEST_SUITE_P(States, WithoutHost,
                         testing::Values(NoHostCase{"NeverAttached", NoHost::NeverAttached},
                                         NoHostCase{"Detached", NoHost::Detached},
                                         NoHostCase{"AttachedNull", NoHost::AttachedNull}),
                         testsupport::caseName);

}  // namespace
