// The one kind of failure that the engine raises. It ends the callback or routine that met it, is logged with
// the path of that callback's object, and the game goes on.
#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <stdexcept>
#include <utility>

namespace engine {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Error(fmt::format(format, std::forward<Args>(args)...));
}

/// Entry `index` of a list; an index outside it is an Error.
template <class List>
decltype(auto) at(List&& list, std::ptrdiff_t index) {
    if (index < 0 || index >= std::ssize(list)) fail("no entry {} in a list of {}", index, std::size(list));
    return list[static_cast<std::size_t>(index)];
}

}  // namespace engine
