#pragma once

// The whole run of the program, from its arguments to the main menu's end:
// main() gives it the real boxes; a test's program gives it scripted ones.

namespace quendara {

class Prompts;

int runProgram(int& argc, char** argv, Prompts& prompts);

}  // namespace quendara
