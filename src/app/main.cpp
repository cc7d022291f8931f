#include "app/ui/Program.h"
#include "data/ui/Prompts.h"

// Read by jemalloc, which the shipped program links: pages freed are handed
// back to the system after a second instead of ten, so that a year end's
// peak does not stand on what the weeks before it freed (a crazy sim runs
// one year end after another).
extern "C" {
extern const char* malloc_conf;
const char* malloc_conf = "dirty_decay_ms:1000";
}

int main(int argc, char** argv) {
    quendara::QtPrompts prompts;
    return quendara::runProgram(argc, argv, prompts);
}
