// Items 1 to 96: identification, host menus and commands, communication-error settings,
// value synchronisation procedures.
#pragma once

#include <vector>

#include "frame/bindings.h"

namespace dtm::items {

// Copies part's bindings onto the end of out in their order; an empty part leaves out unchanged.
inline void append(std::vector<ItemBinding>& out, const std::vector<ItemBinding>& part) {
    out.insert(out.end(), part.begin(), part.end());
}

// Each adds its group's bindings to the end of out. hostStandardItems calls them in one fixed
// order, which is the order of its result.
void addIdentificationItems(std::vector<ItemBinding>& out);
void addIntegerSyncProcedures(std::vector<ItemBinding>& out);
void addHostMenusAndCommands(std::vector<ItemBinding>& out);
void addCommErrorMenus(std::vector<ItemBinding>& out);
void addCommErrorCodeSettings(std::vector<ItemBinding>& out);
void addCommErrorSetting(std::vector<ItemBinding>& out);
void addFloatSyncProcedures(std::vector<ItemBinding>& out);

}  // namespace dtm::items
