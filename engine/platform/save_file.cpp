#include "engine/platform/save_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace engine {
namespace {

/// The file's content is at fault, not the disk.
struct Damage : Error {
    using Error::Error;
};

/// Whether the disk had no room for a write that `result` reports. A file that may grow no further is the
/// same to the player.
bool diskIsFull(sqlite3* database, int result) {
    const int kind = result & 0xFF;
    if (kind == SQLITE_FULL) return true;
    if (kind != SQLITE_IOERR && kind != SQLITE_CANTOPEN) return false;
    const int cause = sqlite3_system_errno(database);
    return cause == ENOSPC || cause == EDQUOT || cause == EFBIG;
}

void check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        throw Damage(sqlite3_errmsg(database));
    }
    if (diskIsFull(database, result)) throw Error("the disk is full");
    throw Error(sqlite3_errmsg(database));
}

void run(sqlite3* database, const char* sql) {
    check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        check(database, sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int, std::monostate) {}
    void bind(int slot, std::int64_t value) { check(database_, sqlite3_bind_int64(statement_, slot, value)); }
    void bind(int slot, double value) { check(database_, sqlite3_bind_double(statement_, slot, value)); }
    void bind(int slot, const std::string& text) {
        check(database_,
              sqlite3_bind_text64(statement_, slot, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// Whether there is another row. After the last, the statement can run again.
    bool step() {
        const int result = sqlite3_step(statement_);
        check(database_, result);
        if (result == SQLITE_DONE) sqlite3_reset(statement_);
        return result == SQLITE_ROW;
    }

    std::string text(int column) const {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement_, column)) : std::string();
    }

    StoredValue value(int column) const {
        const int type = sqlite3_column_type(statement_, column);
        if (type == SQLITE_INTEGER) return std::int64_t{sqlite3_column_int64(statement_, column)};
        if (type == SQLITE_FLOAT) return sqlite3_column_double(statement_, column);
        return type == SQLITE_TEXT ? StoredValue(text(column)) : StoredValue();
    }

private:
    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

StoredValues readAll(sqlite3* database) {
    if (Statement verdict(database, "PRAGMA integrity_check(1)"); verdict.step() && verdict.text(0) != "ok") {
        throw Damage("its pages do not fit together");
    }
    StoredValues values;
    if (!Statement(database, "SELECT 1 FROM sqlite_schema").step()) return values;
    Statement rows(database, "SELECT key, value FROM kv");
    while (rows.step()) values[rows.text(0)] = rows.value(1);
    return values;
}

/// Tries each kind of change that the store makes, in a transaction that is then undone: a new key of each
/// type, a removal, and every row written again. A save whose table refuses one is told of at launch, not
/// when a race's result is lost. That is a refusal, not damage: the save is read and kept as it is.
void tryChanges(sqlite3* database) {
    run(database, "BEGIN IMMEDIATE");
    try {
        Statement put(database, "INSERT OR REPLACE INTO kv(key, value) VALUES('', ?1)");
        const StoredValue kinds[] = {std::int64_t{1}, 0.5, std::string("text")};
        for (const StoredValue& kind : kinds) {
            std::visit([&](const auto& held) { put.bind(1, held); }, kind);
            put.step();
        }
        run(database,
            "DELETE FROM kv WHERE key = '';"
            "INSERT OR REPLACE INTO kv(key, value) SELECT key, value FROM kv");
    } catch (const Error& refusal) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw Error(refusal.what());
    }
    run(database, "ROLLBACK");
}

std::string uriOf(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char letter : file.string()) uri += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    return uri;
}

}  // namespace

SaveFile::SaveFile(const std::filesystem::path& dataFolder) : path_(dataFolder / "save.db") {
    std::error_code unmade;
    std::filesystem::create_directories(dataFolder, unmade);
    // Two locks, each taken where it can be: the folder itself, which a game that may not list the folder
    // cannot open, and a file in it, which a game that may not write there cannot make. Whichever one a game
    // holds, a second game meets it; only a game that holds neither cannot keep a second one out.
    const auto lock = [&](int& held, const std::filesystem::path& what, int flags) {
        held = open(what.c_str(), flags | O_CLOEXEC, 0600);
        if (held >= 0 && flock(held, LOCK_EX | LOCK_NB) == 0) return 0;
        const int cause = errno;
        if (held >= 0) close(std::exchange(held, -1));
        if (cause != EWOULDBLOCK) return cause;
        if (folderLock_ >= 0) close(std::exchange(folderLock_, -1));
        fail("another game is already using the data folder {}", dataFolder.string());
    };
    const int folderRefused = lock(folderLock_, dataFolder, O_RDONLY | O_DIRECTORY);
    const int fileRefused = lock(fileLock_, dataFolder / kLockName, O_RDWR | O_CREAT);
    if (folderLock_ >= 0 || fileLock_ >= 0) return;
    // Unlocked, a second game could not be kept out, and each would write over the other's progress. So
    // this one only reads.
    whyReadOnly_ = unmade ? fmt::format("the data folder cannot be made ({})", unmade.message())
                          : fmt::format("the data folder cannot be locked against a second game ({}; {})",
                                        std::strerror(folderRefused), std::strerror(fileRefused));
}

SaveFile::~SaveFile() {
    // At rest the save is a file on its own, which any reader can open without making room for a log beside
    // it: on a full disk too.
    if (database_) sqlite3_exec(database_.get(), "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    database_.reset();
    if (folderLock_ >= 0) close(folderLock_);
    if (fileLock_ >= 0) close(fileLock_);
}

SaveFile::Connection SaveFile::connect(const std::string& name, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags | SQLITE_OPEN_URI, nullptr);
    Connection database(opened, sqlite3_close);
    check(opened, result);
    // Until the file has proved sound, closing it must not fold the log into it.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return database;
}

StoredValues SaveFile::load() {
    if (folderLock_ < 0 && fileLock_ < 0) return readWithoutWriting();
    try {
        try {
            return openForWriting();
        } catch (const Damage& damage) {
            setAside(damage.what());
            return openForWriting();
        }
    } catch (const std::exception& refusal) {
        whyReadOnly_ = refusal.what();
        StoredValues values = readWithoutWriting();
        removeEmptyLog();
        return values;
    }
}

StoredValues SaveFile::openForWriting() {
    Connection database = connect(uriOf(path_), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    StoredValues values = readAll(database.get());
    try {
        // A commit only appends to the write-ahead log. All waiting for the disk is left to `flush`.
        run(database.get(),
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0;"
            "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value)");
        tryChanges(database.get());
    } catch (const Error&) {
        // The file has proved sound: it is left as it is between games.
        database.reset();
        removeEmptyLog();  // Its index may hold what little room the disk had.
        leaveAtRest();
        throw;
    }
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    database_ = std::move(database);
    return values;
}

StoredValues SaveFile::readWithoutWriting() const {
    // The first way also sees a log that a killed game left; the second needs no file beside the save.
    for (const char* way : {"?mode=ro", "?immutable=1"}) {
        try {
            return readAll(connect(uriOf(path_) + way, SQLITE_OPEN_READONLY).get());
        } catch (const Error&) {
            continue;
        }
    }
    return {};
}

void SaveFile::setAside(std::string_view damage) const {
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", path_.string(), number);
    }
    removeEmptyLog();
    // A log that holds commits goes along, as does a journal that would undo a half-made one. The log's
    // index is never kept: any reader rebuilds it from the log.
    std::error_code ignored;
    std::filesystem::remove(path_.string() + "-shm", ignored);
    for (const char* suffix : {"-wal", "-journal", ""}) {
        const std::string file = path_.string() + suffix;
        if (std::filesystem::exists(file)) std::filesystem::rename(file, aside + suffix);
    }
    logError(fmt::format("the save is damaged ({}); it is kept as {} and a new one begins", damage, aside));
}

void SaveFile::leaveAtRest() const {
    try {
        // With the lock held alone, the log's index lives in memory: a disk without room for it still takes
        // the few bytes that the change back needs, as it took those of the change to the log.
        const Connection database = connect(uriOf(path_), SQLITE_OPEN_READWRITE);
        run(database.get(), "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = DELETE");
    } catch (const Error&) {
        // A disk that refuses even that leaves the file as it was.
    }
}

void SaveFile::removeEmptyLog() const {
    // Its header alone, or less, holds no commit.
    constexpr std::uintmax_t kLogHeaderBytes = 32;
    const std::filesystem::path log = path_.string() + "-wal";
    std::error_code absent;
    const std::uintmax_t bytes = std::filesystem::file_size(log, absent);
    if (!absent && bytes > kLogHeaderBytes) return;
    std::filesystem::remove(log, absent);
    std::filesystem::remove(path_.string() + "-shm", absent);
}

sqlite3* SaveFile::writable() const {
    if (!database_) throw Error(whyReadOnly_);
    return database_.get();
}

void SaveFile::write(const StoredValues& changes) {
    sqlite3* database = writable();
    try {
        run(database, "BEGIN IMMEDIATE");
        Statement put(database, "INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)");
        Statement erase(database, "DELETE FROM kv WHERE key = ?1");
        for (const auto& [key, value] : changes) {
            Statement& change = std::holds_alternative<std::monostate>(value) ? erase : put;
            change.bind(1, key);
            std::visit([&](const auto& held) { change.bind(2, held); }, value);
            change.step();
        }
        run(database, "COMMIT");
        flushed_ = false;
    } catch (const Error&) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SaveFile::flush() {
    if (flushed_) return;
    // The first commit after a checkpoint starts the log afresh and waits for the disk. Rewriting the version
    // is that commit, so that no frame has to make it.
    run(writable(), "PRAGMA wal_checkpoint; PRAGMA user_version = 1");
    flushed_ = true;
}

}  // namespace engine
