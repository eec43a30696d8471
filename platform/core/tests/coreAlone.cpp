// A program of the platform's core alone, built and linked without Qt: it
// includes every header of the core and calls into each of its sources, so
// that a Qt header or a Qt call there fails this program's build.
#include <cstdio>

#include "platform/core/Clock.h"
#include "platform/core/Color.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileFaults.h"
#include "platform/core/Numbers.h"
#include "platform/core/Object.h"
#include "platform/core/PrinterSetup.h"
#include "platform/core/Random.h"
#include "platform/core/TextStreams.h"

int main() {
    plat::Random random(1);
    const plat::Color c = plat::HSV(0.5, 1, 1);
    plat::PrinterSetup setup;
    plat::setFileWritePace(0);
    {
        plat::TextOutputStream out(std::tmpfile());
        out.WriteLine("core alone: " + std::to_string(random.InRange(1, 6)) + " " + std::to_string(c.g) + " " +
                      std::to_string(setup.paperWidth()) + " " + std::to_string(plat::RoundInt(plat::Microseconds() * 0)));
    }
    return 0;
}
