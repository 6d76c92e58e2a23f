// The save store's folders, and its whole-file operations: the copy into an account and the cloud-save file.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "model/SaveFiles.h"
#include "model/SaveSchema.h"
#include "model/SqlConnection.h"
#include "model/UTSaveGame.h"

namespace {

using stage::files::writablePath;

std::optional<std::string> folderOf(const std::string& account) {
    if (!save::isFolderName(account)) return std::nullopt;
    return writablePath() + account + "/";
}

void removeScratchFiles(const std::string& folder) {
    save::removeDatabase(folder + save::kUploadCopyName);
    save::removeDatabase(folder + save::kDownloadCopyName);
    save::removeDatabase(save::draftPathOf(folder + save::kDatabaseName));
}

// The file is made here, so that it is private before SQLite writes into it.
bool exportTo(SqlConnection& source, const std::string& path, SqlConnection::Cipher cipher) {
    return save::saveFile({}, path) && source.attachDraft(path, cipher) &&
           source.execute("SELECT sqlcipher_export('draft')");
}

bool copyToTempDatabaseByName(const std::string& keyedFile, const std::string& plainFile) {
    {
        SqlConnection keyed(keyedFile, SqlConnection::kKeyed);
        if (!save::holdsRestaurant(keyed) || !exportTo(keyed, plainFile, SqlConnection::kPlain)) return false;
    }
    SqlConnection plain(plainFile, SqlConnection::kPlain);
    return save::holdsRestaurant(plain);
}

bool unZipTempFileTo(save::ByteView cloudFile, const std::string& plainFile) {
    const auto database = save::unpackCloudFile(cloudFile);
    return database && save::saveFile(*database, plainFile);
}

// A trial of the migration, which would otherwise fail only when the good save has gone.
bool fitsOurTables(SqlConnection& database) {
    return database.attachDraft(":memory:", SqlConnection::kPlain) && save::carryOverToDraft(database) &&
           database.execute("DETACH DATABASE draft");
}

bool copyToDatabaseByName(const std::string& plainFile, const std::string& keyedFile) {
    SqlConnection plain(plainFile, SqlConnection::kPlain);
    return save::holdsRestaurant(plain) && fitsOurTables(plain) && exportTo(plain, keyedFile, SqlConnection::kKeyed);
}

}  // namespace

std::string UTSaveGame::getSavablePath() {
    const std::string account = loggedInAccount();
    return folderOf(account).value_or(writablePath());
}

std::string UTSaveGame::loggedInAccount() {
    const std::string account = stage::settings().getString("account");
    return !account.empty() && stage::settings().getBool(account + "_login_status") ? account : std::string();
}

// A crash may have left a plain copy in any account's folder.
void UTSaveGame::removeLeftovers() {
    removeScratchFiles(writablePath());
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(writablePath(), error)) {
        if (entry.is_directory(error)) removeScratchFiles(entry.path().string() + "/");
    }
}

void UTSaveGame::usePath(std::string path) {
    if (path == path_) return;
    path_ = std::move(path);
    unreadable_ = save::inspect(path_) == save::Condition::kUnreadable;
    onSaveFileChanged();
}

bool UTSaveGame::replaceWithDraft() {
    if (!save::replaceWithDraft(path_)) return false;
    unreadable_ = false;
    if (loadedFrom_ == path_) loadedFrom_->clear();
    onSaveFileChanged();
    return true;
}

void UTSaveGame::changeToDefaultSavePath() {
    usePath(writablePath() + save::kDatabaseName);
}

bool UTSaveGame::changeToUserDir(const std::string& account) {
    const auto folder = folderOf(account);
    std::error_code error;
    if (!folder || !std::filesystem::is_directory(*folder, error)) return false;
    usePath(*folder + save::kDatabaseName);
    return true;
}

bool UTSaveGame::hasUserSave(const std::string& account) {
    const auto folder = folderOf(account);
    return folder && save::inspect(*folder + save::kDatabaseName) != save::Condition::kEmpty;
}

bool UTSaveGame::createUserDirIfNotExist(const std::string& account) {
    const auto folder = folderOf(account);
    return folder && ::mkdir(folder->c_str(), 0700) == 0;
}

void UTSaveGame::deleteUserDirIfExist(const std::string& account) {
    const auto folder = folderOf(account);
    if (!folder) return;
    const std::string database = *folder + save::kDatabaseName;
    if (path_ == database) changeToDefaultSavePath();
    save::removeDatabase(database);
    removeScratchFiles(*folder);
    ::rmdir(folder->c_str());
}

bool UTSaveGame::copyFileToUser(const std::string& account) {
    const std::string shared = writablePath() + save::kDatabaseName;
    const save::Condition condition = save::inspect(shared);
    if (!changeToUserDir(account) || condition == save::Condition::kUnreadable) return false;
    if (condition == save::Condition::kEmpty) return true;

    const auto bytes = save::getFileByName(shared);
    const save::ScratchFile draft(save::draftPathOf(path_));
    return bytes && save::saveFile(*bytes, draft.path()) && replaceWithDraft();
}

UTSaveGame::Bytes UTSaveGame::getZippedSqlite() {
    const save::ScratchFile plain(std::filesystem::path(path_).replace_filename(save::kUploadCopyName));
    std::optional<Bytes> file;
    if (!unreadable_ && copyToTempDatabaseByName(path_, plain.path())) {
        if (const auto database = save::getFileByName(plain.path())) file = save::packCloudFile(*database);
    }
    if (!file) stage::log("UTSaveGame => no cloud save can be made of %s", path_);
    return file.value_or(Bytes());
}

bool UTSaveGame::isAsRecentAs(std::span<const std::uint8_t> file) {
    const save::ScratchFile plain(std::filesystem::path(path_).replace_filename(save::kDownloadCopyName));
    const SaveRows ours = selectRows("resturant");
    if (ours.empty() || !unZipTempFileTo(file, plain.path())) return false;
    SqlConnection cloud(plain.path(), SqlConnection::kPlain);
    if (!save::holdsRestaurant(cloud)) return false;
    const SaveRows theirs = cloud.query("SELECT * FROM resturant").value_or(SaveRows());
    return !theirs.empty() && ours.front().integer("realTimestamp") >= theirs.front().integer("realTimestamp");
}

bool UTSaveGame::saveDataFile(std::span<const std::uint8_t> file) {
    const save::ScratchFile plain(std::filesystem::path(path_).replace_filename(save::kDownloadCopyName));
    const save::ScratchFile draft(save::draftPathOf(path_));
    const bool restored =
        unZipTempFileTo(file, plain.path()) && copyToDatabaseByName(plain.path(), draft.path()) && replaceWithDraft();
    if (!restored) stage::log("UTSaveGame => the cloud save was not restored; %s is kept", path_.c_str());
    return restored;
}

UTSaveGame::Bytes UTSaveGame::getEncodedSqlite() {
    return save::getFileByName(path_).value_or(Bytes());
}
