#include "platform/testing/TestApplication.h"

#include <cstdlib>

#include "platform/gui/Application.h"
#include "platform/gui/Application_p.h"

namespace plat::testing {

int runInTestApplication(int& argc, char** argv, const std::function<int()>& body) {
    // A child run that checks an edition's locale asks for it as the
    // program does, before the application object.
    if (const char* locale = std::getenv("JUX_TEST_EDITION_LOCALE")) plat::setEditionLocale(locale);
    plat::detail::PlatformApplication app(argc, argv);
    return body();
}

}  // namespace plat::testing
