// Texts of the analog input blocks that differ from texts other blocks show for the same thing:
// the status helps are not the transducer's, and a few unit names begin in lower case.
#include "analog_input_fixture.h"
#include "items/analog_input/block1.h"
#include "items/analog_input/block12.h"
#include "items/analog_input/block13.h"
#include "items/analog_input/block14.h"
#include "items/analog_input/block15.h"
#include "items/analog_input/block5.h"
#include "items/analog_input/block6.h"

namespace analog_input_test {
namespace {

using namespace std::string_view_literals;
using dtm::items::analog_input::AnalogInput;

// clang-format off
// The transducer's status help ends "Contiene los siguientes ... malo." with a full stop.
constexpr auto kOutputStatus =
    "Contains the following states of quality: Good, Uncertain, Bad.  |de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  |fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  |it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  |es|Contienen los siguientes mensajes de estado cualitativo: bueno, inseguro, malo"sv;
// The only difference from kOutputStatus is the Spanish verb, "Contiene" here against "Contienen"
// there; neither ends with a full stop.
constexpr auto kSimulatedStatus =
    "Contains the following states of quality: Good, Uncertain, Bad.  |de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  |fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  |it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  |es|Contiene los siguientes mensajes de estado cualitativo: bueno, inseguro, malo"sv;
// clang-format on

struct HelpCase {
    // The variable whose help is checked.
    Id id;
    // Compared as the exact full text, all language parts included.
    std::string_view help;
};

// clang-format off
const HelpCase kStatusHelps[] = {
    {Id::func12_AI_out_status_quality, kOutputStatus},      {Id::func12_AI_out_status_limit, kOutputStatus},
    {Id::func12_AI_simulate_status_quality, kSimulatedStatus}, {Id::func12_AI_simulate_status_limit, kSimulatedStatus},
    {Id::func1_AI_out_status_quality, kOutputStatus},       {Id::func1_AI_out_status_limit, kOutputStatus},
    {Id::func1_AI_simulate_status_quality, kSimulatedStatus},  {Id::func1_AI_simulate_status_limit, kSimulatedStatus},
    {Id::func13_AI_out_status_quality, kOutputStatus},      {Id::func13_AI_out_status_limit, kOutputStatus},
    {Id::func13_AI_simulate_status_quality, kSimulatedStatus}, {Id::func13_AI_simulate_status_limit, kSimulatedStatus},
    {Id::func14_AI_out_status_quality, kOutputStatus},      {Id::func14_AI_out_status_limit, kOutputStatus},
    {Id::func14_AI_simulate_status_quality, kSimulatedStatus}, {Id::func14_AI_simulate_status_limit, kSimulatedStatus},
    {Id::func15_AI_out_status_quality, kOutputStatus},      {Id::func15_AI_out_status_limit, kOutputStatus},
    {Id::func15_AI_simulate_status_quality, kSimulatedStatus}, {Id::func15_AI_simulate_status_limit, kSimulatedStatus},
    {Id::func5_AI_out_status_quality, kOutputStatus},       {Id::func5_AI_out_status_limit, kOutputStatus},
    {Id::func5_AI_simulate_status_quality, kSimulatedStatus},  {Id::func5_AI_simulate_status_limit, kSimulatedStatus},
    {Id::func6_AI_out_status_quality, kOutputStatus},       {Id::func6_AI_out_status_limit, kOutputStatus},
    {Id::func6_AI_simulate_status_quality, kSimulatedStatus},  {Id::func6_AI_simulate_status_limit, kSimulatedStatus},
};

// Unit rows whose long name begins in lower case.
const std::pair<DDLong, std::string_view> kUnitHelps[] = {
    {1056, "millisecond  |de|Millisekunde  |fr|Milliseconde  |it|Millisecondo  |es|Milisegundo"sv},
    {1063, "meter per hour  |de|Meter pro Stunde  |fr|Mètre par heure  |it|Metro all'ora  |es|Metro por hora"sv},
};
// clang-format on

class TextsTest : public ModuleTest {};

TEST_F(TextsTest, StatusHelpsAreTheBlocksOwnInEveryMode) {
    // Four status variables for each of the seven blocks, 28 rows in all, each compared with one
    // of the two texts above.
    for (const HelpCase& c : kStatusHelps) {
        SCOPED_TRACE(name(c.id));
        EXPECT_EQ(variable(c.id)->help()->str(), c.help);
    }
    // The output status is calculated by target mode; its help stays the same in MAN.
    set(Id::func12_AI_target_mode, CDDCommonVariant(16));
    // Setting target mode 16 must not switch this help to another text.
    EXPECT_EQ(variable(Id::func12_AI_out_status_limit)->help()->str(), kOutputStatus);
}

TEST_F(TextsTest, EveryBlocksUnitTableNamesTheseUnitsInLowerCase) {
    using namespace dtm::items::analog_input;
    // The same two unit rows must appear in each block's own unit table, so a table that got the
    // capitalised text fails here.
    for (const AnalogInput* block : {&kBlock12, &kBlock1, &kBlock13, &kBlock14, &kBlock15, &kBlock5, &kBlock6}) {
        SCOPED_TRACE(name(block->id.out_unit));
        auto unit = variable(block->id.out_unit);
        for (const auto& [code, help] : kUnitHelps) {
            // Counting instead of stopping at the first match catches both a missing code and a
            // duplicated one.
            int found = 0;
            for (const CDDEnumerator& e : unit->getTypeInfo()->enumerators().items()) {
                if (e.getValue() != code) continue;
                ++found;
                // The code is streamed in because the trace names only the block's unit variable.
                EXPECT_EQ(e.getHelp().str(), help) << code;
            }
            EXPECT_EQ(found, 1) << code;
        }
    }
}

}  // namespace
}  // namespace analog_input_test
