// libFuzzer target for the safe writer's handling of names: the input is a
// file name, any bytes, then after the first newline the content. Every
// name stays inside one private folder (a name with a ".." part is skipped),
// which holds a file, a folder, a link to the file and a link to nothing.
// Each write either puts exactly the content where the name leads, adding
// nothing else, or throws a FileError whose message is one line and leaves
// the folder exactly as it was.

#include "files/file_error.h"
#include "files/file_writer.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

using namespace quorastel;
namespace fs = std::filesystem;

namespace {

// Every entry below `folder`, with the content of each regular file.
std::map<std::string, std::string> Snapshot(const fs::path &folder)
{
    std::map<std::string, std::string> entries;
    for (const auto &entry : fs::recursive_directory_iterator(folder)) {
        std::string content = "<other>";
        if (entry.is_symlink()) {
            content = "-> " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            content = bytes.str();
        }
        entries[entry.path().string()] = content;
    }
    return entries;
}

// The private folder, named after the process. libFuzzer ends without
// running exit handlers, so each run first removes the folders of earlier
// runs whose process is gone.
const fs::path &Folder()
{
    static const fs::path folder = [] {
        // In memory where there is such a place: a write ends with fsync.
        const fs::path base = fs::exists("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();
        const std::string prefix = "file-writer-fuzz-";
        std::error_code ignored;
        for (const auto &entry : fs::directory_iterator(base, ignored)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) != 0)
                continue;
            const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
            if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
                fs::remove_all(entry.path(), ignored);
        }
        const fs::path own = base / (prefix + std::to_string(::getpid()));
        fs::remove_all(own, ignored);
        if (!fs::create_directory(own))
            __builtin_trap();
        return own;
    }();
    return folder;
}

void Reset(const fs::path &folder)
{
    for (const auto &entry : fs::directory_iterator(folder))
        fs::remove_all(entry.path());
    fs::create_directory(folder / "folder");
    std::ofstream(folder / "file") << "old";
    std::ofstream(folder / "folder" / "inner") << "inner";
    fs::create_symlink("file", folder / "link");
    fs::create_symlink("missing", folder / "dangling");
}

bool HasParentPart(const std::string &name)
{
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.compare(start, end - start, "..") == 0)
            return true;
        start = end + 1;
    }
    return false;
}

std::string ContentAt(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char *>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string name = input.substr(0, newline);
    const std::string content = newline == std::string::npos ? "" : input.substr(newline + 1);
    if (HasParentPart(name) || name.size() > 4096)
        return 0;

    const fs::path &folder = Folder();
    Reset(folder);
    const auto before = Snapshot(folder);
    const std::string path = folder.string() + "/" + name;
    try {
        WriteFileSafely(path,
                        {reinterpret_cast<const std::uint8_t *>(content.data()), content.size()});
        // What the name leads to holds the content, and at most one entry
        // is new: the file itself.
        if (ContentAt(path) != content)
            __builtin_trap();
        const auto after = Snapshot(folder);
        std::size_t added = 0;
        for (const auto &[entry, bytes] : after)
            added += before.count(entry) == 0;
        if (added > 1 || after.size() < before.size())
            __builtin_trap();
    } catch (const FileError &error) {
        const std::string message = error.what();
        if (message.find('\n') != std::string::npos || error.path() != path ||
            Snapshot(folder) != before)
            __builtin_trap();
    }
    return 0;
}
