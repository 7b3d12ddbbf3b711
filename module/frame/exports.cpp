// The attribute-calculation export and the data-category table.
#include <new>

#include "frame/attribute_calculation.h"

namespace {

constexpr std::array<std::uint16_t, dtm::kTableSize> buildDataCategories() {
    std::array<std::uint16_t, dtm::kTableSize> table{};
    // The three totalizer channel diagnostics carry category 1.
    table[dtm::num(dtm::Id::func2_TOT_channel_new_DIAGNOSTIC)] = 1;
    table[dtm::num(dtm::Id::func3_TOT_channel_new_DIAGNOSTIC)] = 1;
    table[dtm::num(dtm::Id::func4_TOT_channel_new_DIAGNOSTIC)] = 1;
    return table;
}

constexpr std::array<std::uint16_t, dtm::kTableSize> kDataCategories = buildDataCategories();

}  // namespace

extern "C" __attribute__((visibility("default"))) AttributeCalculationBase* GetAttributeCalculation() {
    return new (std::nothrow) dtm::AttributeCalculation;
}

extern "C" __attribute__((visibility("default"))) void GetAttributeCalcDataCategory(const std::uint16_t** table,
                                                                                    DDLong* count) {
    // Each answer where the host asked for it.
    if (table) *table = kDataCategories.data();
    if (count) *count = static_cast<DDLong>(kDataCategories.size());
}
