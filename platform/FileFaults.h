#pragma once
// A seam for tests that make the file layer's system calls fail in turn: a
// file stream's write and read, the flush of a file or a folder to disk and
// the rename of a save each ask fileFault first and fail, as the system call
// would, with the errno value it answers. Nothing sets it in the program.
#include <functional>

namespace plat {

enum class FileCall { Write, Sync, Rename, Read };

// Answers the errno value the call is to fail with, 0 to let it go on.
using FileFaultHook = std::function<int(FileCall)>;
void setFileFaultHook(FileFaultHook hook);
// 0 when no hook is set.
int fileFault(FileCall call);

}  // namespace plat
