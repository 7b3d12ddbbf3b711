// Block 12's records through the simulated device (the pairs of one parameter join the
// round trips of every command): status bytes split by masks, the output scale in halves.
#include "analog_input_fixture.h"
#include "pa_device.h"

namespace analog_input_test {
namespace {

class DeviceTest : public ProcedureTest {
protected:
    CDDCommonVariant value(Id id) const { return stored(id); }
    void perform(const char* command, enumDDCommandOperationType operation) {
        const auto outcome = device_->perform(command, operation, host());
        ASSERT_TRUE(outcome.ok) << command << ": " << outcome.error;
    }
    void SetUp() override {
        ProcedureTest::SetUp();
        view_ = refhost::moduleView(ac(), host());
        device_ = std::make_unique<refhost::PaDevice>(*view_);
    }
    std::unique_ptr<refhost::ModuleView> view_;
    std::unique_ptr<refhost::PaDevice> device_;
};

TEST_F(DeviceTest, OutputAndSimulationStatusShareOneByte) {
    set(Id::func12_AI_out_value, 12.5f);
    set(Id::func12_AI_out_status_quality, 33);
    set(Id::func12_AI_out_status_limit, 2);
    perform("write_func12_AI_out", ddCommandOperationTypeWrite);
    for (Id id : {Id::func12_AI_out_value, Id::func12_AI_out_status_quality, Id::func12_AI_out_status_limit}) set(id, 0);
    perform("read_func12_AI_out", ddCommandOperationTypeRead);
    EXPECT_FLOAT_EQ(value(Id::func12_AI_out_value).getFloat(), 12.5f);
    EXPECT_EQ(value(Id::func12_AI_out_status_quality).getInt(), 33);
    EXPECT_EQ(value(Id::func12_AI_out_status_limit).getInt(), 2);

    set(Id::func12_AI_simulate_status_quality, 48);
    set(Id::func12_AI_simulate_status_limit, 3);
    set(Id::func12_AI_simulate_value, -4.25f);
    set(Id::func12_AI_simulation_enabled, 1);
    perform("write_func12_AI_simulate", ddCommandOperationTypeWrite);
    for (Id id : {Id::func12_AI_simulate_status_quality, Id::func12_AI_simulate_status_limit,
                  Id::func12_AI_simulate_value, Id::func12_AI_simulation_enabled})
        set(id, 0);
    perform("read_func12_AI_simulate", ddCommandOperationTypeRead);
    EXPECT_EQ(value(Id::func12_AI_simulate_status_quality).getInt(), 48);
    EXPECT_EQ(value(Id::func12_AI_simulate_status_limit).getInt(), 3);
    EXPECT_FLOAT_EQ(value(Id::func12_AI_simulate_value).getFloat(), -4.25f);
    EXPECT_EQ(value(Id::func12_AI_simulation_enabled).getInt(), 1);
}

TEST_F(DeviceTest, OutputScaleRecordComesBackThroughItsPlaceholders) {
    set(Id::func12_AI_out_upper_range_value, 250.5f);
    set(Id::func12_AI_out_lower_range_value, -10.25f);
    set(Id::func12_AI_out_unit, 1351);
    set(Id::func12_AI_out_decimal_point, 3);
    perform("write_func12_AI_out_scale", ddCommandOperationTypeWrite);
    for (Id id : {Id::func12_AI_out_upper_range_value, Id::func12_AI_out_lower_range_value, Id::func12_AI_out_unit,
                  Id::func12_AI_out_decimal_point})
        set(id, 0);

    // The first read gives the range values; unit and decimal point fall into placeholders.
    perform("read_func12_AI_out_scale", ddCommandOperationTypeRead);
    EXPECT_FLOAT_EQ(value(Id::func12_AI_out_upper_range_value).getFloat(), 250.5f);
    EXPECT_FLOAT_EQ(value(Id::func12_AI_out_lower_range_value).getFloat(), -10.25f);
    EXPECT_EQ(value(Id::dummy_2bytes_value12).getInt(), 1351);
    EXPECT_EQ(value(Id::dummy_1byte_value12).getInt(), 3);
    EXPECT_EQ(value(Id::func12_AI_out_unit).getInt(), 0);

    // The second gives unit and decimal point; both range values pass through one placeholder.
    perform("read_func12_AI_out_scale_2", ddCommandOperationTypeRead);
    EXPECT_EQ(value(Id::func12_AI_out_unit).getInt(), 1351);
    EXPECT_EQ(value(Id::func12_AI_out_decimal_point).getInt(), 3);
    EXPECT_FLOAT_EQ(value(Id::dummy_float_value12).getFloat(), -10.25f);
}

}  // namespace
}  // namespace analog_input_test
