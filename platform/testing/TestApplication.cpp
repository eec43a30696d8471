#include "platform/testing/TestApplication.h"

#include "platform/gui/Application_p.h"

namespace plat::testing {

int runInTestApplication(int& argc, char** argv, const std::function<int()>& body) {
    plat::detail::PlatformApplication app(argc, argv);
    return body();
}

}  // namespace plat::testing
