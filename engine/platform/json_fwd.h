// The name of the JSON value, for headers that only pass one along.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Its objects keep their members in the order they were added.
using Json = nlohmann::ordered_json;

}  // namespace engine
