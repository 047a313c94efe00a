// Packs typeset messages into the text table, and writes it and its ids as C++.
#pragma once

#include "tools/text_compiler/typesetter.h"

#include <map>

namespace texts {

struct PackedTable {
    std::vector<u8> bytes;
    std::map<std::string, u32> ids;
};

// Each line is an entry, and a message's lines follow each other. A version that the table already
// holds becomes a reference to it, where that is shorter.
PackedTable pack(const std::vector<TypesetMessage>& messages);

std::string idsHeader(const PackedTable& table);
std::string tableSource(const PackedTable& table);

} // namespace texts
