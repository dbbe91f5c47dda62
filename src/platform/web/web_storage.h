// The stores in the browser's localStorage, which web_storage.js reads and writes.
#pragma once

#include "engine/services/storage.h"

namespace kalvire {

class WebStorage final : public Storage {
public:
    Values load(std::string_view store) override;
    bool update(std::string_view store, const Update& changesTo) override;
};

}  // namespace kalvire
