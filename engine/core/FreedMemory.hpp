#pragma once

namespace engine {

// Hands the heap pages that freed allocations left behind back to the system. Called after a
// large teardown (a battle left): the allocator keeps freed memory for reuse, and without this a
// long session's resident size ratchets up with fragments of battles long gone. Costs a few
// milliseconds; a no-op where the C library offers no way to do it.
void ReturnFreedMemoryToSystem();

}  // namespace engine
