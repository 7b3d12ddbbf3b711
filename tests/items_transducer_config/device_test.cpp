// The access procedures against the simulated device: what they read and write reaches the
// device's parameters and comes back from them.
#include "../items_host/host_items_fixture.h"
#include "pa_device.h"

namespace transducer_config {
namespace {

using dtm::Id;

class WithDevice : public hostitems::HostItemsTest {
protected:
    void SetUp() override {
        HostItemsTest::SetUp();
        view_ = refhost::moduleView(ac(), host());
        device_ = std::make_unique<refhost::PaDevice>(*view_);
        host().device = device_.get();
    }
    void TearDown() override {
        host().device = nullptr;
        device_.reset();
        view_.reset();
    }

    int enterAccessCode(int code) {
        set(Id::local_access_code, code);
        EXPECT_EQ(run(Id::enter_access_code), 0);
        return stored(Id::trans1_status_access).getInt();
    }

private:
    std::unique_ptr<refhost::ModuleView> view_;
    std::unique_ptr<refhost::PaDevice> device_;
};

TEST_F(WithDevice, AccessCodeIsComparedWithTheDevicesPrivateCode) {
    set(Id::trans1_status_access, 2);
    set(Id::local_define_private_code, 57);
    EXPECT_EQ(run(Id::enter_private_code), 0);
    EXPECT_TRUE(callsOf("commandFailed").empty());

    // A stale value in the host does not count: the procedure reads the device's code first.
    set(Id::trans1_define_private_code, 12);
    EXPECT_EQ(enterAccessCode(57), 1);
    EXPECT_EQ(stored(Id::trans1_define_private_code).getInt(), 57);
    EXPECT_EQ(enterAccessCode(8017), 2);
    EXPECT_EQ(enterAccessCode(12), 0);
    EXPECT_TRUE(callsOf("commandFailed").empty());
}

TEST_F(WithDevice, FactoryPrivateCodeOpensTheCustomerLevel) {
    set(Id::phys_measid, 4);
    EXPECT_EQ(enterAccessCode(80), 1);
    EXPECT_EQ(enterAccessCode(83), 0);
}

TEST_F(WithDevice, PreReadReplacesTheLevelWithTheDevicesOne) {
    set(Id::trans1_status_access, 2);
    EXPECT_EQ(run(Id::meth_pre_read_status_access), 0);
    EXPECT_TRUE(callsOf("commandFailed").empty());
    EXPECT_EQ(stored(Id::trans1_status_access).getInt(), 0);
}

}  // namespace
}  // namespace transducer_config
