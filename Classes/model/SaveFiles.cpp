#include "model/SaveFiles.h"

#include <fcntl.h>
#include <unistd.h>

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "model/SaveSchema.h"
#include "model/SaveSecrets.h"
#include "model/SqlConnection.h"

namespace fs = std::filesystem;

namespace save {
namespace {

// A full restaurant takes well under a megabyte.
constexpr std::size_t kMaxDatabaseSize = 16 << 20;
constexpr int kGzipWindowBits = 16 + MAX_WBITS;
constexpr int kDefaultMemoryLevel = 8;
constexpr const char* kJournal = "-journal";
constexpr const char* kLog = "-wal";
constexpr const char* kLogIndex = "-shm";
// The log's header, as SQLite writes it: a magic number whose last bit says the order of the checksums' bytes, the
// format's version, the page size, the count of restarts and two salts, all big-endian, then the header's checksum.
constexpr std::size_t kLogHeaderSize = 32;
constexpr std::uint32_t kLogMagic = 0x377f0682;
constexpr std::size_t kRestartsAt = 12;
constexpr std::size_t kSaltAt = 16;

bool fail(const char* action, const std::string& path) {
    stage::log("UTSaveGame => cannot %s %s: %s", action, path, std::strerror(errno));
    return false;
}

bool isPresent(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

bool syncToDisk(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return fail("open", path);
    const bool synced = ::fsync(file) == 0 || fail("sync", path);
    ::close(file);
    return synced;
}

std::uint32_t bigEndianAt(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

bool copyFile(const std::string& from, const std::string& to) {
    const auto bytes = getFileByName(from);
    return bytes && saveFile(*bytes, to);
}

// Opened by nobody else, a database keeps the index of its log in its own memory. The shared index is written even by
// a reader, and could make a sound file fail to read for want of space.
bool openAlone(SqlConnection& database) {
    return database.execute("PRAGMA locking_mode = EXCLUSIVE");
}

Condition inspectAlone(const std::string& path) {
    if (!isPresent(path)) return inspect(path);
    SqlConnection database(path, SqlConnection::kKeyed);
    return openAlone(database) ? inspect(database) : Condition::kUnreadable;
}

// A save keeps a log beside it. The draft is made to keep one before it takes the save's place: that changes the file,
// which could fail once it is the save.
bool keepsLog(const std::string& draft) {
    SqlConnection database(draft, SqlConnection::kKeyed);
    const auto mode = openAlone(database) ? database.query("PRAGMA journal_mode = WAL") : std::nullopt;
    return mode && !mode->empty() && mode->front().text("journal_mode") == "wal";
}

bool copyCompanion(const std::string& from, const std::string& to, const char* suffix) {
    return !isPresent(from + suffix) || copyFile(from + suffix, to + suffix);
}

// A copy, not a rename: were the process to die with no save in place, the next start would begin a new restaurant.
bool keepAside(const std::string& database) {
    std::string aside = database + ".damaged";
    for (int number = 2; isPresent(aside) || isPresent(aside + kJournal) || isPresent(aside + kLog); ++number) {
        aside = database + ".damaged" + std::to_string(number);
    }
    if (copyFile(database, aside) && copyCompanion(database, aside, kJournal) && copyCompanion(database, aside, kLog)) {
        return true;
    }
    removeDatabase(aside);
    return false;
}

bool isBufferContainsSalt(ByteView bytes, std::string_view marker) {
    return bytes.size() >= marker.size() && std::memcmp(bytes.data(), marker.data(), marker.size()) == 0;
}

}  // namespace

std::optional<Bytes> getFileByName(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    Bytes bytes(size);
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool saveFile(ByteView bytes, const std::string& path) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) return fail("create", path);
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        bytes = bytes.subspan(written);
    }
    const bool stored = (bytes.empty() && ::fsync(file) == 0) || fail("write", path);
    ::close(file);
    return stored;
}

void removeDatabase(const std::string& path) {
    for (const char* suffix : {"", kJournal, kLog, kLogIndex}) ::unlink((path + suffix).c_str());
}

bool settleLog(const std::string& path) {
    const std::string log = path + kLog;
    if (!isPresent(log) && !isPresent(path + kLogIndex)) return true;
    {
        // Closing the last connection removes the log as well.
        SqlConnection database(path, SqlConnection::kKeyed);
        if (openAlone(database)) database.execute("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    std::error_code error;
    if (isPresent(log) && fs::file_size(log, error) != 0) {
        stage::log("UTSaveGame => the log of %s cannot be copied into it", path);
        return false;
    }
    for (const char* suffix : {kLog, kLogIndex}) {
        if (::unlink((path + suffix).c_str()) != 0 && errno != ENOENT) return fail("remove the log of", path);
    }
    // Gone before anything takes the file's place, or an old log could come back beside a new file.
    return syncFolderOf(path);
}

bool syncFolderOf(const std::string& path) {
    return syncToDisk(fs::path(path).parent_path());
}

std::optional<LogHeader> readLogHeader(const std::string& database) {
    const int file = ::open((database + kLog).c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    std::uint8_t header[kLogHeaderSize];
    const bool whole = ::pread(file, header, sizeof header, 0) == static_cast<ssize_t>(sizeof header);
    ::close(file);
    if (!whole || (bigEndianAt(header) & ~1u) != kLogMagic) return std::nullopt;
    return LogHeader{.restarts = bigEndianAt(header + kRestartsAt), .salt = bigEndianAt(header + kSaltAt)};
}

std::optional<std::uint32_t> fileMarkOf(SqlConnection& database) {
    const auto mark = database.query("PRAGMA application_id");
    if (!mark || mark->empty()) return std::nullopt;
    return static_cast<std::uint32_t>(mark->front().integer64("application_id"));
}

// SQLite plays into a file whatever sound frames its log holds, and nothing in the log names the file: every save
// shares one key, so another save's frames read as sound too. So the store marks the file, through the log, before
// every copy of the log into it that the log outlives: the mark is the salt that the log's frames will carry from its
// next start on (SQLite adds one to it at each start). A file therefore bears the salt of its own log, or the next one
// when the log was copied into it and the process died before the log started afresh. A copy of the save from an
// earlier start of its log, or another save, bears another (by chance, one in two billion). This cannot be told of a
// log that has never been started afresh, whose salt is random, nor of a file that bears no mark, as earlier versions
// left them: those are played in, as before.
bool hasForeignLog(const std::string& database) {
    const auto log = readLogHeader(database);
    if (!log || log->restarts == 0) return false;
    SqlConnection alone(database, SqlConnection::kKeyed, SqlConnection::kFileAlone);
    const auto mark = fileMarkOf(alone);
    return mark && *mark != 0 && *mark != log->salt && *mark != log->salt + 1;
}

bool setLogAside(const std::string& database) {
    const std::string aside = database + kForeignLogSuffix;
    if (::rename((database + kLog).c_str(), aside.c_str()) != 0) return fail("set aside the log of", database);
    if (::unlink((database + kLogIndex).c_str()) != 0 && errno != ENOENT) {
        return fail("remove the log index of", database);
    }
    return syncFolderOf(database);
}

ScratchFile::ScratchFile(std::string path) : path_(std::move(path)) {
    removeDatabase(path_);
}

ScratchFile::~ScratchFile() {
    removeDatabase(path_);
}

std::string draftPathOf(const std::string& database) {
    return database + ".new";
}

bool replaceWithDraft(const std::string& database) {
    const std::string draft = draftPathOf(database);
    const Condition condition = inspect(draft);
    if (condition == Condition::kUnreadable || condition == Condition::kEmpty || !keepsLog(draft) ||
        !syncToDisk(draft)) {
        return false;
    }

    // Inspecting the old file also rolls back what a crash left half-written. A sound file's log goes into it first, so
    // that the file alone holds the save from then on; one that cannot be read is kept aside with its log. A journal or
    // log that is still there afterwards must go, or SQLite would play it into the new file.
    const bool settled = settleLog(database);
    if (inspectAlone(database) == Condition::kUnreadable ? !keepAside(database) : !settled) return false;
    for (const char* suffix : {kJournal, kLog, kLogIndex}) {
        if (::unlink((database + suffix).c_str()) != 0 && errno != ENOENT) {
            return fail("remove the journal of", database);
        }
    }

    if (::rename(draft.c_str(), database.c_str()) != 0) return fail("replace", database);
    // The new file is in place whether or not this succeeds.
    syncToDisk(fs::path(database).parent_path());
    return true;
}

std::optional<Bytes> packCloudFile(ByteView database) {
    z_stream stream{};
    if (database.size() > kMaxDatabaseSize || deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits,
                                                           kDefaultMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
        return std::nullopt;
    }
    const std::string_view marker = cloudMarker();
    Bytes file(marker.size() + deflateBound(&stream, database.size()));
    std::ranges::copy(marker, file.begin());

    stream.next_in = database.data();
    stream.avail_in = database.size();
    stream.next_out = file.data() + marker.size();
    stream.avail_out = file.size() - marker.size();
    const int status = deflate(&stream, Z_FINISH);
    file.resize(marker.size() + stream.total_out);
    deflateEnd(&stream);
    if (status != Z_STREAM_END) return std::nullopt;
    return file;
}

std::optional<Bytes> unpackCloudFile(ByteView file) {
    z_stream stream{};
    if (file.size() > kMaxDatabaseSize || !isBufferContainsSalt(file, cloudMarker()) ||
        inflateInit2(&stream, kGzipWindowBits) != Z_OK) {
        return std::nullopt;
    }
    const ByteView zipped = file.subspan(cloudMarker().size());
    stream.next_in = zipped.data();
    stream.avail_in = zipped.size();

    constexpr std::size_t kStep = 64 << 10;
    Bytes database;
    int status = Z_OK;
    while (status == Z_OK && stream.total_out <= kMaxDatabaseSize) {
        database.resize(stream.total_out + kStep);
        stream.next_out = database.data() + stream.total_out;
        stream.avail_out = kStep;
        status = inflate(&stream, Z_NO_FLUSH);
    }
    database.resize(stream.total_out);
    const bool complete = status == Z_STREAM_END && stream.avail_in == 0 && database.size() <= kMaxDatabaseSize;
    inflateEnd(&stream);
    if (!complete) return std::nullopt;
    return database;
}

bool isFolderName(const std::string& account) {
    constexpr std::string_view kForbidden("/\\\0", 3);
    // What the game itself writes beside the accounts' folders, in the profile's own folder.
    static const bool reserved = [] {
        for (const char* name :
             {kDatabaseName, kUploadCopyName, kDownloadCopyName, kSharedPictureName, kRefusedCloudName}) {
            stage::files::reserveName(name);
        }
        stage::files::reserveName(std::string(kDatabaseName) + kForeignLogSuffix);
        return true;
    }();
    return reserved && !account.empty() && account.size() <= NAME_MAX && account != "." && account != ".." &&
           account.find_first_of(kForbidden) == account.npos && !stage::files::isReservedName(account);
}

}  // namespace save
