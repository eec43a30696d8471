// The standard headers most of the sources include, compiled once per build
// and read by every library's sources (see jux_library in cmake/Jux.cmake).
// Only headers every compiler ships; nothing of the project and nothing of Qt.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>
