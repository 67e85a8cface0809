#pragma once

#include "gameserver/Call.h"

#include <optional>
#include <string>
#include <vector>

namespace gameserver {

/// The uploads of each account that are kept, at the least. The newest of its highest zone is kept as well.
constexpr int KEPT_BACKUPS = 20;

struct BackupEntry {
    /// 1 is the newest.
    int number = 0;
    /// 0 for a backup kept from before there was a history.
    Seconds saved = 0;
    int zone = 0;
    std::size_t bytes = 0;
};

/// Makes `data` the account's newest backup and forgets the oldest beyond those kept.
void storeBackup(Database& db, AccountId account, Seconds now, int zone, const std::string& data);
/// Empty when the account has none.
std::string newestBackup(Database& db, AccountId account);
/// Newest first.
std::vector<BackupEntry> listBackups(Database& db, AccountId account);
/// Stores a copy of backup `number` as the newest, as if it had just been uploaded. Nothing when there is no such
/// backup.
std::optional<BackupEntry> restoreBackup(Database& db, AccountId account, int number, Seconds now);

} // namespace gameserver
