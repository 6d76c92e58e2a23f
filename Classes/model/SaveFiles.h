// File work of the save store: whole-file reads and writes, drafts that replace a save in one step, and the packing of
// the cloud-save file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class SqlConnection;

namespace save {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline constexpr const char* kDatabaseName = "save.db";
// The plain copy that exists only while a cloud-save file is made, and the one that earlier versions of the game made
// while they restored one. A crash may have left either behind.
inline constexpr const char* kUploadCopyName = "readyToUpLoad.db";
inline constexpr const char* kDownloadCopyName = "unzippedFile";
// The picture that sharing leaves in the profile's folder.
inline constexpr const char* kSharedPictureName = "shareImage.jpg";
// The last cloud-save file that could not be used, as it came.
inline constexpr const char* kRefusedCloudName = "cloudSave.refused";
// Added to a save's name for the last log found beside it that was not its own.
inline constexpr const char* kForeignLogSuffix = ".foreign-log";

std::optional<Bytes> getFileByName(const std::string& path);
// Readable by its owner alone, and on the disk when this returns true.
bool saveFile(ByteView bytes, const std::string& path);
// Also removes the journal files that SQLite keeps beside it.
void removeDatabase(const std::string& path);
// Copies the write-ahead log of a database into it and removes the log, so that the file alone holds the database and
// can be read, copied or replaced as a whole. No connection may have it open. False when the log could not be copied,
// as when the file cannot be read.
bool settleLog(const std::string& path);
// Makes the removal of a file beside this one survive a power cut.
bool syncFolderOf(const std::string& path);

// What the write-ahead log beside a database says of itself in its header, which the cipher leaves plain: how often it
// has been started afresh, and the salt of its frames, which goes up by one each time. Empty when there is no log, or
// none that SQLite would read.
struct LogHeader {
    std::uint32_t restarts = 0;
    std::uint32_t salt = 0;
};
std::optional<LogHeader> readLogHeader(const std::string& database);
// The mark that the store leaves in a save, through its log, before the log is copied into it: the salt of the log's
// next start (SaveLog::markFile). 0 for a file that bears none.
std::optional<std::uint32_t> fileMarkOf(SqlConnection& database);
// Whether the log beside a save that nobody has open is surely not its own, and would mix another state into it.
bool hasForeignLog(const std::string& database);
// Moves the log beside a save to the save's name and kForeignLogSuffix, in place of any kept before, and removes its
// index. The save is then read as its file holds it.
bool setLogAside(const std::string& database);

// A database file that starts out missing and is removed again, whichever way its operation ends.
class ScratchFile {
public:
    explicit ScratchFile(std::string path);
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Where the next version of a save is built: beside it, so that a rename can put it in place.
std::string draftPathOf(const std::string& database);
// Puts the finished draft in the database's place. A database that cannot be read is kept aside first.
bool replaceWithDraft(const std::string& database);

// The marker followed by the gzip of a plain database, and back.
std::optional<Bytes> packCloudFile(ByteView database);
std::optional<Bytes> unpackCloudFile(ByteView file);

// Whether an account of this name can have a folder: it is a plain file name, and none that the profile uses itself.
bool isFolderName(const std::string& account);

}  // namespace save
