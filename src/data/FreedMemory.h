#pragma once

// Hands the pages the allocator keeps after they are freed back to the
// system now rather than after its decay: for a moment when much has just
// been freed and a large piece of work follows, which would otherwise take
// fresh pages beside the freed ones. A no-op where the allocator keeps
// nothing worth handing back.
namespace quendara {

void returnFreedMemory();

}  // namespace quendara
