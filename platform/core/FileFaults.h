#pragma once
// A seam for tests that make the file layer's system calls fail in turn: a
// file stream's write and read, the flush of a file or a folder to disk and
// the rename of a save each ask fileFault first and fail, as the system call
// would, with the errno value it answers. Beside it, a pace for the file
// layer's writes, so that a test or a benchmark can make the disk as slow as
// a USB key. Nothing sets either in the program.
#include <cstddef>
#include <functional>

namespace plat {

enum class FileCall { Write, Sync, Rename, Read };

// Answers the errno value the call is to fail with, 0 to let it go on.
using FileFaultHook = std::function<int(FileCall)>;
void setFileFaultHook(FileFaultHook hook);
// 0 when no hook is set.
int fileFault(FileCall call);

// The file layer's writes go at most that many bytes a second, 0 for as fast
// as the disk takes them.
void setFileWritePace(double bytesPerSecond);
// Called before n bytes are written into a file: waits as long as a disk of
// that pace would still be busy with them and with the writes before them.
void paceFileWrite(size_t n);

}  // namespace plat
