// The texts of the description tables as library strings, each made once per process and
// handed over as a shared copy: a host's copy shares the buffer instead of getting its own.
#pragma once

#include <cstddef>
#include <string_view>

#include "dd/basics.h"

namespace dtm {

// `text` must lie in the module's tables: a text is known by where it lies. The string returned
// lives until the module is unloaded, its buffer (made by the library) as long as any copy of
// it. Safe to call from several threads at once; each text is made once.
const CStrPP& tableText(std::string_view text);

// How many texts have been made so far.
std::size_t tableTextsMade();
// How many times a text has been asked for so far, made or found.
std::size_t tableTextRequests();

}  // namespace dtm
