// When freed memory goes back to the system. Both do nothing with a C library that offers no say in it.
#pragma once

namespace engine {

/// A software graphics driver takes and frees megabytes in every frame. Handing them back each time, only to
/// fault them in again, was measured to double the cost of a busy frame; from this call on they are kept.
void keepFreedMemory();

/// Hands back what has been kept, once. A large block never reuses it, so call this before taking one.
void returnFreedMemory();

}  // namespace engine
