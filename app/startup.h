#pragma once
// Start-up of the program, from the entry to the event loop.
namespace juxStartup {
int run(int argc, char** argv);
}
