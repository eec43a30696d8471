// The program's entry: starts the application and its event loop.
#include "app/startup.h"

int main(int argc, char** argv) { return juxStartup::run(argc, argv); }
