// A story holding five phone photos (4032 x 3024; a quarter of that in a
// brief run), stored as PNG as the story file keeps them.
//
// SaveAfterOneFieldChange: one text value changed, then the store file
// written (temporary file, rename); its counter story_reads counts the reads
// of the story file's bytes the saves made (the photos come from where they
// were put aside during the read). Beside it WriteTheFileOnce, a plain copy
// of the story file's bytes to a new file brought to the disk, and
// SaveEncodingEveryPicture, the same save with every picture encoded again,
// as every save did before the encoded form was kept.
// OpenToFirstDrawnPage: the story file read, then its cover (the first photo)
// drawn into a 1280 x 800 page; beside it OpenDecodingEveryPicture, which
// decodes the five photos as they are read, as the story's open did before.
// ImportOnePhoto: a 4032 x 3024 JPEG turned upright by its orientation, read
// and handed to a field (a copy that shares its pixels), its PNG form started
// on a worker; beside it ImportCopyingTwice, the two drawn copies the import
// made before. FirstSaveAfterImport: the imported photo's PNG form, the one
// encoding its first save costs, in real time beside encode_cpu_ms, the
// processor time it took on every thread. SaveAfterFiveImports: the same
// for the last of five photos imported in a row while the pool encoding
// them has two threads, beside SaveWaitingForThePool (see below). The counter rss_mb is the program's resident
// memory once the figure is done. FivePhotosShown: the memory of a process
// that opens the story and draws its five photos (see below).
// UndoKeepingEncodedForms: the memory the undo records of five replaced
// photos hold (see below). TwentyCoverChoices: the memory of a process in
// which 20 covers are chosen in turn (see below). SlowedSaveAfterOneFieldChange
// and SlowedWriteTheFileOnce: the save and the plain copy with the file
// layer's writes slowed to a USB key's pace.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QThreadPool>

#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/support/benchFolder.h"
#include "bench/support/benchMain.h"
#include "bench/support/benchRuns.h"
#include "foundation/mathAndGraphics.h"
#include "platform/gui/Application.h"
#include "platform/gui/FileDialogs.h"
#include "platform/core/FileFaults.h"
#include "platform/io/FolderItem.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "platform/gfx/PictureFiles.h"
#include "platform/io/SafeSave.h"
#include "store/ddDepot.h"
#include "store/ddFile.h"
#include "fileboxes/pictureDialog.h"
#include "store/pBitmap.h"
#include "store/pPlainString.h"
#include "store/storeValues.h"

namespace {

constexpr int kPhotos = 5;

int photoWidth() { return benchSupport::briefRun() ? 1008 : 4032; }
int photoHeight() { return benchSupport::briefRun() ? 756 : 3024; }

double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A photo-like image: smooth light with grain, as a phone's sensor gives it.
QImage photoImage(int seed) {
    QImage img(photoWidth(), photoHeight(), QImage::Format_RGB32);
    std::mt19937 rng{uint32_t(seed)};
    std::uniform_int_distribution<int> grain(-12, 12);
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int r = 90 + (x * 120) / img.width() + grain(rng), g = 70 + (y * 140) / img.height() + grain(rng);
            const int b = 110 + ((x + y + seed * 300) % 400) / 4 + grain(rng);
            row[x] = qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
        }
    }
    return img;
}

std::filesystem::path folder() { return benchSupport::scratchFolder("bench_story_photos"); }

struct Story {
    plat::FolderItem file{folder() / "photos.jux"};
    plat::FolderItem jpeg{folder() / "photo.jpg"};
};

Story& story() {
    static Story s;
    return s;
}

// The story file: five photos and a title, written once (each photo encoded once).
bool makeStory() {
    storeValues::registerAll();
    ddDepotRef dd = ddDepot::make();
    for (int i = 0; i < kPhotos; ++i) {
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        if (!QImageWriter(&buf, "PNG").write(photoImage(i))) return false;
        auto b = pBitmap::make();
        b->pic = plat::Picture::decodePNG(std::vector<uint8_t>(png.begin(), png.end())).picture;
        if (!b->pic) return false;
        dd->directAdd(dd->asID("photo " + std::to_string(i)), dd->asIDsystem("PICTURE"), plat::Variant(b));
    }
    dd->directAdd(dd->asID("project"), dd->asIDsystem("TITLE"), plat::Variant(pPlainString::make("Le dragon")));
    auto f = ddFile::make(dd);
    f->linkDirect(story().file, "", "");
    if (f->write() <= 0) return false;
    // The phone's photo, lying on its side with its orientation "rotate 90 CW".
    QImageWriter w(QString::fromStdString(story().jpeg.NativePath()), "jpeg");
    w.setTransformation(QImageIOHandler::TransformationRotate90);
    return w.write(photoImage(9));
}

ddFileRef openStory() {
    auto f = ddFile::make();
    f->linkDirect(story().file, "", "");
    f->read();
    return f;
}

std::vector<pBitmapRef> photosOf(const ddDepotRef& dd) {
    std::vector<pBitmapRef> out;
    for (int32_t i = 1; i <= dd->lastIndex(); ++i)
        if (auto b = dd->getV(i).objectAs<pBitmap>()) out.push_back(b);
    return out;
}

// The one field changed: the title's text.
void changeTitle(const ddDepotRef& dd, int n) {
    for (int32_t i = 1; i <= dd->lastIndex(); ++i)
        if (auto title = dd->getV(i).objectAs<pPlainString>()) {
            title->text = "Le dragon " + std::to_string(n);
            return;
        }
}

// The reads of the story file's bytes while it is watched, as the system's
// file layer tells them (each read, each copy out of it).
class ReadWatch {
public:
    explicit ReadWatch(const std::filesystem::path& file) {
        fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ >= 0) ::inotify_add_watch(fd_, file.c_str(), IN_ACCESS);
    }
    ~ReadWatch() {
        if (fd_ >= 0) ::close(fd_);
    }
    int reads() {
        int n = 0;
        alignas(inotify_event) char buf[4096];
        for (ssize_t got; fd_ >= 0 && (got = ::read(fd_, buf, sizeof buf)) > 0;)
            for (char* p = buf; p < buf + got; p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len)
                // Not the watch's end, when the save's rename takes the file's place.
                if (reinterpret_cast<inotify_event*>(p)->mask & IN_ACCESS) ++n;
        return n;
    }

private:
    int fd_ = -1;
};

void BM_SaveAfterOneFieldChange(benchmark::State& state) {
    ddFileRef f = openStory();
    int n = 0, reads = 0;
    for (auto _ : state) {
        changeTitle(f->depot, ++n);
        // The watch follows the file the save replaces.
        state.PauseTiming();
        ReadWatch watch(story().file.path());
        state.ResumeTiming();
        benchmark::DoNotOptimize(f->write());
        state.PauseTiming();
        reads += watch.reads();
        state.ResumeTiming();
    }
    state.counters["rss_mb"] = residentMb();
    state.counters["story_reads"] = reads;
}
BENCHMARK(BM_SaveAfterOneFieldChange)->Unit(benchmark::kMillisecond)->Iterations(benchSupport::iterations(5));

// The time of writing the story file once, as a plain copy does: its bytes
// read and written into a new file beside it, brought to the disk, renamed
// over the copy of the run before.
void BM_WriteTheFileOnce(benchmark::State& state) {
    const std::filesystem::path from = story().file.path(), to = folder() / "copy.jux",
                                temp = folder() / "copy.jux.part";
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<char> bytes(std::filesystem::file_size(from));
        std::ifstream(from, std::ios::binary).read(bytes.data(), std::streamsize(bytes.size()));
        state.ResumeTiming();
        FILE* out = std::fopen(temp.c_str(), "wb");
        if (!out) {
            state.SkipWithError("no copy");
            return;
        }
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fflush(out);
        ::fsync(fileno(out));
        std::fclose(out);
        std::filesystem::rename(temp, to);
    }
}
BENCHMARK(BM_WriteTheFileOnce)->Unit(benchmark::kMillisecond)->Iterations(benchSupport::iterations(5));

// The file layer's writes slowed to a USB key's 8 MB/s: a one-field save of
// the story, beside a plain copy of the same file written through the same
// slowed layer (a temporary file beside it, brought to the disk, renamed).
// The story is read before the writes are slowed, as from a key, whose reads
// are not slowed here.
constexpr double kKeyWrites = 8.0 * 1000 * 1000;

struct SlowedWrites {
    SlowedWrites() { plat::setFileWritePace(kKeyWrites); }
    ~SlowedWrites() { plat::setFileWritePace(0); }
};

void BM_SlowedSaveAfterOneFieldChange(benchmark::State& state) {
    ddFileRef f = openStory();
    int n = 0;
    SlowedWrites slowed;
    for (auto _ : state) {
        changeTitle(f->depot, ++n);
        benchmark::DoNotOptimize(f->write());
    }
    state.counters["file_mb"] = double(std::filesystem::file_size(story().file.path())) / 1e6;
}
BENCHMARK(BM_SlowedSaveAfterOneFieldChange)->Unit(benchmark::kMillisecond)->Iterations(benchSupport::iterations(2))->UseRealTime();

void BM_SlowedWriteTheFileOnce(benchmark::State& state) {
    std::string bytes(std::filesystem::file_size(story().file.path()), '\0');
    std::ifstream(story().file.path(), std::ios::binary).read(bytes.data(), std::streamsize(bytes.size()));
    plat::FolderItem copy(folder() / "slowed-copy.jux");
    SlowedWrites slowed;
    for (auto _ : state)
        if (!plat::writeWholeFile(copy, bytes).empty()) {
            state.SkipWithError("no copy");
            return;
        }
    state.counters["file_mb"] = double(bytes.size()) / 1e6;
}
BENCHMARK(BM_SlowedWriteTheFileOnce)->Unit(benchmark::kMillisecond)->Iterations(benchSupport::iterations(2))->UseRealTime();

void BM_SaveEncodingEveryPicture(benchmark::State& state) {
    ddFileRef f = openStory();
    const auto saved = pBitmap::pngEncoder;
    // Every picture encoded from its pixels at every save.
    pBitmap::pngEncoder = [](plat::Picture& p) {
        plat::PictureRef fresh = plat::Picture::NewPicture(p.Width(), p.Height(), 32);
        fresh->Graphics()->DrawPicture(std::shared_ptr<plat::Picture>(&p, [](plat::Picture*) {}), 0, 0, p.Width(),
                                       p.Height());
        return fresh->encodePNG();
    };
    int n = 0;
    for (auto _ : state) {
        changeTitle(f->depot, ++n);
        benchmark::DoNotOptimize(f->write());
    }
    pBitmap::pngEncoder = saved;
}
BENCHMARK(BM_SaveEncodingEveryPicture)->Unit(benchmark::kMillisecond)->Iterations(benchSupport::iterations(2));

// The cover drawn as a page shows it: scaled into its frame.
void drawCover(const pBitmapRef& cover, const plat::PictureRef& page) {
    page->Graphics()->DrawPicture(cover->pic, 100, 80, 600, 450, 0, 0, cover->pic->Width(), cover->pic->Height());
}

void BM_OpenToFirstDrawnPage(benchmark::State& state) {
    plat::PictureRef page = plat::Picture::NewPicture(1280, 800, 32);
    for (auto _ : state) {
        ddFileRef f = openStory();
        std::vector<pBitmapRef> photos = photosOf(f->depot);
        drawCover(photos.front(), page);
        benchmark::DoNotOptimize(page->Graphics()->Pixel(300, 300));
    }
}
BENCHMARK(BM_OpenToFirstDrawnPage)->Unit(benchmark::kMillisecond)->Iterations(benchSupport::iterations(5));

void BM_OpenDecodingEveryPicture(benchmark::State& state) {
    plat::PictureRef page = plat::Picture::NewPicture(1280, 800, 32);
    for (auto _ : state) {
        ddFileRef f = openStory();
        std::vector<pBitmapRef> photos = photosOf(f->depot);
        for (const pBitmapRef& b : photos) benchmark::DoNotOptimize(b->pic->nativeImage());
        drawCover(photos.front(), page);
        benchmark::DoNotOptimize(page->Graphics()->Pixel(300, 300));
    }
}
BENCHMARK(BM_OpenDecodingEveryPicture)->Unit(benchmark::kMillisecond)->Iterations(benchSupport::iterations(3));

// The story opened and its five photos drawn in a process of its own (this
// one's set-up, which made the photos, would blur the figure): its resident
// memory before the open and with the five shown, as "base shown" on stdout.
int shownMemoryChild(int argc, char** argv) {
    plat::Application app(argc, argv);
    storeValues::registerAll();
    plat::PictureRef page = plat::Picture::NewPicture(1280, 800, 32);
    const double base = residentMb();
    auto f = ddFile::make();
    f->linkDirect(plat::FolderItem(argv[2]), "", "");
    if (f->read().count <= 0) return 1;
    const std::vector<pBitmapRef> photos = photosOf(f->depot);
    if (int(photos.size()) != kPhotos) return 1;
    for (const pBitmapRef& b : photos) drawCover(b, page);
    std::printf("%.3f %.3f\n", base, residentMb());
    return 0;
}

std::string& selfPath() {
    static std::string path;
    return path;
}

// Five photos open and drawn: the memory they hold. shown_mb is the whole
// process's (started as the program starts, then the story opened), over_mb
// what it holds beyond the decoded pixels; grown_mb the growth of this
// process when it does the same.
void BM_FivePhotosShown(benchmark::State& state) {
    plat::PictureRef page = plat::Picture::NewPicture(1280, 800, 32);
    ddFileRef f;
    const double before = residentMb();
    for (auto _ : state) {
        f = openStory();
        for (const pBitmapRef& b : photosOf(f->depot)) drawCover(b, page);
    }
    const double grown = residentMb() - before;
    const double decoded = kPhotos * double(photoWidth()) * photoHeight() * 4 / (1024.0 * 1024.0);
    const std::string command = "'" + selfPath() + "' --shown-memory '" + story().file.NativePath() + "'";
    double base = -1, shown = -1;
    if (FILE* child = ::popen(command.c_str(), "r")) {
        if (std::fscanf(child, "%lf %lf", &base, &shown) != 2) shown = -1;
        if (::pclose(child) != 0) shown = -1;
    }
    if (shown < 0) {
        state.SkipWithError("the memory figure's process failed");
        return;
    }
    state.counters["base_mb"] = base;
    state.counters["shown_mb"] = shown;
    state.counters["over_mb"] = shown - decoded;
    state.counters["grown_mb"] = grown;
    state.counters["decoded_mb"] = decoded;
}
BENCHMARK(BM_FivePhotosShown)->Unit(benchmark::kMillisecond)->Iterations(1);

// The five photos shown one after the other and each replaced, as covers
// tried in turn: the undo records keep the replaced ones. undo_mb is the
// memory they hold once the last is replaced, kept as their encoded form
// (Picture::encodedCopy); beside it KeepingDecodedPictures, the records
// holding the shown pictures themselves, as they did before.
void replacedPhotosMemory(benchmark::State& state, bool encoded) {
    plat::PictureRef page = plat::Picture::NewPicture(1280, 800, 32);
    double held = 0;
    for (auto _ : state) {
        ddFileRef f = openStory();
        std::vector<pBitmapRef> photos = photosOf(f->depot);
        const double before = residentMb();
        std::vector<plat::PictureRef> records;
        for (const pBitmapRef& b : photos) {
            drawCover(b, page);
            records.push_back(encoded ? b->pic->encodedCopy() : b->pic);
            b->pic = nullptr;
        }
        held = residentMb() - before;
        benchmark::DoNotOptimize(records.size());
    }
    state.counters["undo_mb"] = held;
}
void BM_UndoKeepingEncodedForms(benchmark::State& state) { replacedPhotosMemory(state, true); }
BENCHMARK(BM_UndoKeepingEncodedForms)->Unit(benchmark::kMillisecond)->Iterations(1);
void BM_UndoKeepingDecodedPictures(benchmark::State& state) { replacedPhotosMemory(state, false); }
BENCHMARK(BM_UndoKeepingDecodedPictures)->Unit(benchmark::kMillisecond)->Iterations(1);

// Covers chosen in turn in a process of its own, as a child tries photos on
// a story's cover: each through the picture field's chooser path
// (fileUtils::GetPictureDiaBox, the dialog answering the 4032 x 3024 JPEG),
// then replaced as the field's bitmap editor replaces it (the undo record
// keeps the replaced picture as Picture::encodedCopy, or, with "decoded",
// the picture itself as it did before; the field shows a copy sharing the
// new one's pixels, its PNG form made on a worker) and drawn. Prints the
// resident memory at the start, with the first photo shown and after the
// last choice, each once the shown photo's PNG form is made, as "base one
// last".
constexpr int kCoverChoices = 20;

int coverChoicesChild(int argc, char** argv) {
    plat::Application app(argc, argv);
    storeValues::registerAll();
    const bool encoded = std::string(argv[3]) != "decoded";
    const plat::FolderItem photo(argv[2]);
    plat::setFileDialogHandler([&photo](const plat::FileDialogRequest&) { return std::optional(photo); });
    plat::PictureRef page = plat::Picture::NewPicture(1280, 800, 32);
    const double base = residentMb();
    double one = 0;
    plat::PictureRef shown;
    std::vector<plat::PictureRef> records;
    for (int i = 0; i < kCoverChoices; ++i) {
        plat::PictureRef chosen = fileUtils::GetPictureDiaBox();
        if (!chosen) return 1;
        if (shown) records.push_back(encoded ? shown->encodedCopy() : shown);
        shown = chosen->copy();
        shown->prepareEncoding();
        page->Graphics()->DrawPicture(shown, 100, 80, 600, 450, 0, 0, shown->Width(), shown->Height());
        benchmark::DoNotOptimize(page->Graphics()->Pixel(300, 300));
        // Measured at rest, once the shown photo's PNG form is made.
        if (i == 0) {
            shown->encodedForm();
            one = residentMb();
        }
    }
    shown->encodedForm();
    std::printf("%.3f %.3f %.3f\n", base, one, residentMb());
    return 0;
}

// 20 covers chosen in turn, the undo records kept: above_one_mb is the
// memory above the program with one photo shown, the records keeping encoded
// forms; beside it ...KeepingDecodedPictures, the records keeping the
// pictures themselves.
void coverChoices(benchmark::State& state, const char* records) {
    double base = -1, one = -1, last = -1;
    for (auto _ : state) {
        const std::string command = "'" + selfPath() + "' --cover-choices '" + story().jpeg.NativePath() + "' " + records;
        if (FILE* child = ::popen(command.c_str(), "r")) {
            if (std::fscanf(child, "%lf %lf %lf", &base, &one, &last) != 3) last = -1;
            if (::pclose(child) != 0) last = -1;
        }
    }
    if (last < 0) {
        state.SkipWithError("the cover choices' process failed");
        return;
    }
    state.counters["base_mb"] = base;
    state.counters["one_shown_mb"] = one;
    state.counters["last_mb"] = last;
    state.counters["above_one_mb"] = last - one;
}
void BM_TwentyCoverChoices(benchmark::State& state) { coverChoices(state, "encoded"); }
BENCHMARK(BM_TwentyCoverChoices)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
void BM_TwentyCoverChoicesKeepingDecodedPictures(benchmark::State& state) { coverChoices(state, "decoded"); }
BENCHMARK(BM_TwentyCoverChoicesKeepingDecodedPictures)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_ImportOnePhoto(benchmark::State& state) {
    for (auto _ : state) {
        plat::PictureRef read = plat::OpenPictureFile(story().jpeg).picture;
        plat::PictureRef chosen = mathAndGraphics::duplicatePicture(read);
        chosen->prepareEncoding();
        plat::PictureRef inField = chosen->copy();
        benchmark::DoNotOptimize(inField->Width());
        state.PauseTiming();
        inField->encodePNG();  // the worker's job ends outside the figure
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImportOnePhoto)->Unit(benchmark::kMillisecond)->Iterations(benchSupport::iterations(3));

void BM_ImportCopyingTwice(benchmark::State& state) {
    for (auto _ : state) {
        plat::PictureRef read = plat::OpenPictureFile(story().jpeg).picture;
        auto drawnCopy = [](const plat::PictureRef& p) {
            plat::PictureRef c = plat::Picture::NewPicture(p->Width(), p->Height(), 32);
            c->Graphics()->DrawPicture(p, 0, 0, p->Width(), p->Height());
            return c;
        };
        plat::PictureRef inField = drawnCopy(drawnCopy(read));
        benchmark::DoNotOptimize(inField->Width());
    }
}
BENCHMARK(BM_ImportCopyingTwice)->Unit(benchmark::kMillisecond)->Iterations(benchSupport::iterations(3));

// The processor time of every thread of the process, in milliseconds.
double processCpuMs() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

void BM_FirstSaveAfterImport(benchmark::State& state) {
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        plat::PictureRef chosen = mathAndGraphics::duplicatePicture(plat::OpenPictureFile(story().jpeg).picture);
        const double before = processCpuMs();
        state.ResumeTiming();
        benchmark::DoNotOptimize(chosen->encodePNG().size());
        state.PauseTiming();
        cpu += processCpuMs() - before;
        state.ResumeTiming();
    }
    // The encoding's own processor time, whichever thread spent it.
    state.counters["encode_cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FirstSaveAfterImport)->Unit(benchmark::kMillisecond)->Iterations(benchSupport::iterations(2))->UseRealTime();

// Five photos imported in a row on a laptop of two processors (two threads
// in the pool that encodes them), then the story saved: the last photo's
// PNG form, the pool still busy with the ones before it. Beside it
// SaveWaitingForThePool, the save waiting until the pool has reached the
// last photo, as it did before.
void saveAfterFiveImports(benchmark::State& state, bool waitForThePool) {
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(2);
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<plat::PictureRef> imported;
        for (int i = 0; i < 5; ++i) {
            imported.push_back(mathAndGraphics::duplicatePicture(plat::OpenPictureFile(story().jpeg).picture));
            imported.back()->prepareEncoding();
        }
        const double before = processCpuMs();
        state.ResumeTiming();
        if (waitForThePool) pool->waitForDone();
        benchmark::DoNotOptimize(imported.back()->encodePNG().size());
        state.PauseTiming();
        cpu += processCpuMs() - before;
        for (const auto& p : imported) p->encodePNG();  // the others end outside the figure
        state.ResumeTiming();
    }
    pool->setMaxThreadCount(threads);
    state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}
void BM_SaveAfterFiveImports(benchmark::State& state) { saveAfterFiveImports(state, false); }
BENCHMARK(BM_SaveAfterFiveImports)->Unit(benchmark::kMillisecond)->Iterations(benchSupport::iterations(2))->UseRealTime();
void BM_SaveWaitingForThePool(benchmark::State& state) { saveAfterFiveImports(state, true); }
BENCHMARK(BM_SaveWaitingForThePool)->Unit(benchmark::kMillisecond)->Iterations(benchSupport::iterations(2))->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--shown-memory") return shownMemoryChild(argc, argv);
    if (argc == 4 && std::string(argv[1]) == "--cover-choices") return coverChoicesChild(argc, argv);
    selfPath() = std::filesystem::read_symlink("/proc/self/exe").string();
    return benchSupport::runBenchmarks(argc, argv, makeStory);
}
