# The hardening flags of Debian's own packages (dpkg-buildflags with
# hardening=+all), so that a package made from a build folder is built as
# Debian builds its programs:
# - every build links with full RELRO and binds every symbol at start-up
#   (-z relro -z now), and is position-independent (GCC's default on Debian);
# - a build that optimises and is not a sanitizer build also protects the
#   stack (-fstack-protector-strong, -fstack-clash-protection, -fcf-protection
#   on x86), checks the C library's buffer functions (_FORTIFY_SOURCE=2) and
#   refuses an unsafe format string. The Debug build of the tests has none of
#   these: _FORTIFY_SOURCE needs an optimised build, and AddressSanitizer
#   replaces the checked functions with its own checks.
# JUX_HARDEN=OFF builds without them.
option(JUX_HARDEN "Build with the hardening flags of Debian's packages" ON)
if(JUX_HARDEN)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
  if(NOT JUX_SANITIZE AND NOT JUX_FUZZ AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug" AND NOT CMAKE_BUILD_TYPE STREQUAL "")
    add_compile_options(-fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i.86")
      add_compile_options(-fcf-protection)
    endif()
    add_compile_definitions(_FORTIFY_SOURCE=2)
  endif()
endif()
