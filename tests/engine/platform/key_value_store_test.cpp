/*
 * Checks that saved values survive restarts, kills, damaged files, full or read-only disks and a
 * second game on the same folder. A store is opened, changed and destroyed in a scope of its own,
 * and a fresh one then reads back what reached the disk. Whatever would affect the whole process,
 * such as a file size limit, a change of user or a kill, happens in a forked child, whose exit
 * status carries the outcome of its checks back to the parent. `log` records the errors a store
 * reports, and a child works on its own copy of it.
 */
#include "engine/platform/key_value_store.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/core/file.h"
#include "engine/core/log.h"
#include "engine/core/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The user id that Linux systems customarily give to nobody, an account without rights of its own.
constexpr uid_t kNobody = 65534;

/// Runs `work` in a child process, which ends without any clean-up and tells whether its checks held.
pid_t inAnotherProcess(const std::function<void()>& work) {
    const pid_t child = fork();
    if (child != 0) return child;
    work();
    // A failed check in the child marks only the child's copy of the test, so the parent learns of
    // it through this status. Ending here also keeps the child from destroying its copy of the
    // fixture, whose temporary folder the parent still uses. A failure from before the fork is
    // inherited and counts as well.
    _exit(testing::Test::HasFailure() ? 1 : 0);
}

// The raw wait status: 0 only if the child exited with 0, so a crash or a signal shows as well. It
// stays -1 if the wait itself fails.
int statusOf(pid_t child) {
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

/// To this process, no file can grow beyond `bytes`.
void limitDisk(rlim_t bytes) {
    // By default this signal kills a process that writes past the limit. Ignored, it lets the
    // write fail with an error instead, much as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is set. The hard one stays unlimited so that the same process can lift
    // the limit again.
    const rlimit limit{bytes, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
}

/// A disk of the process's own: a small filesystem mounted on `where`, which no other process sees. Without
/// the right to mount one, a limit on the size of files stands in for it when it is full.
class SmallDisk {
public:
    explicit SmallDisk(const fs::path& where) : filler_(where / "filler") {
        // The order counts: first a mount namespace of its own, then all mounts made private so
        // that nothing spreads back to the parent, and only then the new disk. If any step fails,
        // `mounted_` stays false and the size limit takes over. The mount ends with the process,
        // so nothing unmounts it.
        mounted_ = unshare(CLONE_NEWNS) == 0 &&
                   mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   mount("tmpfs", where.c_str(), "tmpfs", 0, "size=1m") == 0;
    }

    /// Until `room` bytes are left, or in place of a disk of its own, none.
    void fill(off_t room = 0) const {
        if (!mounted_) return limitDisk(0);
        const int file = open(filler_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const std::string chunk(4096, 'x');
        // Each size is written until it no longer fits, then halved, from 4096 down to 1, so that
        // not even a few bytes are left over.
        for (std::size_t size = chunk.size(); size > 0; size /= 2) {
            while (write(file, chunk.data(), size) == static_cast<ssize_t>(size)) continue;
        }
        // Cutting the filler shortens it by `room` and frees that much again. The maximum keeps
        // the length from going below zero.
        ftruncate(file, std::max<off_t>(lseek(file, 0, SEEK_END) - room, 0));
        close(file);
    }

    void makeRoom() const {
        if (!mounted_) return limitDisk(RLIM_INFINITY);
        fs::remove(filler_);
    }

private:
    fs::path filler_;
    bool mounted_ = false;
};

// In whatever order the system lists them, so compare without regard to order.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

/// What a reader of SQLite files other than the game, such as the command-line tool, prints for `sql`: a line
/// a row, columns between bars. Or the error that it meets.
std::string readByAnotherTool(const fs::path& file, const std::string& sql) {
    sqlite3* database = nullptr;
    // May also create the file, which lets a test build a save from plain SQL.
    sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::string printed;
    // SQLite takes a plain function pointer, so the lambda captures nothing and gets the text
    // through its first argument. Returning anything but 0 would stop the query.
    const auto print = [](void* printed, int columns, char** row, char**) {
        auto& text = *static_cast<std::string*>(printed);
        for (int column = 0; column < columns; ++column) {
            text += fmt::format("{}{}", column == 0 ? (text.empty() ? "" : "\n") : "|",
                                row[column] ? row[column] : "");
        }
        return 0;
    };
    if (sqlite3_exec(database, sql.c_str(), print, &printed, nullptr) != SQLITE_OK) {
        // The message belongs to the connection, so it is copied before the close. It replaces any
        // rows printed before the error.
        printed = sqlite3_errmsg(database);
    }
    sqlite3_close(database);
    return printed;
}

struct StoreTest : testing::Test {
    LogRecorder log;
    TempFolder temp;
    // The space, # and ? have a meaning in a URI, so a path passed on as one without escaping
    // would lead to another file.
    fs::path folder = temp.path() / "data #1?";
    fs::path file = folder / "save.db";

    // The store lives only until the end of the statement, so the value is written and the folder
    // free again on return. A store left open would make the next one fail as a second game.
    void saveMoney(int money) { KeyValueStore(folder).setInt("money", money); }
    int savedMoney() { return KeyValueStore(folder).getInt("money"); }
};

TEST_F(StoreTest, KeepsEachTypeAcrossRunsAndTellsAWrongOne) {
    // Three bytes, the zero and six bytes make 10. Without the length the string would end at the
    // zero.
    const std::string text("四\0车道", 10);
    {
        KeyValueStore store(folder);
        store.setInt("int", -7);
        store.setFloat("float", 0.1f);
        store.setString("text", text);
        store.setString("digits", "12");
        store.setInt("gone", 1);
        // Ends the frame, so that the removal below comes after the value was handed over and has
        // to undo it.
        store.endFrame();
        store.remove("gone");
    }
    {
        // Goes beneath the store to write numbers that its setters cannot take: 2^31 is one more
        // than the largest `int`, and 1e300 is far beyond `float`.
        SaveFile byHand(folder);
        byHand.load();
        byHand.write({{"huge", std::int64_t{1} << 31}, {"vast", 1e300}});
    }
    const KeyValueStore store(folder);
    EXPECT_EQ(store.getInt("int"), -7);
    EXPECT_EQ(store.getFloat("float"), 0.1f);
    EXPECT_EQ(store.getString("text"), text);
    EXPECT_FALSE(store.has("gone"));
    // A value of the wrong kind counts as present, yet it is not converted, not even the text
    // "12".
    for (const char* key : {"float", "digits", "huge"}) {
        EXPECT_TRUE(store.has(key));
        EXPECT_EQ(store.tryGetInt(key), std::nullopt) << key;
    }
    EXPECT_EQ(store.getFloat("vast", 5), 5);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(StoreTest, AKillLeavesEachFrameWholeOrAbsent) {
    constexpr int kKeys = 40;
    int frames = 0;
    for (int round = 0; round < 20; ++round) {
        // Tells the parent when the first frame is finished. Nothing is sent; the child closing
        // its end is the signal.
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t game = inAnotherProcess([&] {
            KeyValueStore store(folder);
            // Counts on from the last frame found on disk, so a higher number proves that this
            // round wrote something.
            for (int frame = frames + 1;; ++frame) {
                for (int key = 0; key < kKeys; ++key) store.setInt(std::to_string(key), frame);
                frame % 7 == 0 ? store.save() : store.endFrame();
                if (frame == frames + 1) close(started[1]);
            }
        });
        // The parent must close its own copy of the writing end, or the read below would never see
        // the end and would wait forever.
        close(started[1]);
        char nothing = 0;
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        // From 0 to about 2.6 milliseconds, so that the kills land at different points of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 137));
        kill(game, SIGKILL);
        // Waits until the killed process is really gone, and its hold on the folder with it,
        // before the store is opened here.
        statusOf(game);

        const KeyValueStore store(folder);
        ASSERT_GT(store.getInt("0"), frames);
        frames = store.getInt("0");
        // Each frame gives all the keys the same number, so two different ones would mean half a
        // frame.
        for (int key = 1; key < kKeys; ++key) ASSERT_EQ(store.getInt(std::to_string(key)), frames);
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(StoreTest, SetsEachDamagedSaveAsideUntouched) {
    saveMoney(500);
    const std::string sound = readFile(file);
    std::string logged = sound.substr(0, sound.size() / 2);  // As if written with a log beside it.
    // Bytes 18 and 19 of an SQLite header say how the file is written and read; 2 stands for a
    // write-ahead log.
    logged[18] = logged[19] = 2;
    // In turn: no database at all, one cut in half, the same half marked as having a log, and one
    // whose first 4096 bytes are whole while the rest is overwritten.
    const std::string damaged[] = {std::string(5000, 'x'), sound.substr(0, sound.size() / 2), logged,
                                   sound.substr(0, 4096) + std::string(sound.size() - 4096, '\x7F')};
    int number = 0;
    for (const std::string& bytes : damaged) {
        writeFile(file, bytes);
        // Opening the store is what sets the file aside, and the game starts with nothing saved.
        EXPECT_EQ(savedMoney(), 0);
        EXPECT_EQ(readFile(fmt::format("{}.damaged-{}", file.string(), ++number)), bytes);
        // Emptied each time, so that a round sees only its own error.
        EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("damaged")));
    }
    saveMoney(7);
    EXPECT_EQ(savedMoney(), 7);
    // Nothing but the saves themselves: no log or index of the game's own making beside any.
    EXPECT_THAT(namesIn(folder),
                UnorderedElementsAre("save.db", "save.lock", "save.db.damaged-1", "save.db.damaged-2",
                                     "save.db.damaged-3", "save.db.damaged-4"));
}

TEST_F(StoreTest, ADiskThatFillsGetsOneErrorAndTheWritesFollowWhenThereIsRoom) {
    saveMoney(500);
    const auto play = [&](bool roomReturns) {
        return statusOf(inAnotherProcess([&] {
            KeyValueStore store(folder);
            // Set only after the store has opened, so the disk fills during play. Three failing
            // frames must still give a single error.
            limitDisk(0);
            for (int money : {1, 2, 3}) {
                store.setInt("money", money);
                store.endFrame();
                store.save();
            }
            limitDisk(RLIM_INFINITY);
            // The store itself goes on with the newest value although none of them reached the
            // disk.
            EXPECT_EQ(store.getInt("money"), 3);
            EXPECT_THAT(log.errors, ElementsAre(HasSubstr("progress cannot be saved")));
            if (roomReturns) store.save();
            // Leaves without destroying the store, so it gets no last chance to write. What the
            // parent finds comes from the explicit save alone: 500 without it, 3 with it.
            _exit(HasFailure());
        }));
    };
    EXPECT_EQ(play(false), 0);
    EXPECT_EQ(savedMoney(), 500);
    EXPECT_EQ(play(true), 0);
    EXPECT_EQ(savedMoney(), 3);
}

TEST_F(StoreTest, ADiskThatIsFullOrReadOnlyAtLaunchStillGivesTheEarlierSave) {
    const std::function<void()> fill = [] { limitDisk(0); };
    const std::function<void()> protect = [&] {
        // Once the child has become another user, it still has to get through the temporary folder
        // to reach the save.
        chmod(temp.path().c_str(), 0755);
        chmod(file.c_str(), 0444);
        chmod(folder.c_str(), 0555);
        // Permissions do not bind the superuser, so the child gives up that right, after the modes
        // are set.
        if (getuid() == 0 && setuid(kNobody) != 0) ADD_FAILURE() << "the superuser can write anywhere";
    };
    for (const auto& obstruct : {fill, protect}) {
        saveMoney(500);
        const pid_t game = inAnotherProcess([&] {
            obstruct();
            // The store is destroyed within this call, so an error from its closing would be in
            // the log as well when that is checked.
            const int money = [&] {
                KeyValueStore store(folder);
                const int earlier = store.getInt("money");
                store.setInt("money", 1);
                store.endFrame();
                return earlier;
            }();
            // The limit holds for any ordinary file, also one that the test's output is sent to,
            // so it is lifted before a failing check has to print.
            limitDisk(RLIM_INFINITY);
            EXPECT_EQ(money, 500);
            EXPECT_THAT(log.errors, ElementsAre(HasSubstr("progress cannot be saved")));
        });
        EXPECT_EQ(statusOf(game), 0);
        // The parent needs the modes back to save again in the next round and to clear the folder
        // away.
        chmod(folder.c_str(), 0755);
        chmod(file.c_str(), 0644);
        EXPECT_EQ(savedMoney(), 500);
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(StoreTest, AFullDiskIsCalledSoAndLeavesTheSaveReadableToAnyone) {
    // Full, and nearly: room for the few bytes of a change to the log, none for its index.
    for (const off_t room : {0, 16 << 10}) {
        const pid_t game = inAnotherProcess([&] {
            const SmallDisk disk(temp.path());
            // Without a mounted disk the folder from the round before is still there.
            fs::remove_all(folder);
            saveMoney(500);
            disk.fill(room);
            // Each launch reports the failure once, hence the same line twice, and neither may
            // harm the 500 that was saved before the disk filled.
            for (int launch = 0; launch < 2; ++launch) {
                KeyValueStore store(folder);
                EXPECT_EQ(store.getInt("money"), 500);
                store.setInt("money", 600);
                store.endFrame();
            }
            const std::string line =
                fmt::format("progress cannot be saved to {}: the disk is full", file.string());
            EXPECT_THAT(log.errors, ElementsAre(line, line));
            EXPECT_THAT(namesIn(folder), UnorderedElementsAre("save.db", "save.lock"));
            // Still with no room on the disk, so the save has to be readable without anything
            // being written beside it.
            EXPECT_EQ(readByAnotherTool(file, "SELECT value FROM kv WHERE key = 'money'"), "500");
            disk.makeRoom();
            saveMoney(600);
            EXPECT_EQ(savedMoney(), 600);
        });
        EXPECT_EQ(statusOf(game), 0) << room;
    }
}

TEST_F(StoreTest, ASaveThatTakesNoChangesIsToldOfAtLaunchAndKeptAsItIs) {
    const struct {
        const char* name;
        const char* sql;
    } saves[] = {
        {"a view",
         "CREATE TABLE rows(key TEXT PRIMARY KEY, value); INSERT INTO rows VALUES('money', 500);"
         "CREATE VIEW kv AS SELECT * FROM rows"},
        {"integers only",
         "CREATE TABLE kv(key TEXT PRIMARY KEY, value INTEGER) STRICT;"
         "INSERT INTO kv VALUES('money', 500)"},
        {"numbers only",
         "CREATE TABLE kv(key TEXT PRIMARY KEY, value CHECK(typeof(value) <> 'text'));"
         "INSERT INTO kv VALUES('money', 500)"},
        {"a trigger that refuses",
         "CREATE TABLE kv(key TEXT PRIMARY KEY, value); INSERT INTO kv VALUES('money', 500);"
         "CREATE TRIGGER frozen BEFORE INSERT ON kv BEGIN SELECT RAISE(ABORT, 'frozen'); END"},
    };
    for (const auto& save : saves) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        // An empty answer means that the statements ran without an error.
        EXPECT_EQ(readByAnotherTool(file, save.sql), "");
        {
            KeyValueStore store(folder);
            EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("progress cannot be saved")))
                << save.name;
            EXPECT_EQ(store.getInt("money"), 500) << save.name;
            // Even where this number would fit, as in the table for integers only, the save stays
            // as it was. There is no second error on closing either.
            store.setInt("money", 600);
        }
        EXPECT_THAT(std::exchange(log.errors, {}), IsEmpty()) << save.name;
        EXPECT_EQ(readByAnotherTool(file, "SELECT key, value FROM kv"), "money|500") << save.name;
        EXPECT_THAT(namesIn(folder), UnorderedElementsAre("save.db", "save.lock")) << save.name;
    }
}

TEST_F(StoreTest, AGameThatMayNotListTheFolderIsStillKeptFromAGameThereAndOnlyReadsWhereItCannotLock) {
    // The second game, another user, may make files in the folder but not list it, so that it cannot lock
    // the folder itself. Either it meets the first game's hold on the lock file, or it may not open that file
    // either and so cannot keep out a third game.
    const struct {
        const char* name;
        bool lockFileIsItsOwn;
        const char* complaint;
    } kCases[] = {
        {"meets the first game", true, "another game is already using the data folder"},
        {"can lock nothing", false, "the data folder cannot be locked against a second game"},
    };
    for (const auto& row : kCases) {
        fs::remove_all(folder);
        saveMoney(500);
        {
            const KeyValueStore first(folder);
            // Lets the other user through to the data folder.
            chmod(temp.path().c_str(), 0755);
            if (getuid() == 0) {
                // The files are listed and handed over before the folder's mode changes, as an
                // ordinary user could not list it afterwards. In the second case the lock file
                // stays with the superuser.
                for (const auto& entry : fs::directory_iterator(folder)) {
                    if (row.lockFileIsItsOwn || entry.path().filename() != "save.lock") {
                        chown(entry.path().c_str(), kNobody, kNobody);
                    }
                }
                chown(folder.c_str(), kNobody, kNobody);
            }
            if (!row.lockFileIsItsOwn) chmod((folder / "save.lock").c_str(), 0);
            // Writing and entering are allowed, listing is not.
            chmod(folder.c_str(), 0300);
            const pid_t second = inAnotherProcess([&] {
                // The group has to go first, because the process may no longer change it once it
                // has given up the superuser's id.
                if (getuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
                    ADD_FAILURE() << "still the superuser";
                }
                // Two outcomes are accepted, a refusal or a store that only reads, and either must
                // carry the row's complaint. In the second the save is read, but neither the new
                // value nor the `save` reaches the file.
                try {
                    KeyValueStore store(folder);
                    EXPECT_EQ(store.getInt("money"), 500) << row.name;
                    store.setInt("money", 600);
                    store.save();
                } catch (const Error& refusal) {
                    EXPECT_THAT(refusal.what(), HasSubstr(row.complaint)) << row.name;
                    return;
                }
                EXPECT_THAT(log.errors, ElementsAre(HasSubstr(row.complaint))) << row.name;
            });
            EXPECT_EQ(statusOf(second), 0) << row.name;
            // Gives the parent back the right to list the folder, so that it can be cleared for
            // the next row.
            chmod(folder.c_str(), 0755);
        }
        EXPECT_EQ(savedMoney(), 500) << row.name;
    }
}

TEST_F(StoreTest, RefusesASecondGameOnTheSameFolder) {
    KeyValueStore first(folder);
    // The parent's store stays open throughout, so the child has to be turned away. The exception
    // is checked in the child and reaches the parent as its exit status.
    const pid_t second = inAnotherProcess([&] {
        EXPECT_THAT([&] { savedMoney(); }, testing::ThrowsMessage<Error>(HasSubstr("another game")));
    });
    EXPECT_EQ(statusOf(second), 0);
}

}  // namespace
}  // namespace engine
