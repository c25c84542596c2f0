#include "engine/base/Files.h"

#include "engine/base/Text.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace skerrow::Files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view DraftPrefix = ".draft-";

/// An open file that closes itself.
class Descriptor {
public:
    Descriptor(const Path& path, int flags) : Number(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (Number >= 0)
            ::close(Number);
    }

    /// Some file systems report a failed write only here.
    bool Close() { return ::close(std::exchange(Number, -1)) == 0; }

    int Number;
};

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteToDisk(const Path& path, std::string_view bytes) {
    Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.Number < 0)
        return LastError();
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.Number, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            return LastError();
    }
    return ::fsync(file.Number) == 0 && file.Close() ? std::error_code() : LastError();
}

/// Looks in the folder and its direct subfolders only, since a player may name any folder at all.
void RemoveDrafts(const Path& folder) {
    std::error_code error, ignored;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error)) {
        if (entry.depth() > 0)
            entry.disable_recursion_pending();
        const std::string name = entry->path().filename();
        if (name.starts_with(DraftPrefix) && name.ends_with(".tmp") && entry->is_regular_file(ignored))
            fs::remove(entry->path(), ignored);
    }
}

/// Permission bits do not bind every user or every file system, so the folder is asked to hold a draft. On failure
/// errno says why.
bool TakesFiles(const Path& folder) {
    const Path probe = folder / fmt::format("{}claim-{}.tmp", DraftPrefix, ::getpid());
    if (Descriptor(probe, O_WRONLY | O_CREAT | O_TRUNC).Number < 0)
        return false;
    std::error_code ignored;
    fs::remove(probe, ignored);
    return true;
}

Path SharedFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share" / "skerrow";
}

/// A variable that names an absolute folder; a relative one would put the saves wherever the game was started from.
std::optional<Path> AbsoluteFolderIn(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || !Path(value).is_absolute())
        return std::nullopt;
    return Path(value);
}

/// Empty when the user has no home at all, in which case the player must name a folder.
Path DefaultDataFolder() {
    if (const std::optional<Path> data = AbsoluteFolderIn("XDG_DATA_HOME"))
        return *data / "skerrow";
    std::optional<Path> home = AbsoluteFolderIn("HOME");
    if (!home) {
        const passwd* account = ::getpwuid(::getuid());
        if (account && account->pw_dir && Path(account->pw_dir).is_absolute())
            home = Path(account->pw_dir);
    }
    return home ? *home / ".local" / "share" / "skerrow" : Path();
}

Path ChosenContentFolder;
Path ChosenDataFolder;

} // namespace

const Path& ContentFolder() {
    static const Path standard = SharedFolder() / "content";
    return ChosenContentFolder.empty() ? standard : ChosenContentFolder;
}

const Path& GeneratedFolder() {
    static const Path standard = SharedFolder() / "generated";
    return standard;
}

const Path& DataFolder() {
    static const Path standard = DefaultDataFolder();
    return ChosenDataFolder.empty() ? standard : ChosenDataFolder;
}

void SetContentFolder(Path folder) {
    ChosenContentFolder = std::move(folder);
}
void SetDataFolder(Path folder) {
    ChosenDataFolder = std::move(folder);
}

bool ClaimDataFolder() {
    // The system releases the lock when the process ends, however it ends.
    static std::optional<Descriptor> claim;
    const Path& folder = DataFolder();
    if (folder.empty())
        throw std::runtime_error("Saves have no folder to go in, since neither HOME nor XDG_DATA_HOME names one: give "
                                 "one with --data-dir FOLDER.");
    RequireWritableFolder(folder);
    claim.emplace(folder, O_RDONLY | O_DIRECTORY);
    if (claim->Number < 0)
        throw std::runtime_error(
            fmt::format("Saves cannot be kept in {}: {}.", folder.string(), LastError().message()));
    if (::flock(claim->Number, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return false;
    RemoveDrafts(DataFolder());
    return true;
}

void RequireWritableFolder(const Path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && !TakesFiles(folder))
        error = LastError();
    if (error)
        throw std::runtime_error(fmt::format("Saves cannot be kept in {}: {}.", folder.string(), error.message()));
}

std::optional<std::string> Read(const Path& path) {
    const Descriptor file(path, O_RDONLY);
    if (file.Number < 0)
        return std::nullopt;
    std::string bytes;
    char block[16384];
    while (const ssize_t count = ::read(file.Number, block, sizeof block)) {
        if (count > 0)
            bytes.append(block, count);
        else if (errno != EINTR)
            return std::nullopt;
    }
    return bytes;
}

std::error_code WriteAtomically(const Path& file, std::string_view bytes) {
    const Path folder = file.has_parent_path() ? file.parent_path() : ".";
    // Named after the process, so that two games sharing a folder never write into one draft.
    const Path draft = folder / fmt::format("{}{}.tmp", DraftPrefix, ::getpid());

    std::error_code error;
    fs::create_directories(folder, error);
    if (!error)
        error = WriteToDisk(draft, bytes);
    if (!error && ::rename(draft.c_str(), file.c_str()) != 0)
        error = LastError();
    if (error) {
        ::unlink(draft.c_str());
        return error;
    }
    // The new name is only sure to survive a power cut once the folder is on disk too.
    ::fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY).Number);
    return {};
}

Path MakeTemporaryFolder(std::string_view prefix) {
    std::string pattern = std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX");
    if (!::mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "no temporary folder");
    return pattern;
}

std::vector<Path> List(const Path& folder, std::string_view extension, Depth depth) {
    std::vector<Path> files;
    std::error_code error, ignored;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (depth == Depth::Folder)
            entry.disable_recursion_pending();
        if (entry->path().extension() == extension && entry->is_regular_file(ignored))
            files.push_back(entry->path());
    }
    std::ranges::sort(files);
    return files;
}

bool StaysInside(std::string_view relativePath) {
    const std::vector<std::string_view> steps = Split(relativePath, '/');
    return !relativePath.starts_with('/') && std::ranges::find(steps, "..") == steps.end();
}

} // namespace skerrow::Files
