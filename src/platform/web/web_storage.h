// The stores in the browser's localStorage, which web_storage.js reads and writes.
#pragma once

#include "engine/services/storage.h"

namespace kalvire {

class WebStorage final : public Storage {
public:
    std::vector<Entry> load(std::string_view store) override;
    bool save(std::string_view store, std::span<const Entry* const> changes) override;
};

}  // namespace kalvire
