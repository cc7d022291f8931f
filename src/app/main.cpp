#include "app/ui/Program.h"
#include "data/ui/Prompts.h"

int main(int argc, char** argv) {
    quendara::QtPrompts prompts;
    return quendara::runProgram(argc, argv, prompts);
}
