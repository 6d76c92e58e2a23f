// The save store's folders, and its whole-file operations: the copy into an account and the cloud-save file.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "model/CloudSaveReader.h"
#include "model/SaveFiles.h"
#include "model/SaveLog.h"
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

// The game's own schema, not the file's, governs the save.
bool restoreTo(const save::CloudTables& tables, const std::string& keyedFile) {
    if (!save::saveFile({}, keyedFile)) return false;
    SqlConnection database(keyedFile, SqlConnection::kKeyed);
    if (!database.execute("PRAGMA journal_mode = OFF") || !database.execute("PRAGMA synchronous = OFF")) return false;
    for (const std::string& statement : save::setupStructure("main")) {
        if (!database.execute(statement)) return false;
    }
    return save::writeCloudRows(database, tables) && save::holdsRestaurant(database);
}

// A file without a version or a restaurant may be sound, but it is no game's.
std::optional<save::CloudTables> usableTables(save::ByteView file) {
    auto tables = save::readCloudFile(file);
    if (!tables || tables->at("info").empty() || tables->at("resturant").empty()) return std::nullopt;
    return tables;
}

std::int64_t restaurantStamp(const save::CloudTables& tables) {
    const auto& restaurants = tables.at("resturant");
    const std::vector<std::string> columns = save::columnNames(*save::findTable("resturant"));
    const auto column = std::ranges::find(columns, "realTimestamp") - columns.begin();
    const save::CloudRow& row = restaurants.front();
    if (column >= std::ssize(row)) return 0;
    if (const auto* number = std::get_if<std::int64_t>(&row[column])) return *number;
    SaveRow stored;
    if (const auto* text = std::get_if<std::string>(&row[column])) stored.add("realTimestamp", *text);
    return stored.integer64("realTimestamp");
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

void UTSaveGame::forEachSaveFolder(const std::function<void(const std::string&)>& visit) {
    visit(writablePath());
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(writablePath(), error)) {
        if (entry.is_directory(error)) visit(entry.path().string() + "/");
    }
}

// A crash may have left a plain copy in any account's folder.
void UTSaveGame::removeLeftovers() {
    forEachSaveFolder(removeScratchFiles);
}

void UTSaveGame::usePath(std::string path) {
    if (path == path_) return;
    log_->awaitSettled();
    path_ = std::move(path);
    unreadable_ = save::inspect(path_) == save::Condition::kUnreadable;
    onSaveFileChanged();
}

bool UTSaveGame::replaceWithDraft() {
    log_->release(path_);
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
    log_->release(database);
    save::removeDatabase(database);
    removeScratchFiles(*folder);
    ::unlink((*folder + save::kRefusedCloudName).c_str());
    ::unlink((database + save::kForeignLogSuffix).c_str());
    ::rmdir(folder->c_str());
}

bool UTSaveGame::copyFileToUser(const std::string& account) {
    log_->awaitSettled();
    const std::string shared = writablePath() + save::kDatabaseName;
    const save::Condition condition = save::inspect(shared);
    if (!changeToUserDir(account) || condition == save::Condition::kUnreadable) return false;
    if (condition == save::Condition::kEmpty) return true;

    const auto bytes = settle(shared) ? save::getFileByName(shared) : std::nullopt;
    const save::ScratchFile draft(save::draftPathOf(path_));
    return bytes && save::saveFile(*bytes, draft.path()) && replaceWithDraft();
}

UTSaveGame::Bytes UTSaveGame::getZippedSqlite() {
    log_->awaitSettled();
    const save::ScratchFile plain(std::filesystem::path(path_).replace_filename(save::kUploadCopyName));
    std::optional<Bytes> file;
    if (!unreadable_ && copyToTempDatabaseByName(path_, plain.path())) {
        if (const auto database = save::getFileByName(plain.path())) file = save::packCloudFile(*database);
    }
    if (!file) stage::log("UTSaveGame => no cloud save can be made of %s", path_);
    return file.value_or(Bytes());
}

bool UTSaveGame::isAsRecentAs(std::span<const std::uint8_t> file) {
    const SaveRows ours = selectRows("resturant");
    const auto theirs = ours.empty() ? std::nullopt : usableTables(file);
    return theirs && ours.front().integer64("realTimestamp") >= restaurantStamp(*theirs);
}

bool UTSaveGame::isUsableCloudFile(std::span<const std::uint8_t> file) {
    return usableTables(file).has_value();
}

bool UTSaveGame::saveDataFile(std::span<const std::uint8_t> file) {
    const auto tables = usableTables(file);
    const save::ScratchFile draft(save::draftPathOf(path_));
    const bool restored = tables && restoreTo(*tables, draft.path()) && replaceWithDraft();
    if (!restored) stage::log("UTSaveGame => the cloud save was not restored; %s is kept", path_.c_str());
    return restored;
}

bool UTSaveGame::setCloudFileAside(std::span<const std::uint8_t> file) {
    const std::string aside = std::filesystem::path(path_).replace_filename(save::kRefusedCloudName);
    const auto kept = save::getFileByName(aside);
    if (kept && std::ranges::equal(*kept, file)) return false;
    stage::log("UTSaveGame => a cloud save that cannot be used is kept as %s", aside);
    return save::saveFile(file, aside);
}

UTSaveGame::Bytes UTSaveGame::getEncodedSqlite() {
    if (!settle(path_)) return {};
    return save::getFileByName(path_).value_or(Bytes());
}
