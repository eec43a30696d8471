// The console's small commands of one class, each acting by its own name:
// "profiler", "dimSnap", "snap", "applib", "c4inout", "int2codeFour" and
// "codeFour2int".
#include "devtools/Profiler.h"
#include "devtools/consoleCommands.h"
#include "devtools/consoleFront.h"
#include "devtools/snapShots.h"
#include "foundation/trace.h"
#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"
#include "text/model/textUtils.h"

namespace devtoolsHooks {
std::function<void()> openBitmapEditor;
}  // namespace devtoolsHooks

namespace {

// The number at the start of the text, 0 when it does not begin with one.
int32_t wholeNumber(const std::string& text) { return plat::toInt32(plat::Val(text)); }

}  // namespace

plat::Variant sCmdTxt::f(const sDataRef& givenEnv, const std::string& argument) {
    sDataRef env = givenEnv ? givenEnv : sData::make();
    const std::string what = plat::Lowercase(name);
    if (what == "applib") {
        if (!devtoolsHooks::openBitmapEditor) {
            trace::put(name + ": no bitmap library editor");
            return plat::Variant(false);
        }
        devtoolsHooks::openBitmapEditor();
        return plat::Variant(true);
    }
    if (what == "profiler") {
        const std::vector<std::string> parts = plat::Split(argument, ",");
        Profiler::dump(wholeNumber(parts.empty() ? std::string() : parts[0]));
        return plat::Variant(true);
    }
    if (what == "dimsnap") {
        const std::vector<std::string> parts = plat::Split(argument, ",");
        if (parts.size() < 2) {
            trace::put(name + ": width,height expected");
            return plat::Variant(false);
        }
        devtools::consoleFront front = devtools::frontFor(name);
        if (!front) return plat::Variant(false);
        front.window->resize(wholeNumber(parts[0]), wholeNumber(parts[1]));
        return plat::Variant(true);
    }
    if (what == "snap") {
        devtools::consoleFront front = devtools::frontFor(name);
        if (!front) return plat::Variant(false);
        fileUtils::takeSnapShot(front.canvas->bufferView, false);
        return plat::Variant(true);
    }
    if (what == "int2codefour") {
        int32_t n;
        if (argument == "*") {
            if (!env->HasKey("lasti")) return plat::Variant(false);
            n = env->value("lasti").intValue();
        } else {
            n = wholeNumber(argument);
        }
        env->setValue("lasts", plat::Variant(textUtils::int2codeFour(n)));
        return plat::Variant(true);
    }
    if (what == "codefour2int") {
        std::string code;
        if (argument == "*") {
            if (!env->HasKey("lasts")) return plat::Variant(false);
            code = env->value("lasts").stringValue();
        } else {
            code = plat::Left(argument, 4);
        }
        // A code is four bytes: a character beyond one byte has no place in it.
        for (uint32_t c : plat::ToCodepoints(plat::Left(code, 4)))
            if (c > 255) return plat::Variant(false);
        env->setValue("lasti", plat::Variant(textUtils::codeFour2int(code)));
        return plat::Variant(true);
    }
    // "c4inout", and any other name of this class: nothing.
    return plat::Variant(true);
}

std::string sCmdTxt::help() { return name; }
