// Each block's records through the simulated device (the pairs of one parameter join the
// round trips of every command): status bytes split by masks, the output scale in halves.
#include "analog_input_fixture.h"
#include "items/analog_input/block12.h"
#include "items/analog_input/block13.h"
#include "items/analog_input/block14.h"
#include "items/analog_input/block15.h"
#include "items/analog_input/block5.h"
#include "items/analog_input/block1.h"
#include "items/analog_input/block6.h"
#include "pa_device.h"

namespace analog_input_test {
namespace {

using dtm::items::analog_input::AnalogInput;

// Sets up a simulated device over the module view for each block, so that write commands can store
// variables and read commands can restore them.
class DeviceTest : public ProcedureTest, public testing::WithParamInterface<const AnalogInput*> {
protected:
    const dtm::items::analog_input::AnalogInputIds& id() const { return GetParam()->id; }
    // Resolves the command id to its name and runs the same path as the string overload.
    void perform(Id command, enumDDCommandOperationType operation) { perform(nameOf(command).c_str(), operation); }
    CDDCommonVariant value(Id id) const { return stored(id); }
    void perform(const char* command, enumDDCommandOperationType operation) {
        // ASSERT inside a void helper leaves only this helper on failure; the calling test keeps
        // running after a failed command.
        const auto outcome = device_->perform(command, operation, host());
        ASSERT_TRUE(outcome.ok) << command << ": " << outcome.error;
    }
    // The base setup must run first, because the view is built from its ac() and host(). The
    // device is built on the view, and view_ is declared before device_ so the device is destroyed
    // first; keep that order.
    void SetUp() override {
        ProcedureTest::SetUp();
        view_ = refhost::moduleView(ac(), host());
        device_ = std::make_unique<refhost::PaDevice>(*view_);
    }
    std::unique_ptr<refhost::ModuleView> view_;
    std::unique_ptr<refhost::PaDevice> device_;
};

INSTANTIATE_TEST_SUITE_P(EachBlock, DeviceTest,
                         testing::Values(&dtm::items::analog_input::kBlock12, &dtm::items::analog_input::kBlock13,
                                         &dtm::items::analog_input::kBlock14, &dtm::items::analog_input::kBlock15,
                                         &dtm::items::analog_input::kBlock5, &dtm::items::analog_input::kBlock6,
                                         &dtm::items::analog_input::kBlock1),
                         testsupport::instanceName);

TEST_P(DeviceTest, OutputAndSimulationStatusShareOneByte) {
    set(id().out_value, 12.5f);
    set(id().out_status_quality, 33);
    set(id().out_status_limit, 2);
    perform(id().write_out, ddCommandOperationTypeWrite);
    // Zeroing between write and read ensures the values checked below come from the device and not
    // from before the write.
    for (Id v : {id().out_value, id().out_status_quality, id().out_status_limit}) set(v, 0);
    perform(id().read_out, ddCommandOperationTypeRead);
    EXPECT_FLOAT_EQ(value(id().out_value).getFloat(), 12.5f);
    EXPECT_EQ(value(id().out_status_quality).getInt(), 33);
    EXPECT_EQ(value(id().out_status_limit).getInt(), 2);

    set(id().simulate_status_quality, 48);
    set(id().simulate_status_limit, 3);
    set(id().simulate_value, -4.25f);
    set(id().simulation_enabled, 1);
    // Quality, limit, value and the enabled flag all go out in one write command and return in one
    // read.
    perform(id().write_simulate, ddCommandOperationTypeWrite);
    for (Id v : {id().simulate_status_quality, id().simulate_status_limit,
                  id().simulate_value, id().simulation_enabled})
        set(v, 0);
    perform(id().read_simulate, ddCommandOperationTypeRead);
    EXPECT_EQ(value(id().simulate_status_quality).getInt(), 48);
    EXPECT_EQ(value(id().simulate_status_limit).getInt(), 3);
    EXPECT_FLOAT_EQ(value(id().simulate_value).getFloat(), -4.25f);
    EXPECT_EQ(value(id().simulation_enabled).getInt(), 1);
}

TEST_P(DeviceTest, OutputScaleRecordComesBackThroughItsPlaceholders) {
    set(id().out_upper_range_value, 250.5f);
    set(id().out_lower_range_value, -10.25f);
    // The block's own default unit: the reference density's 34405 takes the field's top bit.
    const int unit = static_cast<int>(GetParam()->unitDefault);
    set(id().out_unit, unit);
    set(id().out_decimal_point, 3);
    perform(id().write_out_scale, ddCommandOperationTypeWrite);
    for (Id v : {id().out_upper_range_value, id().out_lower_range_value, id().out_unit,
                  id().out_decimal_point})
        set(v, 0);

    // The first read gives the range values; unit and decimal point fall into placeholders.
    perform(id().read_out_scale, ddCommandOperationTypeRead);
    EXPECT_FLOAT_EQ(value(id().out_upper_range_value).getFloat(), 250.5f);
    EXPECT_FLOAT_EQ(value(id().out_lower_range_value).getFloat(), -10.25f);
    // The first read fills the two placeholders and leaves the real unit at the 0 set above.
    EXPECT_EQ(value(id().dummy_2bytes_value).getInt(), unit);
    EXPECT_EQ(value(id().dummy_1byte_value).getInt(), 3);
    EXPECT_EQ(value(id().out_unit).getInt(), 0);

    // The second gives unit and decimal point; both range values pass through one placeholder.
    perform(id().read_out_scale_2, ddCommandOperationTypeRead);
    EXPECT_EQ(value(id().out_unit).getInt(), unit);
    EXPECT_EQ(value(id().out_decimal_point).getInt(), 3);
    // The placeholder ends up holding -10.25, so the lower range value is the last one to pass
    // through it.
    EXPECT_FLOAT_EQ(value(id().dummy_float_value).getFloat(), -10.25f);
}

}  // namespace
}  // namespace analog_input_test
