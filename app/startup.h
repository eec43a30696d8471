#pragma once
// Start-up of the program, from the entry to the event loop.
namespace juxStartup {

int run(int argc, char** argv);
// The program once its application object exists: the initialisation runs
// when the event loop starts, and the loop runs until the program quits.
int runEventLoop();

// The initialisation that runs once the event loop has started, in its
// fixed order. False when the program cannot go on (its texts or its
// picture library are missing, which the user has been told): the caller
// quits, and no later step has run.
bool initApplication();

}  // namespace juxStartup
