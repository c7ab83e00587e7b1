#include "files/write_target.h"

#include "files/file_error.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <limits>
#include <vector>

namespace quorastel {

namespace {

// As many links as the system follows in one name.
constexpr int kMostLinks = 40;

// The parts of a name between its slashes, without empty ones and ".".
// A name that ends in "/" or "/." names a folder ("notes/" is never a file
// called "notes"), so it keeps a last part "." that says so.
std::deque<std::string> PartsOf(const std::string &path)
{
    std::deque<std::string> parts;
    std::size_t start = 0;
    bool endsInFolder = false;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        std::string part = path.substr(start, end - start);
        endsInFolder = part.empty() || part == ".";
        if (!endsInFolder)
            parts.push_back(std::move(part));
        start = end + 1;
    }
    if (endsInFolder && !parts.empty())
        parts.emplace_back(".");
    return parts;
}

bool AllDigits(const std::string &text)
{
    return !text.empty() && text.size() < 10 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The absolute name of the folder reached so far, part by part, to tell
// the folder of the process's own descriptors. Unknown where the working
// folder's name is (it may have been removed).
class FolderName
{
public:
    static FolderName root() { return FolderName(std::vector<std::string>{}); }
    static FolderName workingFolder()
    {
        std::vector<char> name(4096);
        if (!::getcwd(name.data(), name.size()))
            return FolderName(std::nullopt);
        const std::deque<std::string> parts = PartsOf(name.data());
        return FolderName(std::vector<std::string>(parts.begin(), parts.end()));
    }

    void enter(const std::string &part)
    {
        if (!m_parts)
            return;
        if (part == ".")
            return;
        if (part != "..")
            m_parts->push_back(part);
        else if (!m_parts->empty())
            m_parts->pop_back();
    }

    // /proc/PID/fd or /proc/PID/task/TID/fd, with this process's PID.
    bool isOwnDescriptorFolder() const
    {
        if (!m_parts)
            return false;
        const std::vector<std::string> &p = *m_parts;
        const std::string pid = std::to_string(::getpid());
        return (p.size() == 3 && p[0] == "proc" && p[1] == pid && p[2] == "fd") ||
               (p.size() == 5 && p[0] == "proc" && p[1] == pid && p[2] == "task" &&
                AllDigits(p[3]) && p[4] == "fd");
    }

private:
    explicit FolderName(std::optional<std::vector<std::string>> parts)
        : m_parts(std::move(parts))
    {}

    std::optional<std::vector<std::string>> m_parts;
};

class Walk
{
public:
    explicit Walk(const std::string &path)
        : m_path(path)
        , m_left(PartsOf(path))
        , m_folderName(path.front() == '/' ? FolderName::root() : FolderName::workingFolder())
    {
        m_folder = openFolder(AT_FDCWD, path.front() == '/' ? "/" : ".");
    }

    WriteTarget toTarget()
    {
        WriteTarget target;
        while (!m_left.empty()) {
            std::string part = std::move(m_left.front());
            m_left.pop_front();
            const bool last = m_left.empty();
            if (last && AllDigits(part) && m_folderName.isOwnDescriptorFolder()) {
                const unsigned long number = std::stoul(part);
                if (number <= static_cast<unsigned long>(std::numeric_limits<int>::max())) {
                    target.descriptor = static_cast<int>(number);
                    return target;
                }
            }
            const std::optional<struct stat> status = statusOf(part);
            if (!status) {
                if (errno == ENOENT && last) {
                    target.folder = std::move(m_folder);
                    target.name = std::move(part);
                    target.throughLink = m_lastPartWasLink;
                    return target;
                }
                fail(errno);
            }
            if (S_ISLNK(status->st_mode)) {
                follow(part, *status, last);
                continue;
            }
            if (last) {
                // As the kernel's protected_fifos and protected_regular
                // have it: a pipe there would hold the writer for good, a
                // file there would pass root's picture to its owner.
                if ((S_ISFIFO(status->st_mode) || S_ISREG(status->st_mode)) &&
                    plantedInSharedFolder(status->st_uid))
                    throw FileError(FileError::Action::Write, m_path, EACCES,
                                    "it is a file that another user made in a shared folder");
                target.folder = std::move(m_folder);
                target.name = std::move(part);
                target.existing = status;
                target.throughLink = m_lastPartWasLink;
                return target;
            }
            if (!S_ISDIR(status->st_mode))
                fail(ENOTDIR);
            m_folder = openFolder(m_folder.get(), part.c_str());
            m_folderName.enter(part);
        }
        // A name such as "/" or ".", or a link to one: a folder, which the
        // writer refuses as such.
        target.existing = statusOf(".");
        target.folder = std::move(m_folder);
        target.name.assign(1, '.');
        return target;
    }

private:
    [[noreturn]] void fail(int errorNumber) const
    {
        throw FileError(FileError::Action::Write, m_path, errorNumber);
    }

    UniqueDescriptor openFolder(int folder, const char *name) const
    {
        // O_NOFOLLOW: a folder swapped for a link since it was looked at is
        // not entered.
        const int descriptor =
            ::openat(folder, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (descriptor < 0)
            fail(errno);
        return UniqueDescriptor(descriptor);
    }

    std::optional<struct stat> statusOf(const std::string &part) const
    {
        struct stat status
        {};
        if (::fstatat(m_folder.get(), part.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            return std::nullopt;
        return status;
    }

    // Whether a name that `owner` owns in the present folder was planted
    // there by another user: the folder is one that everyone may write to
    // and has the sticky bit, such as /tmp, and the name belongs to neither
    // the process's user nor the folder's owner.
    bool plantedInSharedFolder(uid_t owner) const
    {
        struct stat folder
        {};
        if (::fstat(m_folder.get(), &folder) != 0)
            fail(errno);
        const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
        return shared && owner != ::geteuid() && owner != folder.st_uid;
    }

    // Goes on along the link `part` of the present folder, if it may be
    // followed.
    void follow(const std::string &part, const struct stat &link, bool last)
    {
        if (++m_links > kMostLinks)
            fail(ELOOP);
        if (plantedInSharedFolder(link.st_uid))
            throw FileError(FileError::Action::Write, m_path, EACCES,
                            "it leads through a symbolic link that another user made in a "
                            "shared folder");

        std::string target(4096, '\0');
        const ssize_t length =
            ::readlinkat(m_folder.get(), part.c_str(), target.data(), target.size());
        if (length < 0)
            fail(errno);
        if (length == 0 || static_cast<std::size_t>(length) == target.size())
            fail(length == 0 ? ENOENT : ENAMETOOLONG);
        target.resize(static_cast<std::size_t>(length));

        std::deque<std::string> parts = PartsOf(target);
        m_left.insert(m_left.begin(), parts.begin(), parts.end());
        m_lastPartWasLink = last;
        if (target.front() == '/') {
            m_folder = openFolder(AT_FDCWD, "/");
            m_folderName = FolderName::root();
        }
    }

    const std::string &m_path;
    std::deque<std::string> m_left; // the parts still to walk
    UniqueDescriptor m_folder;      // the folder reached so far
    FolderName m_folderName;
    int m_links = 0;
    bool m_lastPartWasLink = false;
};

} // namespace

WriteTarget FindWriteTarget(const std::string &path)
{
    if (path.empty())
        throw FileError(FileError::Action::Write, path, ENOENT);
    return Walk(path).toTarget();
}

} // namespace quorastel
