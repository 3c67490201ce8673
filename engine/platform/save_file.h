// The file behind the key-value store: "save.db" in the data folder, an SQLite database with the one table
// kv(key TEXT PRIMARY KEY, value). Its owner has the folder to itself. While it is open, commits go to a
// write-ahead log; between games the file stands alone, so that any reader can open it on a full disk too.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

/// The first kind stands for no usable value.
using StoredValue = std::variant<std::monostate, std::int64_t, double, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

class SaveFile {
public:
    /// A folder that another game is using is an Error. One that cannot be locked is only read, since a
    /// second game could not be kept out of it.
    explicit SaveFile(const std::filesystem::path& dataFolder);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    const std::filesystem::path& path() const { return path_; }

    /// Opens the file and reads it. A damaged one is set aside under another name and an empty one begun. One
    /// that cannot be written, or that refuses a change tried and undone here, is only read.
    StoredValues load();

    /// One transaction, which does not wait for the disk; a change to no value removes its key. A refusal is
    /// an Error and leaves the file as it was.
    void write(const StoredValues& changes);

    /// Waits until everything written is on the disk. A refusal is an Error.
    void flush();

private:
    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    static Connection connect(const std::string& name, int flags);
    StoredValues openForWriting();
    StoredValues readWithoutWriting() const;
    void setAside(std::string_view damage) const;

    /// Turns a sound save back to a file on its own, as it is between games, once an opening that turned it
    /// to a write-ahead log has met a refusal.
    void leaveAtRest() const;

    /// A log with no commit in it, which an opening that the disk refused leaves behind with its index, goes:
    /// a reader that found them would need room to rebuild them. Only the holder of the folder's lock may.
    void removeEmptyLog() const;
    sqlite3* writable() const;

    std::filesystem::path path_;
    /// The file beside the save that a game locks where it cannot lock the folder. It holds nothing.
    static constexpr const char* kLockName = "save.lock";

    int folderLock_ = -1;  ///< File descriptors; neither while the folder is not this game's to write.
    int fileLock_ = -1;
    Connection database_{nullptr, nullptr};
    std::string whyReadOnly_;
    bool flushed_ = false;
};

}  // namespace engine
