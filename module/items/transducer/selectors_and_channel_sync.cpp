// Module-local placeholders and selectors that no device parameter stands behind, and the
// procedures that copy a chosen channel into a totalizer's channel selector.
#include "items/forms/forms.h"
#include "items/shared/fragments.h"
#include "items/transducer/transducer_items.h"
#include "items/shared/texts.h"

namespace dtm::items::transducer {

using namespace forms;
using namespace shared;

namespace {

// clang-format off
// Placeholders whose one enumerator repeats the label: they point the user to another menu.
constexpr auto kSeeAdjustment = "see Menu Device: Adjustment  |de|s. Menü Gerät: Abgleich"sv;
// Like the other kSee… texts, this string is used twice in kPlaceholders: once as the item's label
// and once as its only enumerator. The part after "|de|" is the German text.
constexpr auto kSeeZeroPointAdjust = "see Menu Device/Adjustment: Zeropoint adjust.  |de|s. Menü Gerät/Abgleich: Nullpunkt abgl."sv;
// It is named unlike its siblings, but std_adjustment_density_enum uses it the same way: as both
// its label and its only enumerator text.
constexpr auto kDensityAdjustPointer = "see Menu Device/Adjustment: Density adjust  |de|s. Menü Gerät/Abgleich: Dichteabgleich"sv;
constexpr auto kSeeMeasuringPoint = "see Menu Device/Adjustment: Analyzing.Meas.point.  |de|s. Menü Gerät/Abgleich: Messst.ausmessen."sv;
constexpr auto kSeeRestoreOriginal = "see Menu Device/Adjustment: Restore origin.  |de|s. Menü Gerät/Abgleich: Orig.Wiederherst."sv;

// In the first five rows the third field is kNoText and the fourth repeats the label, so each item
// shows one fixed pointer text as its name and as its value. The last two rows carry their own
// text in the third field and a different text in the fourth.
constexpr LabelVariable kPlaceholders[] = {
    {Id::std_adjustment_enum,             kSeeAdjustment,      kNoText, kSeeAdjustment},
    {Id::std_adjustment_zeropoint_enum,   kSeeZeroPointAdjust, kNoText, kSeeZeroPointAdjust},
    {Id::std_adjustment_density_enum,     kDensityAdjustPointer,   kNoText, kDensityAdjustPointer},
    {Id::std_adjustment_measpoint_enum,   kSeeMeasuringPoint,  kNoText, kSeeMeasuringPoint},
    {Id::std_adjustment_restore_ori_enum, kSeeRestoreOriginal, kNoText, kSeeRestoreOriginal},
    {Id::std_Not_implemented,
     " std_not_implemented"sv,
     "This Message is a replacement for the value which is visble with 'Tarnview'  |de|Diese Meldung ist Ersatz für den in der 'Tarnview'-Darstellung sichtbaren Wert"sv,
     shared::kNotAvailableOverProfibus},
    {Id::std_Rst_Datafailure_Verweis,
     "Troubleshooting  |de|Fehlerbehebung"sv,
     " std_Rst_Datafailure_help"sv,
     "see Menu Device: Troubleshooting  |de|s. Menü Gerät: Fehlerbehebung"sv},
};

// Values 0 to 2 are the enumerator values of menutree_selection. Its default v(2) picks the third
// row, the one that names both views.
constexpr EnumRow kMenuTrees[] = {
    {0, "Linkara only  |de|Nur Linkara"sv, ""sv},
    {1, "Tarnview only  |de|Nur Tarnview"sv, ""sv},
    {2, "Linkara and Tarnview  |de|Linkara und Tarnview"sv, ""sv},
};
// Totalizers 2 and 3 exist only on the Veredo 83.
constexpr EnumRow kFirstTotalizer[] = {
    {1, "Totalizer 1  |de|Summenzähler 1"sv, ""sv},
};
// These rows are appended after kFirstTotalizer only inside the If on phys_measid equal to 8. With
// any other value, select_Totalizer offers value 1 alone, which is also its default.
constexpr EnumRow kFurtherTotalizers[] = {
    {2, "Totalizer 2  |de|Summenzähler 2"sv, ""sv},
    {3, "Totalizer 3  |de|Summenzähler 3"sv, ""sv},
};

// Each item(...) opens an item, and the steps after it, up to the next item(...), describe that
// item. Only menutree_selection and select_Totalizer are writable. std_Zuordnung_Zeile2 has no
// default value.
constexpr Step kOthers[] = {
    // Its label is empty; the enumerator alone carries the text.
    item(Id::std_menu_device_adjust),
        labelEmpty(), cls(kLocal), enumType(1, 0), defaultValue(v(0)),
        enumerator(0, "see Menu Device: Adjust  |de|s. Menü Gerät: Abgleich"sv),
        handling(Read),
    item(Id::std_Zuordnung_Zeile2),
        label("Add. Line  |de| Zusatzzeile"sv), help(" trans1_hmi_assign_line_2_help"sv),
        cls(kLocal), integerType(1),
        handling(Read),
    item(Id::menutree_selection),
        label("Standard view  |de|Standard Ansicht"sv),
        help("Depending on the selection only a part of the menu tree is visible.  |de|Je nach Auswahl ist nur ein Teil des Menübaums sichtbar."sv),
        cls(kLocal), enumType(1, 0), defaultValue(v(2)), enumerators(kMenuTrees),
        handling(Read, Write),
    item(Id::select_Totalizer),
        label(" select_Totalizer"sv), help(" select_Totalizer_help"sv),
        cls(kLocal), enumType(1, 0), defaultValue(v(1)), enumerators(kFirstTotalizer),
        If(Id::phys_measid, Cmp::Eq, 8), enumerators(kFurtherTotalizers), EndIf(),
        handling(Read, Write),
};

// labelVariableSteps(kPlaceholders) is evaluated at compile time and becomes the template argument
// of labelVariables. Both calls must be given the same table.
constexpr auto kPlaceholderSteps = labelVariables<labelVariableSteps(kPlaceholders)>(kPlaceholders);

// There is one method row for each of the func2, func3 and func4 totalizer blocks. Each row's
// steps are kCopyActionInt instantiated with that block's TOT_channel id.
constexpr MethodRow kChannelSync[] = {
    {.id = Id::method_integer_sync__func2_TOT_channel_new_WITH_func2_TOT_channel, .steps = kCopyActionInt<Id::func2_TOT_channel>},
    {.id = Id::method_integer_sync__func3_TOT_channel_new_WITH_func3_TOT_channel, .steps = kCopyActionInt<Id::func3_TOT_channel>},
    {.id = Id::method_integer_sync__func4_TOT_channel_new_WITH_func4_TOT_channel, .steps = kCopyActionInt<Id::func4_TOT_channel>},
};
// clang-format on

}  // namespace

// concat appends the three parts in this order: the placeholder items, the other local items, then
// the channel methods.
std::vector<ItemBinding> selectorsAndChannelSync() {
    return concat({bindSteps(kPlaceholderSteps), bindSteps(kOthers), bindMethods(kChannelSync)});
}

}  // namespace dtm::items::transducer
