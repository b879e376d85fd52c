#pragma once

namespace tavro {

// Hands memory the program has freed back to the system. The allocator keeps
// freed blocks for reuse, so after a big picture or sound has come and gone the
// game would go on holding megabytes it no longer uses. Cheap enough to call at
// a change of screen; a no-op where the C library cannot do it.
void ReturnFreedMemory();

}  // namespace tavro
