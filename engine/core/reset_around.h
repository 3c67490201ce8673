// A guard that puts a layer's static state back as a new process has it, once when it is made and again when
// it goes: whatever it is the first part of (a test's harness, a fuzzer's run) starts and leaves clean.
#pragma once

namespace engine {

template <void (*reset)()>
class ResetAround {
public:
    ResetAround() { reset(); }
    ~ResetAround() { reset(); }
    ResetAround(const ResetAround&) = delete;
    ResetAround& operator=(const ResetAround&) = delete;
};

}  // namespace engine
