// A standard-view page and its twin in the other tree: same title, the same entries (each
// online entry the online twin of the offline one) and the same values read, in every
// variant, access level and ident-number choice; only access and read-only marks may differ.
#include <optional>
#include <string>
#include <utility>

#include "built_module.h"

namespace twin_pages_test {
namespace {

using dtm::Id;

// Fixture that compares an offline page with its online twin: each page is reduced to a Seen
// record, and the test then compares those records field by field.
class TwinTest : public testsupport::SharedModuleTest<> {
protected:
    // One page as the test compares it: title, entry names, recorded value reads and access mark.
    struct Seen {
        std::string label;
        // Because plain strips the marks, two pages whose entries differ only by them give equal
        // vectors.
        std::vector<std::string> entries;  // without the _ONLINE suffix and read-only marks
        // The detail of each recorded getVariableValue call, in the order callsOf returns them, so
        // the read order must match as well.
        std::vector<std::string> reads;
        // Left empty when the menu reports no access, which then fails against either expected
        // access type.
        std::optional<enumDDAccessType> access;
    };

    // Strips at most one of each mark, " (ro)" first. For example, "Flow_ONLINE (ro)" becomes
    // "Flow_ONLINE" and then "Flow". The other order would leave "_ONLINE" behind.
    static std::string plain(std::string name) {
        for (const std::string suffix : {" (ro)", "_ONLINE"})
            if (name.ends_with(suffix)) name.resize(name.size() - suffix.size());
        return name;
    }

    Seen seen(Id page) {
        auto menu = calc<CDDMenu>(page);
        Seen out;
        // A page without a label keeps an empty label, which the test rejects for the offline
        // page.
        if (menu->label().has_value()) out.label = menu->label()->str();
        // Entry names are only fetched when the menu has an item list, so a page without one
        // compares as no entries.
        if (menu->getMenuItems() != nullptr)
            for (const std::string& e : testsupport::entryNames(*menu)) out.entries.push_back(plain(e));
        for (const refhost::Call& c : callsOf("getVariableValue")) out.reads.push_back(c.detail);
        out.access = menu->access();
        return out;
    }
};

TEST_F(TwinTest, TwinsListTheSameEntriesAndReadTheSameValues) {
    const std::pair<Id, Id> twins[] = {
        {Id::Tab_s_QXV_QZT_Conf_Measured_var, Id::Tab_s_QXV_QZT_Conf_Measured_var_ONLINE},
        {Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units, Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_ONLINE},
        {Id::Tab_s_QXV_QZT_Conf_Display, Id::Tab_s_QXV_QZT_Conf_Display_ONLINE},
        {Id::Tab_s_QXV_QZT_Conf_Display_Control, Id::Tab_s_QXV_QZT_Conf_Display_Control_ONLINE},
        {Id::Tab_s_QXV_QZT_Conf_Display_Main_line, Id::Tab_s_QXV_QZT_Conf_Display_Main_line_ONLINE},
        {Id::Tab_s_QXV_QZT_Conf_Display_Add_line, Id::Tab_s_QXV_QZT_Conf_Display_Add_line_ONLINE},
        {Id::Tab_s_QXV_QZT_Conf_Display_Info_line, Id::Tab_s_QXV_QZT_Conf_Display_Info_line_ONLINE},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function, Id::Tab_s_QXV_QZT_Conf_Basic_function_ONLINE},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp, Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_ONLINE},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter,
         Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_ONLINE},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_System_parameter,
         Id::Tab_s_QXV_QZT_Conf_Basic_function_System_parameter_ONLINE},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_System_parameter_Einstellungen,
         Id::Tab_s_QXV_QZT_Conf_Basic_function_System_parameter_Einstellungen_ONLINE},
        {Id::Tab_s_QXV_QZT_Conf_Supervision, Id::Tab_s_QXV_QZT_Conf_Supervision_ONLINE},
        {Id::Tab_s_QXV_QZT_Conf_Supervision_System, Id::Tab_s_QXV_QZT_Conf_Supervision_System_ONLINE},
        {Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info, Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_ONLINE},
        {Id::Tab_s_QXV_QZT_Conf_Service_Analyse, Id::Tab_s_QXV_QZT_Conf_Service_Analyse_ONLINE},
        {Id::Tab_s_QXV_QZT_Conf_Aplication, Id::Tab_s_QXV_QZT_Conf_Aplication_ONLINE},
        {Id::Tab_s_QXV_QZT_Gas_Measurement, Id::Tab_s_QXV_QZT_Gas_Measurement_ONLINE},
        {Id::Tab_s_PA_Profil, Id::Tab_s_PA_Profil_ONLINE},
        {Id::Tab_s_input, Id::Tab_s_input_ONLINE},
        {Id::Tab_s_output, Id::Tab_s_output_ONLINE},
    };
    // measid, access level, ident number
    const int states[][3] = {{4, 0, 1}, {4, 2, 0}, {8, 0, 1}, {8, 2, 0}, {5, 1, 1}};
    // 21 twin pairs, each checked under all 5 state rows, which makes 105 comparisons.
    for (const auto& [offline, online] : twins) {
        for (const auto& s : states) {
            // Only the offline id is named, because its twin follows from the pair.
            SCOPED_TRACE(name(offline) + " measid " + std::to_string(s[0]) + " access " + std::to_string(s[1]) +
                         " ident " + std::to_string(s[2]));
            set(Id::phys_measid, CDDCommonVariant(static_cast<DDLong>(s[0])));
            set(Id::trans1_status_access, CDDCommonVariant(static_cast<DDLong>(s[1])));
            set(Id::phys_ident_number, CDDCommonVariant(static_cast<DDLong>(s[2])));
            // Both pages are calculated with the same three values set just above, so any
            // difference comes from the pages themselves.
            const Seen off = seen(offline), on = seen(online);
            EXPECT_EQ(off.access, ddAccessTypeOffline);
            EXPECT_EQ(on.access, ddAccessTypeOnline);
            // Keeps two missing labels from passing as equal.
            EXPECT_FALSE(off.label.empty());
            EXPECT_EQ(off.label, on.label);
            EXPECT_EQ(off.entries, on.entries);
            EXPECT_EQ(off.reads, on.reads);
        }
    }
}

}  // namespace
}  // namespace twin_pages_test
